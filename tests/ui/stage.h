/*
 * Gives tests a bare scene that moves only when they step it.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/assets.h"
#include "ui/art/art.h"
#include "ui/inspect.h"
#include "ui/renderer.h"
#include "ui/widgets.h"

namespace kw::ui {

/// An empty scene, stepped by hand.
class Stage : public testing::Test {
protected:
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) scene.Update(1.0f / 120);
    }

    void Tap(Node& node) { Swipe(node.Bounds().Centre(), {}); }

    // Eleven moves, one frame before each, then a release and a last frame: 12 frames in all.
    void Swipe(Point from, Point by) {
        constexpr int kSteps = 10;
        scene.Press(from);
        for (int step = 0; step <= kSteps; ++step) {
            Frames(1);
            scene.Move(from + by * (static_cast<float>(step) / kSteps));
        }
        scene.Release(from + by);
        Frames(1);
    }

    // Declaration order matters: art is built from assets, scene from art, and root refers into
    // scene.
    platform::Assets assets;
    Art art{assets};
    Scene scene{art};
    Node& root = scene.Root();
};

}  // namespace kw::ui
