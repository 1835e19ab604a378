/*
 * Fills the list page: the grid of generals under a stage for the selected one, or the fragments
 * in their place, with buttons that lead to the other panels. The selection belongs to the screen:
 * a tapped card calls Select there, and this page redraws when selectionChanged or rosterChanged
 * comes back. On a rebuild the watched generals are worked out first, then the cards, whose marks
 * depend on them, and last the stage.
 */
#include "generals/roster/roster_page.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "core/state/story_tables.h"
#include "generals/awakening/awakening_tab.h"
#include "generals/biography/biography_page.h"
#include "generals/details/stats_tab.h"
#include "generals/list/general_list.h"
#include "generals/roster/general_stage.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "generals/training/promotion.h"
#include "generals/training/training_rules.h"
#include "ui/widgets.h"

namespace kw::generals {
namespace {

using core::Wujiang;

// Used here only for the text in the corner: 120 generals read "120/400".
constexpr int kMostGenerals = 400;

// Returns only the level's label, as the link beside it keeps its texts whoever is selected.
ui::Label& AddLevel(ui::Row& line, Promotion& promotion) {
    auto& level = line.Add<ui::Label>("selectWjLv");
    auto& link = line.Add<ui::Pressable>("OpenJinshengdesc", [&promotion] { promotion.OpenJinshengdesc(); });
    link.AsRow(ui::theme::kTight).SmallOnPurpose().Add<ui::Label>("caption", "晋升碎片", ui::kSmall).Muted();
    link.Add<ui::Label>("mark", "?", ui::kSmall).Accent().Centred().Size(20).Skin("skin/round");
    return level;
}

// One badge goes on the list page's button and one on the matching tab of the general's page. They
// are kept together so that Light switches both.
std::vector<ui::Badge*> AddBadges(const std::string& name, ui::Node& button, ui::Node& tab) {
    return {&button.Add<ui::Badge>(name), &tab.Add<ui::Badge>(name)};
}

void Light(const std::vector<ui::Badge*>& badges, bool lit) {
    for (ui::Badge* badge : badges) badge->SetShown(lit);
}

}  // namespace

// Members built on others, such as the buttons on the stage and the badges on the buttons, need
// their parents declared first. The callbacks copy doors because the parameter ends with the
// constructor, so the panels it refers to must outlive this page. The fragments share the page's
// body with wjscrow, and SwitchTo shows one of the two.
RosterPage::RosterPage(core::Game& game, MyWujiangsManager& screen, Doors doors)
    : wjscrow(screen.main.Body().Padding(0).Add<ui::Column>("wjscrow").Gap(0).Grow()),
      stage(wjscrow.Add<GeneralStage>("dusk", "selectedWJname")),
      mywujiangsGrid(wjscrow.Add<GeneralList>("mywujiangsGrid", game.guard,
                                              CardActions{.tap = [&screen](auto& card) { screen.Select(card.wj); },
                                                          .mark = [this](auto& card) { Mark(card); }},
                                              core::GeneralCard::kSize)),
      changyongbtn(stage.Buttons().Add<ui::Button>("Sheweichangyong", "常用",
                                                   [&screen] { screen.SendForSelected("sheweichangyong"); })),
      xiangxibtn(stage.Buttons().Add<ui::Button>("OnClickXiangxi", "详情", [doors] { doors.stats.OnClickXiangxi(); })),
      jianghunbtn(
          screen.main.Footer().Add<ui::Button>("OnClickJianghun", "将魂", [&screen] { screen.soulsRequested.Emit(); })),
      juexingbtn(screen.main.Footer().Add<ui::Button>("OnClickJuexing", "觉醒",
                                                      [doors] { doors.awakening.OnClickJuexing(); })),
      jinshengbtn(screen.main.Footer().Add<ui::Button>("Jinsheng", "晋升", [doors] { doors.promotion.Jinsheng(); })),
      zhuanjibtn(
          screen.main.Footer().Add<ui::Button>("zhuanjibtn", "传记", [doors] { doors.biography.OnClickZhuanji(); })),
      game_(game),
      screen_(screen),
      fragments_(game, screen.main.Body()),
      wujiangnum(screen.main.Corner().Padding(ui::theme::kTight, 0).Add<ui::Label>("wujiangnum", ui::kCaption)),
      stepButton_(screen.main.Corner().Add<ui::RoundButton>("MyGridMove", "icon/down",
                                                            [this] { mywujiangsGrid.MyGridMove(); })),
      rankLine_(stage.AddLine()),
      star(rankLine_.Add<ui::Stars>("star")),
      selectWjjie(rankLine_.Add<ui::Label>("selectWjjie", ui::kCaption)),
      selectWjLv(AddLevel(stage.AddLine(), doors.promotion)),
      jinshengspnum(stage.Plate().Add<ui::ProgressBar>("fragments", ui::ProgressBar::Hue::Gold)),
      wjinterjianghuntanhao(AddBadges("wjinterjianghuntanhao", jianghunbtn, screen.jianghunbtn)),
      wjinterjuexingtanhao(AddBadges("wjinterjuexingtanhao", juexingbtn, screen.juexingbtn)) {
    mywujiangsGrid.Filtered().Padding(ui::theme::kMargin, ui::theme::kTight);
    screen.main.Footer().Padding({2, ui::theme::kMargin, 4, ui::theme::kMargin});
    xiangxibtn.Main();
    changyongbtn.Caption().Rename("changyonglb");
    jinshengbtn.Caption().Rename("jinshengorjiyilabel");
    jinshengspnum.Caption().Rename("jinshengspnum");
    // Goes the long way round: UpdateMywujiang sorts and emits rosterChanged, which brings
    // UpdateShowMywujiangs and with it the switch to the list. The order of these two tabs gives
    // the indices 0 and 1 used in SwitchTo.
    screen.main.TabBar().AddTab("Wujiang", "武将", [this] { screen_.UpdateMywujiang(); });
    screen.main.TabBar().AddTab("Suipian", "碎片", [this] { Suipian(); });
    Connect();
}

void RosterPage::Connect() {
    mywujiangsGrid.OnFilter([this] { OnFilter(); });
    screen_.rosterChanged.Connect([this] { UpdateShowMywujiangs(); });
    // The cards are only refreshed, not loaded again, so that the mark of selection moves to the
    // new card. Without a selection the stage is left as it was.
    screen_.selectionChanged.Connect([this] {
        mywujiangsGrid.Refresh();
        if (const auto general = screen_.selectedWJ)
            ShowSelection(*general, PromotionProgress::Of(game_.state, *general));
    });
    game_.channel.OnReply("sheweichangyong", [this](const core::Reply&) { screen_.UpdateMywujiang(); });
    game_.channel.OnReply("suipianzhaomu", [this](const core::Reply& reply) {
        // The state has to take in the new general before the redraw, because SwitchTo counts the
        // roster for the corner.
        game_.state.WujiangAdds(reply.pstr);
        Suipian();
    });
}

// Clicks the card it finds, so the selection takes the same path as a tap by the player. False
// means that no card passed the test.
bool RosterPage::SelectFirst(const std::function<bool(const Wujiang&)>& test) {
    MyWujiangPref* card = mywujiangsGrid.RevealCard(test);
    if (card) card->OnClick();
    return card != nullptr;
}

// Answers rosterChanged, when the screen has already sorted the roster and settled the selection.
// It also leaves the fragments if they were showing.
void RosterPage::UpdateShowMywujiangs() {
    SwitchTo(false);
    watched_ = WatchedGenerals(game_.state);
    mywujiangsGrid.JiazaiWujiangsStart(game_.state.wujiangs, core::Scroll::Keep);
    ShowListedSelection();
}

void RosterPage::OnFilter() {
    screen_.RefreshSelectedGeneral();
    // RefreshSelectedGeneral sorts only when the selected general is gone, so the sort is done
    // here in any case. It precedes the watch list, where a tie in level goes to whoever comes
    // first.
    WujiangListSort(game_.state.wujiangs);
    watched_ = WatchedGenerals(game_.state);
    mywujiangsGrid.JiazaiWujiangs(game_.state.wujiangs, core::Scroll::Keep);
    ShowListedSelection();
}

// Holds its own pointer while drawing, so the record stays alive throughout. Without a general the
// stage is hidden.
void RosterPage::ShowListedSelection() {
    const auto general = screen_.selectedWJ;
    stage.SetShown(general != nullptr);
    if (general) ShowSelection(*general, PromotionProgress::AsListed(game_.state, *general));
}

void RosterPage::Suipian() {
    if (screen_.IsRecyclingMemory()) return;
    SwitchTo(true);
    fragments_.UpdateShowMysuipians();
}

void RosterPage::SwitchTo(bool fragments) {
    wujiangnum.SetText(fmt::format("{}/{}", game_.state.wujiangs.size(), kMostGenerals));
    wjscrow.SetShown(!fragments);
    stepButton_.SetShown(!fragments);
    fragments_.suipianscrow.SetShown(fragments);
    // The footer's buttons act on the selected general, so it needs both the list and a selection.
    screen_.main.Footer().SetShown(!fragments && screen_.selectedWJ);
    screen_.main.TabBar().Select(fragments ? 1 : 0);
}

void RosterPage::Mark(MyWujiangPref& card) const {
    const Wujiang& general = *card.wj;
    // Compares ids, so a card stays marked even when it and the selection hold different objects
    // for the same general.
    card.SetSelected(screen_.selectedWJ && screen_.selectedWJ->id == general.id);
    // The watch list is asked first, which spares the checks of souls and materials for the other
    // generals.
    card.mywjstanhao.SetShown(watched_.IsinBest5Wj(general) && HasGrowthWork(game_.state, general));
}

void RosterPage::ShowSelection(const Wujiang& general, const PromotionProgress& fragments) {
    stage.UpdateShow(general);
    star.SetStars(general.star, kMostStars);
    selectWjjie.SetText(StageText(general));
    selectWjLv.SetText(fmt::format("Lv.{}", general.level));
    jinshengspnum.SetValue(Ratio(fragments.held, fragments.needed));
    jinshengspnum.Caption().SetText(fragments.Text());
    // The caption names what a press will do: "取消" for a general already marked as 常用, and "常用"
    // for the others.
    changyongbtn.SetCaption(general.ischangyong == 1 ? "取消" : "常用");
    jinshengbtn.SetCaption(PromotionCaption(general));
    // The button to his biography is hidden when jiban is empty or holds nothing but blanks.
    zhuanjibtn.SetShown(!Trim(general.jiban).empty());
    CheckWjJhtanhao(general);
    CheckWjJXtanhao(general);
}

// Lit by the story's mark or by work on this general's souls. The watch list is not asked, so a
// general outside it can light these badges while his card stays unmarked.
void RosterPage::CheckWjJhtanhao(const Wujiang& general) {
    Light(wjinterjianghuntanhao, core::StoryMarks(game_.state).souls || CheckJianghunTanhao(game_.state, general));
}

// Works in the same way for awakening: a general whose level is too low for the next stage lights
// the badges only if the story marks them.
void RosterPage::CheckWjJXtanhao(const Wujiang& general) {
    Light(wjinterjuexingtanhao, core::StoryMarks(game_.state).awakening || CheckJuexingTanhao(game_.state, general));
}

}  // namespace kw::generals
