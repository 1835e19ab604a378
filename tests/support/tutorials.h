#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/features.h"
#include "story/tutorials/yindao_manager.h"
#include "support/client.h"
#include "ui/widgets.h"

namespace kw::test {

/// The tutorial engine of the client's scene.
inline story::YindaoManager& Engine(Client& client) { return *client.Features().story.tutorials; }

/// The target that names this shown node.
inline std::string TargetOf(Client& client, ui::Node& node) {
    for (int index = 0; index < client.Count(node.Name()); ++index) {
        const std::string target = node.Name() + "#" + std::to_string(index);
        if (&client.Find(target) == &node) return target;
    }
    throw std::runtime_error(node.Name() + " is not shown");
}

/// Follows the tutorial to its end as a player would: reads on, and presses the pointer where it sits. Gives the
/// number of pointer presses.
inline int FollowToTheEnd(Client& client) {
    story::YindaoManager& engine = Engine(client);
    int presses = 0;
    for (int turn = 0; turn < 60 && engine.overlay.IsShown(); ++turn) {
        if (engine.IsReading()) {
            client.Tap("zhedang1");
            continue;
        }
        if (engine.DropTarget()) {
            client.WaitUntil([&] { return client.IsShown("tuozhuai") || !engine.overlay.IsShown(); }, 10);
            if (!engine.overlay.IsShown()) break;
            client.DragTo(TargetOf(client, *engine.Target()), TargetOf(client, *engine.DropTarget()));
            ++presses;
            continue;
        }
        ui::Pressable* step = engine.Target();
        const std::string pointer = engine.IsGuideButton(step)                           ? step->Name()
                                    : engine.Running()->pointer == story::Pointer::Board ? "zhanqiyindaobtn"
                                                                                         : "zbqianghuajhyindaobtn";
        // A step whose control stays away may give way to the closing lines or panels.
        client.WaitUntil([&] { return client.IsShown(pointer) || !engine.overlay.IsShown() || engine.IsReading(); },
                         10);
        if (!engine.overlay.IsShown()) break;
        if (engine.IsReading()) continue;
        ui::Pressable* target = engine.Target();
        SCOPED_TRACE("step " + std::to_string(engine.StepIndex()));
        EXPECT_TRUE(target && target->IsShown());
        if (!target) break;
        EXPECT_TRUE(target->Bounds().Contains(client.Find(pointer).Bounds().Centre()));
        client.Tap(pointer);
        ++presses;
    }
    return presses;
}

}  // namespace kw::test
