/*
 * Checks that the battle fields are set before a screen's shown callback runs, as the callbacks
 * copy them at that moment. The fixture's values and signals must be declared ahead of the
 * screens, which are built from them.
 */
#include "core/shell/screens.h"

#include <gmock/gmock.h>

#include "core/shell/signals.h"
#include "core/state/game_values.h"
#include "ui/stage.h"

namespace kw::core {
namespace {

class ScreenSwitches : public ui::Stage {
protected:
    GameValues values;
    Signals signals;
    Screens screens{root, values, signals};
};

TEST_F(ScreenSwitches, AScreenFindsItsBattleFieldsSetWhenItIsShown) {
    std::vector<std::string> seen;
    screens.chuzhan.WhenShown(
        [&] { seen.push_back(fmt::format("{} {} {}", values.zhunbeiType, values.zhandoutype, values.isshangluo)); });
    screens.zhandou.WhenShown(
        [&] { seen.push_back(values.zhandoustr + values.zhandoustartaction + values.zhandouactions); });

    screens.ShangluoChuzhan();
    screens.LaunchBattle("start", "+opening");
    EXPECT_FALSE(screens.chuzhan.IsShown() || screens.kwgame.IsShown());
    screens.GongdajudianZhandouOver();
    // The opening action is not passed here: "+opening" stays from LaunchBattle and gives "duel" +
    // "+opening" + "+all".
    screens.OpenPvpZhandou("duel", "+all", true);

    EXPECT_THAT(seen, testing::ElementsAre("zhandou yuanzhengfight true", "start+opening", "duel+opening+all"));
    screens.OpenPvpZhandou("duel", "", false);
    EXPECT_TRUE(values.ishuifang) << "only the playback clears it";
}

}  // namespace
}  // namespace kw::core
