/*
 * Runs the screen on which generals are picked for a battle or a garrison. The store's battle
 * fields select a LaunchKind, and that row sets the slots, the grain, the list of candidates and
 * the command. Showing the screen runs Updateshow, which resets the slots, fills the list and puts
 * the opening generals in through Toggle; taps on cards go through Toggle too. Signals from the
 * slot board keep the attribute panel and the list in step. Chuzheng or Shoubei then joins the
 * slots' ids into one command, and FollowLaunches handles the replies.
 */
#include "battle/lineup/chuzhanzhunbei_manager.h"

#include "base/lookup.h"
#include "battle/lineup/attribute_panel.h"
#include "battle/lineup/clear_records.h"
#include "battle/lineup/launch_kinds.h"
#include "battle/lineup/line_up_rules.h"
#include "battle/lineup/profession_charts.h"
#include "battle/lineup/slot_board.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/battle_port.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/shell/tutorial_port.h"
#include "core/state/kw_manager.h"
#include "core/widgets/resource_bar.h"
#include "generals/list/general_list.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::battle {
namespace {

constexpr float kStageHeight = 164;
/// A card fades in the list while its general stands in a slot.
constexpr float kChosenOpacity = 0.45f;
/// A player with fewer slots is new to squads, and is told how they work.
constexpr int kSlotsOfAVeteran = 9;

struct SortButton {
    const char* name;
    std::string_view pro;
};
// The caption doubles as the value handed to UpdateShowByPro. The last entry is no profession:
// kReversed asks for the same list back to front.
constexpr SortButton kSortButtons[] = {{"Jian", "剑"}, {"Qiang", "枪"}, {"Qi", "骑"},
                                       {"Gong", "弓"}, {"Ce", "策"},    {"Daoxu", kReversed}};

/// Whether the drag tutorial of that chapter asks for this general.
bool IsTutorialsGeneral(int chapter, const core::Wujiang& general) {
    return (chapter == 5 && general.wujiangid == core::kProtagonistId) || (chapter == 4 && general.name == "陈宫") ||
           (chapter == 3 && general.name == "张飞");
}

// IsGarrison accepts just two values of zhunbeiType, so past the first test whatever isn't shoubei
// is paiqian.
std::string_view TitleFor(const core::GameValues& values) {
    if (!IsGarrison(values)) return "出征";
    return values.zhunbeiType == "shoubei" ? "守备阵容" : "派遣阵容";
}

}  // namespace

// The members are bound in the order the header declares them, and later ones are built inside
// earlier ones. CardActions() runs before zhujiangjidescInter is bound, which works because its
// callbacks merely capture this and use the members when they are called.
ChuzhanzhunbeiManager::ChuzhanzhunbeiManager(core::Game& game)
    : game_(game),
      page_(game.screens.chuzhan.Add<ui::Page>("lineUp", "出征", "Cancel", [this] { Cancel(); })),
      stage_(page_.Top().Add<ui::Stack>("stage").Height(kStageHeight).Skin(ui::picture::Stage("dusk")).Clipped()),
      prompt_(stage_.Add<ui::Label>("prompt", "点击武将上阵，拖动可交换位置", ui::kStrong).Outlined()),
      shuxing(stage_.Add<AttributePanel>(game.state)),
      proInter(page_.Add<CounterStrip>("proInter").At(ui::Anchor::Top, 0, 8).Hidden()),
      zhanqiteamprodesc(stage_.Add<ui::Pressable>("zhanqiteamprodesc", [this] { CloseZhanqiTeamprodesc(); })),
      advice_(page_.Body().Add<ui::Row>("advice").Gap(ui::theme::kTight).Hidden()),
      tuijianpro(advice_.Add<ui::Label>("tuijianpro", ui::kCaption).Accent().Grow().OneLine()),
      slots_(page_.Body().Add<SlotBoard>(game.screens.chuzhan.Add<ui::Panel>("dragLayer"))),
      order_(page_.Body().Add<ui::Tabs>("order", ui::Toggle::Style::Chip)),
      grid(page_.Body().Add<generals::GeneralList>("grid", game.guard, CardActions())),
      needjl(page_.Footer().Add<core::PriceTag>("needjl", "粮草").AsPill().Width(96)),
      chuzhanbtn(page_.Footer().Add<ui::Button>("chuzhanbtn", "出征", [this] { Chuzheng(); }).Main()),
      shoubeibtn(page_.Footer().Add<ui::Button>("shoubeibtn", "保存阵容", [this] { Shoubei(); }).Main()),
      squadHelp_(
          page_.Corner().Add<ui::RoundButton>("OpenZhanqiTeamprodesc", "?", [this] { OpenZhanqiTeamprodesc(); })),
      zhujiangjidescInter(
          page_.Add<ui::MessagePopup>("zhujiangjidescInter", "战棋技能", "CloseZhujiangjiInter", "zhujiangjidesc")),
      records_(std::make_unique<ClearRecords>(game, page_)) {
    page_.Show();
    page_.SetOrder(0);
    page_.Body().Gap(ui::theme::kTight);
    page_.Corner().Add<ui::RoundButton>("OpenZhiyekezhiInter", "克", [this] {
        Kind().zhandoutype == "zhanqi" ? game_.battle.OpenZhiyekezhi2Inter() : game_.battle.OpenZhiyekezhiInter();
    });
    AddSortButtons();
    AddAdvice();
    FollowSlots();

    // The contents are rebuilt from the store whenever the screen is shown, so the battle fields
    // must be set before that. Hiding empties the slots and drops the advice, so neither carries
    // over to the next opening.
    game.screens.chuzhan.WhenShown([this] { Updateshow(); });
    game.screens.chuzhan.WhenHidden([this] {
        slots_.Clear();
        advice_.Hide();
    });
    game.battle.OpenLineUp.Connect([this](const core::LineUpOptions& options) { Open(options); });
    game.battle.Launch.Connect([this] { Chuzheng(); });
}

// Defined here because the header just declares ClearRecords, and unique_ptr needs the complete
// type to delete it.
ChuzhanzhunbeiManager::~ChuzhanzhunbeiManager() = default;

void ChuzhanzhunbeiManager::AddSortButtons() {
    for (const SortButton& button : kSortButtons) {
        order_.AddTab(button.name, button.pro, [this, pro = button.pro] {
            // Story tasks refuse the profession tabs: the tab is deselected and the list stays as
            // it is. Reversing the order is still allowed.
            if (pro != kReversed && Kind().context == "kwtaskfight") return order_.Select(-1);
            UpdateShowByPro(pro);
        });
    }
}

void ChuzhanzhunbeiManager::AddAdvice() {
    // tuijianpro was added by the initialiser list, so order 0 moves this caption in front of it.
    advice_.Add<ui::Label>("", "推荐", ui::kCaption).Muted().SetOrder(0);
    advice_.Add<ui::Button>("dituxiangqing", "地图详情", [this] { game_.battle.mapPreviewAsked.Emit(); }).Compact();
    advice_.Add<ui::Button>("zhenrongtuijian", "推荐阵容", [this] { records_->OnClickTonguanJilu(); }).Compact();

    zhanqiteamprodesc.Size(ui::theme::kContentWidth, kStageHeight - 16).Skin("skin/parchment").OnParchment();
    zhanqiteamprodesc.AsColumn().Padding(20, 12).Justify(ui::Align::Centre).OwnPanel();
    zhanqiteamprodesc.Add<ui::Label>("", "每列三名武将组成一队", ui::kStrong).Accent().Centred();
    zhanqiteamprodesc.Add<ui::Label>("", "最上方的武将是主将，队伍的职业由主将决定。拖动武将可以更换主将。").Centred();
    zhanqiteamprodesc.Add<ui::Label>("", "点击关闭", ui::kSmall).Muted().Centred();
}

void ChuzhanzhunbeiManager::FollowSlots() {
    slots_.filled.Connect([this](const General& general) { ShowShuxing(*general); });
    // Only removals refresh the list here, to bring the freed general's card up to date. Those who
    // fill slots through Toggle refresh once themselves when they are done.
    slots_.removed.Connect([this](const General&) {
        HideShuxing();
        grid.Refresh();
    });
    slots_.dropped.Connect([this](const General& general) {
        // Every drop arrives here, but the tutorial moves on only while its screen is shown and
        // the general is the one its chapter asks for.
        if (!game_.screens.yindao.IsShown() || !IsTutorialsGeneral(game_.state.zhangjienow, *general)) return;
        game_.tutorial.TuoZhaiOverAction();
    });
}

generals::CardActions ChuzhanzhunbeiManager::CardActions() {
    using Card = generals::MyWujiangPref;
    const auto tap = [this](Card& card) {
        Toggle(General(card.wj));
        grid.Refresh();
    };
    // The counter strip is visible just while the card is held; the attribute panel stays after
    // the release.
    const auto press = [this](Card& card, bool down) {
        proInter.SetShown(down);
        if (down) ShowShuxing(*card.wj);
    };
    // Opacity is set in both cases, so a card whose general has left his slot returns to full
    // strength. The marks depend on the kind of battle at the time of the call.
    const auto mark = [this](Card& card) {
        card.SetOpacity(card.wj->isSelect ? kChosenOpacity : 1);
        if (Kind().zhandoutype == "zhanqi") card.ShowCommanderMark();
        if (Kind().context == "yuanzhengfight") card.ShowTroops(game_.state.GetYuanzhenghpBuyId(card.wj->id));
    };
    return {tap, press, mark, [this](Card& card) { zhujiangjidescInter.Open(CommanderSkillText(*card.wj)); }};
}

const LaunchKind& ChuzhanzhunbeiManager::Kind() const { return KindOf(game_.state); }

// The advice is set after the screen is shown and does not pass through Updateshow. Without this
// call the row stays hidden, as hiding the screen left it.
void ChuzhanzhunbeiManager::Open(const core::LineUpOptions& options) {
    game_.screens.kwgame.Hide();
    game_.screens.chuzhan.Show();
    advice_.SetShown(options.advice);
    tuijianpro.SetText(options.tuijianpro);
}

void ChuzhanzhunbeiManager::Updateshow() {
    core::KWManager& state = game_.state;
    const LaunchKind& kind = Kind();
    const bool inSquads = kind.zhandoutype == "zhanqi";
    // For kOpenersSlots the number already in the store stands; any other kind overwrites it, so
    // fuchou sets 4. The slots are reset from this value further down.
    if (kind.slots != LaunchKind::kOpenersSlots) state.chuzhanmaxnum = kind.slots;

    page_.SetTitle(TitleFor(state));
    needjl.amount.SetText(kind.shownGrain);
    needjl.SetShown(!IsGarrison(state));
    chuzhanbtn.SetShown(!IsGarrison(state));
    shoubeibtn.SetShown(IsGarrison(state));
    squadHelp_.SetShown(inSquads);
    zhanqiteamprodesc.SetShown(inSquads && state.chuzhanmaxnum < kSlotsOfAVeteran);
    order_.Select(-1);
    slots_.Reset(state.chuzhanmaxnum, inSquads);
    HideShuxing();

    grid.JiazaiWujiangsStart(Candidates(state, kind.context, ""));
    // The slots must be reset before this loop. Toggle takes out a general who already stands in a
    // slot, so a repeated id would undo itself. Ids that the store no longer knows are skipped.
    for (const std::string& id : OpeningIds()) {
        if (const General general = state.GetWujiangById(id)) Toggle(general);
    }
    grid.Refresh();
}

// Picks the generals who stand in the slots at the start. The garrison is tested first, as in
// KindOf, so a battle type still in the store doesn't matter there.
std::vector<std::string> ChuzhanzhunbeiManager::OpeningIds() {
    const core::KWManager& state = game_.state;
    if (state.zhunbeiType == "shoubei") return SplitNonEmpty(state.userziyuan->shoubei, ',');
    if (state.zhunbeiType == "paiqian") return SplitNonEmpty(state.userziyuan->paiqian, ',');
    if (state.zhandoutype == "zhanqi") return state.yusheaids;
    // These three kinds start from the server's default team, which replaces the remembered
    // line-up every time the screen is shown.
    if (IsOneOf(state.zhandoutype, "zhuxian", "juexing", "jianghun")) {
        lastwjids = SplitNonEmpty(state.GetMorenTeam(DefaultTeamName(state)), ',');
    }
    // Kinds with a list of their own start empty, since remembered ids come from the ordinary
    // list. So fuchou reopens with the last line-up, and lianmengzhan with none.
    return Kind().context.empty() ? lastwjids : std::vector<std::string>();
}

void ChuzhanzhunbeiManager::UpdateShowByPro(std::string_view pro) {
    // The ids must be read before Clear empties the slots. They are then looked up in the new
    // list, so a general who is not in it loses his place.
    const std::vector<std::string> ids = slots_.Ids();
    slots_.Clear();
    HideShuxing();
    grid.JiazaiWujiangsStart(Candidates(game_.state, IsGarrison(game_.state) ? "" : Kind().context, pro));
    for (const std::string& id : ids) {
        if (const General general = FindRecord(grid.Listed(), &core::Wujiang::id, id)) Toggle(general);
    }
    grid.Refresh();
}

void ChuzhanzhunbeiManager::Toggle(const General& general) {
    // Removal comes before the expedition's check, so a general who may not be added can still be
    // taken out.
    if (IsIn(general->id, slots_.Ids())) return slots_.ChuzhanCancel(*general);
    const auto refusal = Kind().context == "yuanzhengfight" ? ExpeditionRefusal(game_.state, *general) : "";
    refusal.empty() ? slots_.ChuzhanSelect(general) : game_.tips.Add(refusal);
}

void ChuzhanzhunbeiManager::ShowShuxing(const core::Wujiang& general) {
    // In the alliance war the store may hold a separate record under the same id, and its stats
    // are shown; without one the given general is used.
    const General copy = Kind().context == "lianmengzhan" ? game_.state.GetLMZWjById(general.id) : nullptr;
    shuxing.UpdateShowWujiangQingbao(copy ? *copy : general);
    shuxing.Show();
    prompt_.Hide();
}

void ChuzhanzhunbeiManager::HideShuxing() {
    shuxing.Hide();
    prompt_.Show();
}

void ChuzhanzhunbeiManager::OpenZhanqiTeamprodesc() { zhanqiteamprodesc.Show(); }

void ChuzhanzhunbeiManager::CloseZhanqiTeamprodesc() { zhanqiteamprodesc.Hide(); }

void ChuzhanzhunbeiManager::SetLastWjids() {
    lastwjids = slots_.Ids();
    // Free slots appear as empty ids. Dropping them means that the generals are remembered, but
    // not their exact places.
    std::erase(lastwjids, "");
}

// The restriction on who may fight ends with this attempt, even if the grain then turns out to be
// short. The reference to the kind stays valid, because KindOf returns rows of constant tables.
void ChuzhanzhunbeiManager::Chuzheng() {
    const LaunchKind& kind = Kind();
    game_.state.xiandingchuzhan.clear();
    // A neededGrain of 0 skips the check: fuchou names 20 grain on the label but is sent whatever
    // the store holds. With zhuxian, 19 grain is refused and 20 is enough.
    if (kind.neededGrain > 0 && game_.state.userziyuan->junliang < kind.neededGrain) {
        game_.tips.Add("粮草不足");
        return Cancel();
    }
    // Stored before the command goes out, so the line-up is remembered even if the server refuses
    // the launch.
    if (kind.stores) SetLastWjids();
    // An unknown kind has an empty word, and nothing is sent for it.
    if (!kind.word.empty()) game_.channel.SetAction2000(kind.word, LaunchArgument(game_.state, kind, slots_.Ids()));
}

void ChuzhanzhunbeiManager::Shoubei() {
    // Outside a garrison Kind() would be a battle, and its word would launch that battle instead
    // of saving.
    if (!IsGarrison(game_.state)) return;
    game_.channel.SetAction2000(Kind().word, LaunchArgument(game_.state, Kind(), slots_.Ids()));
}

void ChuzhanzhunbeiManager::Cancel() {
    // Only zhandoutype kwtaskfight holds the player here. kwtaskfightzx shares its context but can
    // be left.
    Kind().zhandoutype == "kwtaskfight" ? game_.tips.Add("现在不能退缩!") : game_.screens.ChuzhanCancel();
}

generals::MyWujiangPref* ChuzhanzhunbeiManager::GetPrefByWujiangId(std::string_view recordId) {
    return grid.RevealCard([&](const core::Wujiang& general) { return general.id == recordId; });
}

generals::MyWujiangPref* ChuzhanzhunbeiManager::GetPrefByWujiangId(int wujiangid) {
    return grid.RevealCard([&](const core::Wujiang& general) { return general.wujiangid == wujiangid; });
}

}  // namespace kw::battle
