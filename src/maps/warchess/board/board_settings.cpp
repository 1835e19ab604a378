/*
 * Fills the popup that tells how the battle is won, lost and starred, and offers the achievements
 * and the retreat. ShowConditions and UpdateCjNum write the texts ahead of time, and
 * OnClickZhanqiShezhi shows the popup. The caption of the achievements button doubles as state,
 * because opening compares it with kNoAchievements.
 */
#include "maps/warchess/board/board_settings.h"

#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "maps/warchess/chapters/hero_story.h"
#include "maps/warchess/chapters/reward_rows.h"
#include "ui/widgets.h"

namespace kw::maps {
namespace {

// A chapter whose tally is "0/0" yields this same text, so it is treated like having no chapter.
constexpr std::string_view kNoAchievements = "成就0/0";

ui::Label& AddTerm(ui::Node& terms, std::string_view heading, std::string name) {
    terms.Add<ui::Label>("heading", heading, ui::kStrong).Accent();
    return terms.Add<ui::Label>(std::move(name));
}

}  // namespace

BoardSettings::BoardSettings(core::Game& game, const HeroStories& stories)
    : Widget("zhanqishezhiinter", "战况", "CloseZhanqiShezhi", [this] { Hide(); }),
      game_(game),
      stories_(stories),
      terms_(Body().Add<ui::Parchment>().Padding(18, 14).Gap(ui::theme::kTight)),
      victiaojianl(AddTerm(terms_, "胜利条件", "victiaojianl")),
      deftiaojianl(AddTerm(terms_, "失败条件", "deftiaojianl")),
      sanxingtiaojian(AddTerm(terms_, "三星条件", "sanxingtiaojian")),
      sanxingtiaojian2(terms_.Add<ui::Label>("sanxingtiaojian2")),
      achievementsButton_(Footer().Add<ui::Button>("OpenZhanqiYXZZhangChengjiu", kNoAchievements,
                                                   [this] { OpenZhanqiYXZZhangChengjiu(); })),
      cjnuml(achievementsButton_.Caption()),
      achievements_(Add<AchievementList>(game.scene)) {
    cjnuml.Rename("cjnuml");
    Footer().Add<ui::Button>("ZhanqiChetui", "撤退", [this] { ZhanqiChetui(); }).Main();
}

void BoardSettings::ShowConditions(const Conditions& conditions) {
    victiaojianl.SetText(conditions.win);
    deftiaojianl.SetText(conditions.loss);
    sanxingtiaojian.SetText(conditions.secondStar);
    sanxingtiaojian2.SetText(conditions.thirdStar);
}

void BoardSettings::UpdateCjNum() {
    const auto& chapter = stories_.currentzhang;
    cjnuml.SetText(chapter ? "成就" + chapter->AchievementTally() : std::string(kNoAchievements));
}

// The star terms are overwritten, not hidden, so they return with the next ShowConditions and not
// with UpdateCjNum.
void BoardSettings::OnClickZhanqiShezhi() {
    if (cjnuml.Text() == kNoAchievements) {
        sanxingtiaojian.SetText("无");
        sanxingtiaojian2.SetText("");
    }
    Show();
}

// Without a current chapter the press does nothing.
void BoardSettings::OpenZhanqiYXZZhangChengjiu() {
    if (stories_.currentzhang) achievements_.Open(*stories_.currentzhang);
}

// Swaps the two screens and closes this popup; the battle's state is not touched here.
void BoardSettings::ZhanqiChetui() {
    game_.screens.zhanqi.Hide();
    game_.screens.kwgame.Show();
    Hide();
}

}  // namespace kw::maps
