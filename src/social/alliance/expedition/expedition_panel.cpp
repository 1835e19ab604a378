/*
 * Runs the expedition's page from the server's replies. A "yuanzheng" reply draws the page and
 * enters it, while "updateyuanzheng" replies draw the same data again without moving the road.
 * Taps on a stage go through OnClickStage to the stage panel, and the tools send commands or open
 * pop-ups. While popups_ reports one open, the road ignores taps and the page is not left.
 */
#include "social/alliance/expedition/expedition_panel.h"

#include "base/lookup.h"
#include "core/shell/popup_guard.h"
#include "core/shell/tips.h"
#include "social/alliance/activities/stage_marker.h"
#include "social/alliance/commands.h"
#include "social/alliance/expedition/expedition_map.h"
#include "social/alliance/lianmeng_manager.h"
#include "social/alliance/scenery.h"

namespace kw::social {
namespace {

constexpr std::string_view kRules =
    "远征每期七天，全盟合力逐关推进，攻克前置关卡才可攻打下一关。\n"
    "每场战斗限时180秒，敌我损失的兵力都会保留，兵力耗尽的武将须征兵后才能再战。\n"
    "远征所得的金可在商店购买装备、提升商店等级。";

void FillContributionRow(ContributionRow& row, const RankedFields& fields) {
    row.AddDetail("jinri", "今日", ElementOr(fields, 3));
    row.AddScore("gongxian", "贡献", ElementOr(fields, 2));
}

}  // namespace

// popups_ comes last in the class, since it takes the addresses of pop-ups that the other panels
// make. The road's lambda is made earlier but reads the members at a tap, when all of them exist.
ExpeditionPanel::ExpeditionPanel(core::Game& game, LianmengManager& manager)
    : game_(game),
      manager_(manager),
      yuanzheng(manager.AddPage("yuanzheng", "远征", "YuanzhengBackLianmeng")),
      yuanzhengmap(EdgeToEdge(yuanzheng).Add<ui::Column>("yuanzhengmap").Grow().Gap(0)),
      band_(yuanzhengmap.Add<ui::Row>()),
      currenzhangjiename(band_.Add<ui::Label>("currenzhangjiename", ui::kStrong).Accent().OneLine().Grow()),
      yuanzhengshengyushijian(AddSeasonClock(band_, "yuanzhengshengyushijian")),
      road_(yuanzhengmap.Add<ExpeditionMap>([this](auto stage) { OnClickStage(std::move(stage)); })),
      yuanzhenghelp(yuanzheng.Add<ui::MessagePopup>("yuanzhenghelp", "远征说明", "CloseYuanzhengHelp")),
      stage_(game, yuanzheng),
      contributions_(yuanzheng, {.title = "远征贡献",
                                 .panel = "yuanzhenggongxian",
                                 .close = "CloseYuanzhengGongxian",
                                 .grid = "yuanzhenggongxiangrid",
                                 .rowClass = "YuanzhengGongxianPref",
                                 .fill = FillContributionRow}),
      treasure_(game, yuanzheng, kExpeditionTreasure),
      shop_(game, yuanzheng, yuanzhengmap),
      popups_(
          {&stage_.yuanzhengguanqiadesc, &treasure_.panel, &yuanzhenghelp, &contributions_.panel, &shop_.yuanzhengshop},
          [&game] { return game.guard.IsFriendInterActive(); }) {
    AddTools();
    manager.PollWhileShown(yuanzheng, "updateyuanzheng");
    OnReplyText(game, "yuanzheng", ReplyWhen::SuccessfulWithText,
                [this](const std::string& text) { InitYuanzheng(text); });
    OnReplyText(game, "updateyuanzheng", ReplyWhen::SuccessfulWithText,
                [this](const std::string& text) { UpdateYuanzhengMapInfo(text); });
    OnReplyText(game, "openyuanzhenggongxian", ReplyWhen::SuccessfulWithText,
                [this](const std::string& text) { contributions_.Open(text); });
}

void ExpeditionPanel::AddTools() {
    yuanzheng.BackButton().OnTap([this] { YuanzhengBackLianmeng(); });
    yuanzheng.Corner().Add<ui::RoundButton>("OpenYuanzhengHelp", "?",
                                            popups_.Guarded([this] { yuanzhenghelp.Open(kRules); }));
    yuanzhenghelp.Footer().Add<ui::Button>("InitYuanzhengwj", "重置远征武将", Sends(game_, "qiangzhiinityuanzheng"));

    ui::Row& bar = AddToolBar(yuanzhengmap);
    AddTool(bar, "Yuanzhengzhengbing", "征", "征兵", Sends(game_, "yuanzhengzhengbing"));
    AddTool(bar, "OpenYuanzhengShopsend", "商", "商店", popups_.Guarded(Sends(game_, "openyuanzhengshop")));
    AddTool(bar, "OnClickOpenYuanzhengGongxian", "榜", "贡献", popups_.Guarded(Sends(game_, "openyuanzhenggongxian")));
    AddTool(bar, "OnClickYuanzhengjiangli", "icon/chest", "宝藏", popups_.Guarded([this] { treasure_.Ask(); }));
}

void ExpeditionPanel::InitYuanzheng(std::string_view text) {
    // A season that is over must not bring the player onto the page, so a false result stops here,
    // before Enter.
    if (!UpdateYuanzhengMapInfo(text)) return;
    manager_.Enter(yuanzheng);
    // Scrolling belongs to entry; polled updates go straight to UpdateYuanzhengMapInfo and leave
    // the player's view where it is.
    road_.ScrollToFront();
}

bool ExpeditionPanel::UpdateYuanzhengMapInfo(std::string_view text) {
    const Fields fields(text, '|');
    // Field 0 counts the minutes gone: with 60 of them, the clock shows the season's length less
    // 60. At zero or below the page is left, unless a pop-up is open, and false tells
    // InitYuanzheng not to enter.
    const int minutesLeft = kExpeditionSeason - fields.Int(0);
    if (minutesLeft <= 0) {
        YuanzhengBackLianmeng();
        return false;
    }
    Records<YuanzhengNode> stages;
    // Stages begin after the elapsed time and the heading, and run on to the last field. A text
    // with none leaves the known markers as they are.
    for (int field = 2; fields.Has(field); ++field)
        stages.push_back(std::make_shared<YuanzhengNode>(fields.View(field)));
    currenzhangjiename.SetText(fields.View(1));
    yuanzhengshengyushijian.SetText(SeasonMinutesText(minutesLeft));
    road_.ShowStages(stages);
    // Has to follow ShowStages, which writes the new status and enemies into the record that
    // stage_ shares with the marker.
    stage_.Refresh();
    return true;
}

void ExpeditionPanel::OnClickStage(std::shared_ptr<const YuanzhengNode> stage) {
    if (IsYuanzhengmapInterActive()) return;
    // Whatever status is not "open" ends here with a tip, so the stage panel is never given a
    // closed stage by a tap.
    if (stage->status != "open") return game_.tips.Add("只有攻克前置关卡才可攻打此关卡");
    stage_.OpenYuanzhengGuanqiaDesc(std::move(stage));
}

void ExpeditionPanel::YuanzhengBackLianmeng() {
    if (!IsYuanzhengmapInterActive()) manager_.Leave(yuanzheng);
}

}  // namespace kw::social
