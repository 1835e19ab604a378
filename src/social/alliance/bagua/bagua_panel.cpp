/*
 * Runs the page of the eight-trigram formation: its map, rating, clock, tools and pop-ups. The
 * "baguazhen" reply fills the page and enters it, while the polled "updatebaguazhen" reply only
 * refreshes it; both go through UpdateBaguazhenInfo. Taps on the map come back to OnClickStage,
 * which opens the stage's pop-up. The tools, the map and the way back all ask popups_ first, so an
 * open pop-up holds the page still.
 */
#include "social/alliance/bagua/bagua_panel.h"

#include "base/fields.h"
#include "base/log.h"
#include "base/lookup.h"
#include "core/shell/popup_guard.h"
#include "core/shell/tips.h"
#include "core/widgets/grades.h"
#include "social/alliance/activities/stage_marker.h"
#include "social/alliance/bagua/bagua_map.h"
#include "social/alliance/commands.h"
#include "social/alliance/lianmeng_manager.h"
#include "social/alliance/scenery.h"

namespace kw::social {
namespace {

constexpr std::string_view kRules =
    "八卦阵每期十四天，占领一处关卡，相邻的关卡才会开启。\n"
    "单挑只能派出一名武将，合战三名，其余五名。难度越高，奖励越好。\n"
    "红色问号之下藏有首领。评级随剩余时间逐级下降，宜速破阵。";

ui::Label& AddRating(ui::Row& band) {
    band.Add<ui::Label>("caption", "评级", ui::kCaption).Muted();
    return band.Add<ui::Label>("baguapingji", ui::kStrong).Grow();
}

// Field 2 is the score and also the default key of the ranking. A record that ends there gets no
// details; with 1, 2 and 10 in fields 3 to 5 the row adds "1/3", "2/5" and "10".
void FillContributionRow(ContributionRow& row, const RankedFields& fields) {
    row.AddScore("gongxian", "贡献", ElementOr(fields, 2));
    if (!ElementAt(fields, 3)) return;
    row.AddDetail("jiandan", "初级", fields[3] + "/3");
    row.AddDetail("zhongji", "中级", ElementOr(fields, 4) + "/5");
    row.AddDetail("jinri", "今日", ElementOr(fields, 5));
}

}  // namespace

// popups_ takes the addresses of four pop-ups, so the members that hold them must be initialised
// before it. A new pop-up on this page has to join that list, or the buttons will work beneath it.
BaguaPanel::BaguaPanel(core::Game& game, LianmengManager& manager)
    : game_(game),
      manager_(manager),
      baguazhen(manager.AddPage("baguazhen", "八卦阵", "BaguaBackLianmeng")),
      band_(EdgeToEdge(baguazhen).Add<ui::Row>()),
      baguapingji(AddRating(band_)),
      baguashengyutime(AddSeasonClock(band_, "baguashengyutime")),
      formation_(baguazhen.Top().Add<BaguaMap>([this](auto stage) { OnClickStage(std::move(stage)); })),
      baguasystem(baguazhen.Add<ui::MessagePopup>("baguasystem", "八卦阵", "CloseBaguaSystem")),
      stage_(game, baguazhen),
      contributions_(baguazhen, {.title = "破阵贡献",
                                 .panel = "baguagongxian",
                                 .close = "CloseBaguaGongxian",
                                 .grid = "baguagongxiangrid",
                                 .rowClass = "BaguagongxianPref",
                                 .fill = FillContributionRow}),
      treasure_(game, baguazhen, kBaguaTreasure),
      popups_({&stage_.baguaguanqiadesc, &baguasystem, &contributions_.panel, &treasure_.panel}) {
    AddTools();
    manager.PollWhileShown(baguazhen, "updatebaguazhen");
    OnReplyText(game, "baguazhen", ReplyWhen::SuccessfulWithText,
                [this](const std::string& text) { InitBaguazhen(text); });
    OnReplyText(game, "updatebaguazhen", ReplyWhen::SuccessfulWithText,
                [this](const std::string& text) { UpdateBaguazhenInfo(text); });
    OnReplyText(game, "openbaguagongxian", ReplyWhen::SuccessfulWithText,
                [this](const std::string& text) { contributions_.Open(text); });
}

void BaguaPanel::AddTools() {
    // The back button needs no guard around it, because BaguaBackLianmeng makes the same check
    // itself.
    baguazhen.BackButton().OnTap([this] { BaguaBackLianmeng(); });
    baguasystem.Footer().Add<ui::Button>("UpdatebgzWjs", "同步武将", Sends(game_, "updatebgzwjs"));
    baguasystem.Footer().Add<ui::Button>("OnClickchongzhimeiri", "每日重置", Sends(game_, "chongzhibaguameiri"));

    ui::Row& bar = AddToolBar(baguazhen.Top());
    AddTool(bar, "OnClickOpenBaguaGongxian", "榜", "贡献", popups_.Guarded(Sends(game_, "openbaguagongxian")));
    // The guard is tested at the tap, but the treasure opens only when the server's answer comes.
    AddTool(bar, "OnClickBaguajiangli", "icon/chest", "宝藏", popups_.Guarded([this] { treasure_.Ask(); }));
    AddTool(bar, "OpenBaguaSystem", "?", "说明", popups_.Guarded([this] { baguasystem.Open(kRules); }));
}

// The page is filled before it is entered, and isn't entered at all if the season has ended.
// Centring is done here and not in the update, so that polling doesn't move the map under the
// player.
void BaguaPanel::InitBaguazhen(std::string_view text) {
    if (!UpdateBaguazhenInfo(text)) return;
    manager_.Enter(baguazhen);
    formation_.ScrollToCentre();
}

bool BaguaPanel::UpdateBaguazhenInfo(std::string_view text) {
    LogDebug("{}", text);
    const Fields fields(text, '|');
    // Field 0 counts the minutes gone, so the season ends when it reaches kBaguaSeason.
    const int minutesLeft = kBaguaSeason - fields.Int(0);
    if (minutesLeft <= 0) {
        // Leaving is refused while a pop-up is open. The page then stays as it was, since the
        // return below skips the rest of the update.
        BaguaBackLianmeng();
        return false;
    }
    // Field 1 lists the generals who may not fight, which no screen shows.
    std::vector<BaguaNode> stages;
    // Stages fill the fields from 2 up to the first one missing, so a text of five fields holds
    // three stages.
    for (int field = 2; fields.Has(field); ++field) stages.emplace_back(fields.View(field));

    const BaguaRating& rating = BaguaRating::Of(minutesLeft);
    core::ShowGraded(baguapingji, rating.text, rating.grade);
    baguashengyutime.SetText(SeasonMinutesText(minutesLeft));
    formation_.ShowStages(stages);
    // Comes after ShowStages, which has by now written the new state into the record that a tap
    // handed to the stage's pop-up.
    stage_.Refresh();
    return true;
}

// Taps are dropped without a word while a pop-up or the friend menu is active. A stage that isn't
// open gives a tip instead of its description.
void BaguaPanel::OnClickStage(std::shared_ptr<const BaguaNode> stage) {
    if (popups_.AnyOpen() || game_.guard.IsFriendInterActive()) return;
    if (!stage->IsOpen()) return game_.tips.Add("占领相邻关卡才会开启");
    stage_.OpenGuanqiaDesc(std::move(stage));
}

// Serves both the back button and the end of the season, so the pop-up check holds for either.
void BaguaPanel::BaguaBackLianmeng() {
    if (!popups_.AnyOpen()) manager_.Leave(baguazhen);
}

}  // namespace kw::social
