/*
 * Declares the settings popup of the board, which receives its texts through ShowConditions and
 * UpdateCjNum and is opened by OnClickZhanqiShezhi.
 */
#pragma once

#include "ui/fwd.h"
#include "ui/widgets/page.h"

namespace kw::core {
struct Game;
}

namespace kw::maps {

class AchievementList;
struct HeroStories;

/// What wins the battle and its stars, the chapter's achievements, and the retreat.
class BoardSettings : public ui::Widget<BoardSettings, ui::Popup> {
public:
    struct Conditions {
        std::string win, loss, secondStar, thirdStar;
    };

    BoardSettings(core::Game& game, const HeroStories& stories);

    void ShowConditions(const Conditions& conditions);
    void UpdateCjNum();
    void OnClickZhanqiShezhi();

private:
    void OpenZhanqiYXZZhangChengjiu();
    void ZhanqiChetui();

    core::Game& game_;
    // Read afresh at each use, so a change of chapter is noticed; it must outlive the popup.
    const HeroStories& stories_;
    ui::Parchment& terms_;
    ui::Label& victiaojianl;
    ui::Label& deftiaojianl;
    ui::Label& sanxingtiaojian;
    ui::Label& sanxingtiaojian2;
    ui::Button& achievementsButton_;
    // The caption inside achievementsButton_, so it must stay declared after it.
    ui::Label& cjnuml;
    AchievementList& achievements_;
};

}  // namespace kw::maps
