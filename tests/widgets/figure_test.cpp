/*
 * Watches a general's figure frame by frame and checks what it shows. Tests set the figure up with
 * Init and let Watch advance the stage, then compare the string that comes back with the expected
 * rhythm of idling and striking. The riding test compares the figure's name, the riding rule and
 * the picture itself, while the last test reads the frame counts without a stage.
 */
#include "core/records/wujiang.h"
#include "core/widgets/figure_frames.h"
#include "core/widgets/wujiang_ui_pref.h"
#include "ui/figure_looks.h"
#include "ui/stage.h"

namespace kw::core {
namespace {

class Figure : public ui::Stage {
protected:
    /// The frames that show within that time: "123" while idle, "abcd" while striking.
    std::string Watch(float seconds) {
        // Both start empty on each call, so the picture already on show is noted first. After that
        // only a change of picture adds a character.
        std::string seen, last;
        for (int frame = 0; frame < seconds * 120; ++frame, Frames(1)) {
            const std::string picture = figure.Picture();
            if (picture == std::exchange(last, picture)) continue;
            const char digit = picture[picture.find('#') - 1];
            // Strike digits become letters so that both kinds fit in one string: '3' in a
            // "_melee_" picture gives '3' - '1' + 'a' = 'c'.
            seen += picture.find("_melee_") == picture.npos ? digit : static_cast<char>(digit - '1' + 'a');
        }
        return seen;
    }

    WujiangUIPref& figure = root.Add<WujiangUIPref>();
};

TEST_F(Figure, StrikesAfterThreeIdleCyclesAndThenAfterEveryTwo) {
    figure.Init(Wujiang::Figure("关羽"), "attack");
    EXPECT_EQ(Watch(3), "123123123");
    // Three idle pictures take 1 s and four strike pictures 0.6 s, so two strikes and two idle
    // cycles fill 3.2 s. The remaining 0.1 s shows the next '1'.
    EXPECT_EQ(Watch(3.3f), "abcd123123abcd1");
}

TEST_F(Figure, KeepsToOneCycleInTheOnlyModes) {
    figure.Init(Wujiang::Figure("关羽"), "onlyidle");
    EXPECT_EQ(Watch(4), "123123123123");
    figure.Init(Wujiang::Figure("关羽"), "onlyattack");
    EXPECT_EQ(Watch(3), "abcdabcdabcdabcdabcd");
}

TEST_F(Figure, VanishesAfterOneAttackAndSaysSoOnce) {
    int finished = 0;
    figure.OnFinished([&] { ++finished; });
    figure.Init(Wujiang::Figure("刘备"), "onlyOneattack");
    // Five seconds far outlast one strike, so a second strike or a second call of the handler
    // would be noticed.
    EXPECT_EQ(Watch(5), "abcde");
    EXPECT_EQ(finished, 1);
    EXPECT_THAT(ui::FindShown(scene, "image"), testing::IsEmpty());
}

TEST_F(Figure, RidesOnAHorseExactlyWhenItsFigureIsCavalry) {
    // The horse goes with the figure's name, not the profession: 关羽 is 骑 yet stands, while 无名
    // falls back to 骑将 and rides.
    for (const auto& [name, profession, figureName, rides] : {std::tuple{"关羽", "骑", "关羽", false},
                                                              {"吕布", "骑", "吕布", false},
                                                              {"马超", "骑", "马超", false},
                                                              {"太史慈", "弓", "太史慈", true},
                                                              {"无名", "骑", "骑将", true},
                                                              {"无闻", "枪", "枪将", false},
                                                              {"长坂坡赵云", "枪", "长坂坡赵云", true},
                                                              {"公孙瓒", "剑", "公孙瓒", true}}) {
        Wujiang general = Wujiang::Figure(name);
        general.pro = profession;
        figure.Init(general, "attack");
        EXPECT_EQ(general.GetWJQuanshen(), figureName);
        EXPECT_EQ(Rides(figureName), rides) << name;
        EXPECT_EQ(ui::DrawsAHorse(art, figure.Picture()), rides) << name;
    }
}

TEST(FigureFrames, AreCountedByTheWholeName) {
    // 长坂坡赵云 ends in 赵云 but must get its own 22 attack frames, not the 6 of the shorter name.
    for (const auto& [name, idle, attack] : {std::tuple{"", 5, 6},
                                             {"赵云", 3, 6},
                                             {"长坂坡赵云", 3, 22},
                                             {"朱雀", 6, 8},
                                             {"骑将", 3, 8},
                                             {"策士", 3, 6}}) {
        EXPECT_EQ(IdleFrameCount(name), idle) << name;
        EXPECT_EQ(AttackFrameCount(name), attack) << name;
    }
}

}  // namespace
}  // namespace kw::core
