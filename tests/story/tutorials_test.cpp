#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "app/features.h"
#include "core/shell/tutorial_port.h"
#include "story/tutorials/yindao_manager.h"
#include "support/story_steps.h"
#include "ui/widgets.h"

namespace kw::test {
namespace {

using testing::Contains;
using testing::IsEmpty;

story::YindaoManager& Engine(Client& client) { return *client.Features().story.tutorials; }

/// Follows the tutorial to its end as a player would: reads on, and presses the pointer where it sits. Gives the
/// number of pointer presses.
int FollowToTheEnd(Client& client) {
    story::YindaoManager& engine = Engine(client);
    int presses = 0;
    for (int turn = 0; turn < 60 && engine.overlay.IsShown(); ++turn) {
        if (engine.dialogueframe.IsShown() || engine.descpanel.IsShown()) {
            client.Tap("zhedang1");
            continue;
        }
        const std::string pointer =
            engine.Running()->pointer == story::Pointer::Board ? "zhanqiyindaobtn" : "zbqianghuajhyindaobtn";
        client.WaitUntil([&] { return client.IsShown(pointer) || !engine.overlay.IsShown(); }, 10);
        if (!engine.overlay.IsShown()) break;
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

struct Case {
    const char* name;
    /// Brings the player to where the tutorial starts.
    std::function<void(Client&)> setUp;
    int presses;
    const char* completion = "";
};

void AtHub(Client&) {}
void OnMainLine(Client& client) { client.Tap("OpenZhanqiZhuxian"); }

TEST(Tutorials, EachLeadsThroughShownControlsToItsEnd) {
    const std::vector<Case> cases = {
        {"将魂说明引导", AtHub, 3},
        {"初始十连引导", [](Client& client) { client.Tap("zhanqiyxqc"); }, 4},
        {"关羽引导", [](Client& client) { client.Tap("OpenKWzhujiemian"); }, 1},
        {"使用储备经验引导", OnMainLine, 4},
        {"战棋版装备将魂引导", OnMainLine, 5},
        {"战棋版招募引导", OnMainLine, 4},
        {"战棋英雄传引导", OnMainLine, 3},
        {"驻地玩法引导", OnMainLine, 2},
        {"主角天赋引导", OnMainLine, 2},
        {"神兽祠开启引导", AtHub, 2},
        {"上古之地开启引导", OnMainLine, 3},
        {"英雄启程开启引导", OnMainLine, 2},
    };
    for (const Case& tutorial : cases) {
        SCOPED_TRACE(tutorial.name);
        auto client = Enter(Player().Level(25));
        tutorial.setUp(client);
        client.Sent();
        client.Game().tutorial.Start(tutorial.name);
        ASSERT_TRUE(Engine(client).overlay.IsShown());
        EXPECT_EQ(FollowToTheEnd(client), tutorial.presses);
        EXPECT_FALSE(Engine(client).overlay.IsShown());
        if (*tutorial.completion) {
            EXPECT_THAT(client.Sent(), Contains(tutorial.completion));
        }
        EXPECT_THAT(client.Lint(), IsEmpty());
    }
}

}  // namespace
}  // namespace kw::test
