/*
 * Runs the main-line page: works out which chapter comes next, shows it on a stage above the list
 * of all chapters, and starts the one chosen. The chapters are kept as text in the game state, and
 * ChooseChapter parses that text afresh each time the page is drawn or checked. The stage button
 * and a tapped row both end in StartChapter, which sends a request whose reply opens the line-up.
 * Other screens reach this panel through the navigator's signals.
 */
#include "maps/warchess/chapters/main_line_panel.h"

#include "core/channel/kw_game_manager.h"
#include "core/shell/battle_port.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/screens.h"
#include "core/shell/tutorial_port.h"
#include "core/state/kw_manager.h"
#include "core/widgets/wujiang_ui_pref.h"
#include "maps/warchess/chapters/chapter_rows.h"
#include "maps/warchess/chapters/sortie.h"
#include "maps/warchess/rules/record_lists.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::maps {
namespace {

constexpr int kTutorialsEndAtLevel = 30;
constexpr ui::Extent kStageSize{ui::kScreen.width, 260};

}  // namespace

MainLinePanel::MainLinePanel(core::Game& game)
    : zhanqizhuxianInter(game.screens.kwmain.Add<ui::Page>("zhanqizhuxianInter", "主线", "CloseZhanqiZhuxian",
                                                           [this] { CloseZhanqiZhuxian(); })),
      game_(game),
      scenery_(zhanqizhuxianInter.Top().Add<ui::Sprite>("scenery").Size(kStageSize.width, kStageSize.height)),
      zhanqizhuxianzhangjieg(scenery_.Add<ui::Plate>("zhanqizhuxianzhangjieg").Fretted()),
      zhanqizhuxianzhangjieindex(zhanqizhuxianzhangjieg.Add<ui::Label>("zhanqizhuxianzhangjieindex").Muted().Centred()),
      zhanqizhuxianzhangjiename(zhanqizhuxianzhangjieg.Add<ui::Label>("zhanqizhuxianzhangjiename", ui::Font{28, true})),
      rows_(zhanqizhuxianInter.Body().Add<ui::List<ZhanqiZhuxianPref>>("chapters").WhenEmpty("敬请期待")) {
    BuildStage();
    // A tapped row asks for the line-up tutorial at any player level, whereas the stage button
    // does so only for learners.
    rows_.OnPick([this](ZhanqiZhuxianPref& row) { StartChapter(row.id, true); });

    game.navigator.OpenZhanqiZhuxian.Connect([this] { OpenZhanqiZhuxian(); });
    game.navigator.CheckHasZhuxianCanFight.Connect([this] { CheckHasZhuxianCanFight(); });
    game.channel.OnReply("openzhanqizhuxian", [this](const core::Reply& reply) {
        if (reply.pstr.empty()) return;
        // The counters go in before the chapters are drawn, because ShowChapters reads the
        // progress from them.
        game_.state.UpdateJilus(reply.pstr);
        OpenZhanqiZhuxianAction(reply.pstr2);
    });
    game.channel.OnReply("zhanqichuzhan", [this](const core::Reply& reply) {
        if (!reply.pstr.empty()) OpenBoardLineUp(game_, reply.pstr, {});
    });
}

void MainLinePanel::BuildStage() {
    zhanqizhuxianInter.Top().Add<ui::Divider>();
    scenery_.Add<core::WujiangUIPref>().StandAt({100, 246}).Init(core::Wujiang::Figure("关羽"), "onlyidle");
    zhanqizhuxianzhangjieg.Width(180).Padding(16, 20).At(ui::Anchor::Right, -ui::theme::kMargin);
    zhanqizhuxianzhangjiename.Accent().Centred().OneLine();
    zhanqizhuxianzhangjieg.Add<ui::Divider>();
    zhanqizhuxianzhangjieg.Add<ui::Button>("OnClickZhanqiZhuxianZhang", "出征", [this] { OnClickZhanqiZhuxianZhang(); })
        .Main();
}

// Draws from the text already in the state and sends no request.
void MainLinePanel::OpenZhanqiZhuxian() {
    game_.state.zhanqitype = "zhuxian";
    ShowChapters();
}

void MainLinePanel::OpenZhanqiZhuxianAction(std::string_view info) {
    game_.state.zhanqizhuxianinfo = info;
    ShowChapters();
}

void MainLinePanel::CheckHasZhuxianCanFight() {
    const int next = ChooseChapter();
    const std::optional<int> level = chapters_[next].level;
    // A chapter without a level doesn't open the page, and neither does one above the player's
    // level. In both cases the caller's screen stays as it is.
    if (level && game_.state.userziyuan->lv >= *level) OpenZhanqiZhuxian();
}

void MainLinePanel::UpdateZhanqiZhuxianAction() {
    ShowChapters();
    // ShowChapters has just refreshed the number of the next chapter, and one less is the count
    // cleared: if chapter 6 is next, 5 selects "战棋版招募引导".
    const std::string_view tutorial = TutorialAfterChapters(game_.state.currentzhanqizhuxianid - 1);
    if (IsLearner() && !tutorial.empty()) game_.tutorial.Start(tutorial);
}

void MainLinePanel::CloseZhanqiZhuxian() {
    game_.screens.main.Show();
    zhanqizhuxianInter.Hide();
}

int MainLinePanel::ChooseChapter() {
    chapters_ = ReadValues<MainLineChapter>(game_.state.zhanqizhuxianinfo, ',');
    // The count of cleared chapters is also the index of the next one, as indexes start at 0:
    // after 4 cleared, index 4 is chapter 5. Once all are cleared, the clamp stays on the last
    // chapter.
    const int next = std::clamp<int>(game_.state.GetJiluNum("进度"), 0, std::ssize(chapters_) - 1);
    game_.state.currentzhanqizhuxianid = next + 1;
    return next;
}

void MainLinePanel::ShowChapters() {
    game_.screens.main.Hide();
    zhanqizhuxianInter.Show();
    const int next = ChooseChapter();
    zhanqizhuxianzhangjieindex.SetText("第" + GetNumStrbyNum(next + 1) + "章");
    zhanqizhuxianzhangjiename.SetText(chapters_[next].name);
    scenery_.SetPicture(ui::picture::Stage(chapters_[next].name));

    rows_.Clear();
    // Without any text the list stays cleared and shows its own message for an empty list.
    if (game_.state.zhanqizhuxianinfo.empty()) return;
    const int cleared = game_.state.GetJiluNum("进度");
    for (int index = 0; const MainLineChapter& chapter : chapters_)
        rows_.Append().UpdateShow(++index, chapter, cleared);
    // Rows were appended in the order of chapters_ after a clear, so the same index finds the row
    // of the next chapter.
    if (rows_.IsShown()) rows_.ScrollIntoView(*rows_.Rows()[next]);
}

void MainLinePanel::OnClickZhanqiZhuxianZhang() { StartChapter(game_.state.currentzhanqizhuxianid, IsLearner()); }

void MainLinePanel::EnterZhanqiChuzhan(int mapid) {
    // The request reads targetid from the state, so the board must be aimed at before it is sent.
    AimAtBoard(game_, std::to_string(mapid));
    game_.channel.SetAction2000("zhanqichuzhan", game_.state.targetid);
}

void MainLinePanel::OnClickZhanqiTest() { game_.channel.SetAction2000("enterzhanqimap", "1"); }

void MainLinePanel::StartChapter(int chapter, bool withTutorial) {
    EnterZhanqiChuzhan(chapter);
    // Only chapters 3 to 6 have a line-up tutorial; for the others the name is empty and nothing
    // starts.
    const std::string_view tutorial = LineUpTutorial(chapter);
    if (withTutorial && !tutorial.empty()) game_.tutorial.Start(tutorial);
    game_.state.zhangjienow = chapter;
}

// Level 29 is the last that counts as a learner.
bool MainLinePanel::IsLearner() const { return game_.state.userziyuan->lv < kTutorialsEndAtLevel; }

}  // namespace kw::maps
