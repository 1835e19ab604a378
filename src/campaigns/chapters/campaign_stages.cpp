/*
 * Shows one chapter as a road of stages and opens the line-up screen for the stage tapped.
 * UpdateZhanyiGuanqia records the chapter, settles the difficulty and calls ShowStages, which sets
 * the captions and opens the stages; the difficulty button changes the shared difficulty and calls
 * ShowStages alone. Progress is read afresh from the game state, and the page updates on the
 * return from a battle, so newly cleared stages count at once.
 */
#include "campaigns/chapters/campaign_stages.h"

#include <fmt/format.h>

#include "base/lookup.h"
#include "campaigns/chapters/campaign_rules.h"
#include "campaigns/departure/departure_menu.h"
#include "campaigns/stages/stage_road.h"
#include "core/shell/battle_port.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "ui/widgets.h"

namespace kw::campaigns {
namespace {

/// A stage of the campaign: a camp, or for the last one a city.
class zhanyiguanqiaClick : public StageMarker {
public:
    explicit zhanyiguanqiaClick(int stage) : StageMarker("zhanyiguanqiaClick", stage, "zhanyiguanqianames") {
        stage == kStagesPerChapter ? ShowLandmark("icon/hall", 120) : ShowLandmark("icon/house", 88);
        Add<ui::Sprite>("flag", "icon/flag").Size(26, 32).At(ui::Anchor::TopRight, 4, 2);
    }
};

// A chapter missing from the table gives an empty list, which in ShowStages means no open stages.
template <class Value>
std::vector<Value> OfChapter(const core::TextMap<std::vector<Value>>& table, std::string_view name) {
    const auto entry = table.find(name);
    return entry == table.end() ? std::vector<Value>() : entry->second;
}

}  // namespace

std::string_view SkyOfChapter(int chapter) {
    constexpr std::array<std::string_view, 4> kSkies{"night", "dawn", "day", "dusk"};
    // The remainder repeats the four skies: chapters 1 to 4 get dawn, day, dusk and night, and
    // chapter 5 gets dawn again.
    return kSkies[static_cast<std::size_t>(chapter) % kSkies.size()];
}

CampaignStages::CampaignStages(core::Game& game, ui::Node& parent)
    : zhanyiinter(AddModePage(game, parent, "zhanyiinter", "")),
      game_(game),
      road_(zhanyiinter.Top().Add<StageRoad>("road", "dawn", StageRoad::Winding(kStagesPerChapter))),
      board_(road_.Add<ui::Plate>("board").Width(ui::theme::kContentWidth).At(ui::Anchor::Top, 0, ui::theme::kGap)),
      heading_(board_.Add<ui::Row>().Height(68).Gap(ui::theme::kWide)),
      zhanyizhangjieindex(heading_.Add<ui::Label>("zhanyizhangjieindex", ui::kHeading).Accent()),
      zystjlout(heading_.Add<FirstClearView>("zystjlout", "zystjloutsprite", "zystjloutl").Grow()),
      zynandu(heading_.Add<ui::Row>("zynandu").Grow().Justify(ui::Align::Centre)),
      rewards_(game, zhanyiinter) {
    // The road fills the top of the page, so the body is not used.
    zhanyiinter.Body().Hide();
    zhanyiinter.Title().Rename("zhanyizhangjiename");
    zhanyiinter.Corner().Add<ui::RoundButton>("GetMapliuyan", "评论", [&game] { game.navigator.GetMapliuyan(); });
    zynandu.Add<ui::Label>("caption", "难度", ui::kCaption).Muted();
    // Set in the constructor body because the button is made only now; this is why the member is a
    // pointer, null until here, and not a reference.
    zynandul =
        &zynandu.Add<ui::Button>("ChangeZhanyiNandu", "简单", [this] { ChangeZhanyiNandu(); }).Width(96).Caption();
    zynandul->Rename("zynandul");
    heading_.Add<ui::RoundButton>("OnClickZhanyijiangliinfo", "icon/chest",
                                  [this] { rewards_.OnClickZhanyijiangliinfo(); });
    for (int stage = 1; stage <= kStagesPerChapter; ++stage) {
        // The stage number is captured by value, as the loop variable is gone when the tap comes.
        road_.AddStop<zhanyiguanqiaClick>().OnTap([this, stage] { OpenLineUp(stage); });
    }

    game.battle.backFromBattle.Connect([this] {
        // Passing the member czyzhangjie is sound because the parameter is taken by value: the
        // name is copied before the member is assigned again.
        if (zhanyiinter.IsShown()) UpdateZhanyiGuanqia(cind, czyzhangjie);
    });
}

void CampaignStages::UpdateZhanyiGuanqia(int chapter, std::string name) {
    core::KWManager& state = game_.state;
    // Both fields are set first because Progress reads cind and ShowStages looks up its tables by
    // czyzhangjie.
    cind = chapter;
    czyzhangjie = std::move(name);
    zhanyizhangjieindex.SetText(fmt::format("第{}章", chapter));
    zhanyiinter.SetTitle(czyzhangjie);
    road_.SetSky(SkyOfChapter(chapter));

    // The count of "战役" is also the number of the newest chapter. That chapter shows its
    // first-clear reward where the older ones show the difficulty.
    const bool newest = chapter == state.GetDaojuNumByName("战役");
    zystjlout.SetShown(newest);
    zynandu.SetShown(!newest);
    if (newest) zystjlout.UpdateShow(ElementOr(state.campaigns.zhanyishoutongjianglis, chapter - 1));
    // The newest chapter has no difficulty button, so it cannot keep a difficulty at which nothing is open.
    if (!newest || OpenStages(Progress(), state.zynandul) == 0) state.zynandul = DifficultyReached(Progress());
    ShowStages();
}

void CampaignStages::ChangeZhanyiNandu() {
    // The difficulty lives in the game state, not in this page, so the choice is visible outside
    // it.
    game_.state.zynandul = NextDifficulty(game_.state.zynandul);
    ShowStages();
}

void CampaignStages::ShowStages() {
    const core::KWManager& state = game_.state;
    const std::vector<std::string> names = OfChapter(state.campaigns.zhanyiguanqias, czyzhangjie);
    zhanyiguanqiacznums = OfChapter(state.campaigns.zhanyiguanqiachuzhannums, czyzhangjie);
    zynandul->SetText(state.zynandul);
    for (StageMarker* stage : road_.Markers()) stage->caption.SetText(ElementOr(names, stage->number - 1));

    // Only stages that have both a name and a line-up size may open. With 5 names, 7 sizes and 7
    // stages open by progress, 5 are opened, which keeps the lookup in OpenLineUp within range.
    const auto known = std::min(std::ssize(names), std::ssize(zhanyiguanqiacznums));
    road_.OpenStops(std::min<std::int64_t>(OpenStages(Progress(), state.zynandul), known));
}

void CampaignStages::OpenLineUp(int stage) {
    game_.state.zhangjienow = stage;
    // Stages count from 1 and the sizes from 0; at() throws if the stage has no size. Both values
    // are stored before the line-up screen is called.
    game_.state.chuzhanmaxnum = zhanyiguanqiacznums.at(stage - 1);
    game_.screens.Zhanyichuzhan();
}

// Each chapter has its own count in the game state, such as "战役3" for chapter 3, while "战役" alone
// counts chapters.
int CampaignStages::Progress() const { return game_.state.GetDaojuNumByName(fmt::format("战役{}", cind)); }

}  // namespace kw::campaigns
