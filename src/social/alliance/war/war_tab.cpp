/*
 * Runs the alliance war tab, which shows either the scene before the war or the map with its
 * standing. Choosing the tab sends lianmengzhan, and the reply decides the view: empty text brings
 * the scene, other text goes through UpdateLmz. While the map is shown, updatelmz is polled and
 * its text takes the same path. Each update merges into lianmengzhanmap, then redraws the
 * standing, the strongholds and the open intelligence, in that order. The tools below either send
 * a command, whose reply opens a page or popup, or call a panel directly.
 */
#include "social/alliance/war/war_tab.h"

#include "base/log.h"
#include "base/lookup.h"
#include "base/text.h"
#include "social/alliance/commands.h"
#include "social/alliance/lianmeng_manager.h"
#include "social/alliance/scenery.h"
#include "social/alliance/war/lianmeng_zhan_judian_pref.h"
#include "ui/art/pictures.h"

namespace kw::social {
namespace {

// The checklmzfirst status that calls for a confirmation before entering.
constexpr int kFirstEntry = 10;

/// Where the roads of scene/war-map meet.
constexpr ui::Extent kMapSize{405, 620};
// The order matters: the first stronghold in the server's text is drawn at the first site, and so
// on. Sites beyond the end of the text stay hidden, and strongholds beyond the tenth have no
// widget.
constexpr ui::Point kSites[] = {{202, 556}, {68, 492},  {336, 486}, {196, 404}, {62, 330},
                                {342, 318}, {208, 226}, {70, 150},  {336, 146}, {202, 60}};

// The ten strongholds and three garrisons named here repeat kSites and
// KWLianmengZhanJudian::kMostLineUps, so change them together.
constexpr std::string_view kRules =
    "两个联盟争夺十处据点，占据的城池越多，每分钟所得积分越多。\n"
    "每处据点最多有三支守军。点击敌方据点可查看情报，选定一支守军后进攻。\n"
    "攻下据点10分钟内，可以在据点与大本营之间调配阵容。\n"
    "请先在“守备”中编好守军，同一名武将只能编入一处。";

ui::Stack& AddEveOfWar(ui::Column& tab) {
    ui::Stack& scene = AddScenery(tab, ui::picture::Battlefield("dusk")).Grow();
    scene.Rename("lmzkaizhanqian");
    AddProp(scene, "icon/fort", {202, 286}, {190, 134});
    AddExtra(scene, {"黄忠", "弓"}, {62, 380}, 0.8f);
    AddExtra(scene, {"典韦", "剑"}, {344, 380}, 0.8f, true);
    AddExtra(scene, {"关羽", "骑"}, {104, 490}, 1.05f);
    AddExtra(scene, {"张辽", "骑"}, {302, 490}, 1.05f, true);
    return scene;
}

// Returns just the start button, because OpenLianmengZhan shows it to the leader alone. The entry
// button is there for everyone and sends checklmzfirst, whose reply may ask for confirmation.
ui::Button& AddCallToArms(core::Game& game, ui::Stack& scene) {
    ui::Plate& plate = scene.Add<ui::Plate>().Fretted().Width(ui::theme::kPopupWidth).At(ui::Anchor::Bottom, 0, -16);
    plate.Add<ui::Label>("title", "战事未起", ui::kHeading).Accent().Centred();
    plate.Add<ui::Label>("note", "编好守军，等待盟主下令开战。", ui::kCaption).Muted().Centred();
    ui::Row& buttons = plate.Add<ui::Row>().Even();
    buttons.Add<ui::Button>("CheckEnterFirst", "报名", Sends(game, "checklmzfirst"));
    return buttons.Add<ui::Button>("kaizhanbtn", "开战", Sends(game, "lianmengzhanstart")).Main();
}

ui::Label& AddEnemyName(ui::Row& heading) {
    heading.Add<ui::Sprite>("icon", "icon/swords").Size(22);
    return heading.Add<ui::Label>("elmname", ui::kStrong).Ink(ui::theme::kBad).OneLine().Grow();
}

// Field 3, the contribution, is also the keyField given to members_ below, so both must move if
// the record changes.
void FillMemberRow(ContributionRow& row, const RankedFields& fields) {
    row.AddDetail("jl", "", "将领x" + ElementOr(fields, 2));
    row.AddScore("gx", "", "贡献x" + ElementOr(fields, 3));
}

}  // namespace

AllianceWarTab::AllianceWarTab(core::Game& game, LianmengManager& manager)
    : game_(game),
      manager_(manager),
      tab_(manager.AddTab("lianmengzhan", "LianmengZhan", "联盟战", Sends(game, "lianmengzhan"))),
      lmzkaizhanqian(AddEveOfWar(tab_)),
      kaizhanbtn(AddCallToArms(game, lmzkaizhanqian)),
      lmzkaizhaning(tab_.Add<ui::Column>("lmzkaizhaning").Grow().Gap(0).Hidden()),
      standing_(lmzkaizhaning.Add<ui::Column>().Gap(ui::theme::kTight).Padding(ui::theme::kMargin, 6)),
      heading_(standing_.Add<ui::Row>()),
      elmname(AddEnemyName(heading_)),
      elmduanwei(heading_.Add<ui::Label>("elmduanwei", ui::kCaption).OneLine()),
      lmztimetype(heading_.Add<ui::Label>("lmztimetype", ui::kCaption).Muted().OneLine()),
      lmzsytime(heading_.Add<ui::Label>("lmzsytime").Accent().Bold()),
      score_(standing_.Add<ui::Row>()),
      lmzjdnum(score_.Add<ui::Label>("lmzjdnum", ui::kCaption)),
      lmzpontbar(score_.Add<ui::ProgressBar>("lmzpontbar", ui::ProgressBar::Hue::Gold).Grow()),
      lmzpointspd(score_.Add<ui::Label>("lmzpointspd", ui::kCaption).Ink(ui::theme::kGood)),
      lmzentersureInter(manager.lianmengmain.Add<ui::MessagePopup>("lmzentersureInter", "联盟战", "CloselmzEntersure")),
      lmzhelpInter(manager.lianmengmain.Add<ui::MessagePopup>("lmzhelpInter", "联盟战说明", "CloseLmzHelp")),
      intelligence_(game, manager.lianmengmain),
      garrison_(game, manager),
      reports_(game, manager.lianmengmain),
      members_(manager.lianmengmain, {.title = "参战盟友",
                                      .panel = "lmzmengyouinter",
                                      .close = "CloseLmzMengyouineter",
                                      .grid = "lmzmengyougrid",
                                      .rowClass = "LianmengZhanMengyouPref",
                                      .fill = FillMemberRow,
                                      .keyField = 3,
                                      .separator = '|',
                                      .nameLabel = "n"}),
      treasure_(game, manager.lianmengmain, kWarTreasure) {
    lmzpontbar.Caption().Rename("lmzpoint");
    lmzentersureInter.Asking("CloselmzEntersure", "EneterLmz", Sends(game, "enterLMZ"));
    AddMap();
    AddTools();
    AddHelp();
    HandleReplies();
    // Tied to the map's column and not to the whole tab, since that column is hidden before the
    // war, when there is nothing to poll for.
    manager.PollWhileShown(lmzkaizhaning, "updatelmz");
}

// The map keeps a fixed size inside a clipped window, so kSites stays aligned with the roads in
// the picture even where the window is smaller.
void AllianceWarTab::AddMap() {
    ui::Stack& window = lmzkaizhaning.Add<ui::Stack>().Grow().Clipped();
    ui::Stack& map = AddScenery(window, "scene/war-map").Size(kMapSize.width, kMapSize.height).At(ui::Anchor::Centre);
    for (const ui::Point site : kSites) {
        auto& view = map.Add<LianmengZhanJudianPref>().PlaceAt(site);
        // Reads jd at the moment of the tap, so one handler serves whichever stronghold the widget
        // then shows.
        view.OnTap([this, &view] { intelligence_.OpenJudianQingbao(view.jd); });
        judians.push_back(&view);
    }
}

// The replies to the first two commands are handled in garrison_ and reports_, and the one for the
// allies in HandleReplies. Treasure and help call their own objects and need no reply handler
// here.
void AllianceWarTab::AddTools() {
    ui::Row& bar = AddToolBar(tab_);
    AddTool(bar, "OnClickLianmengZhanShoubeiShezhi", "守", "守备", Sends(game_, "openlmzshoubeishezhi"));
    AddTool(bar, "OnClickZhanbao", "报", "战报", Sends(game_, "openlmzzhanbao"));
    AddTool(bar, "OnClickLmzzhanlipin", "icon/chest", "战利品", [this] { treasure_.Ask(); });
    AddTool(bar, "GetLmzMengyouInfo", "盟", "盟友", Sends(game_, "getlianmengzhanmengyouinfo"));
    AddTool(bar, "OpenLmzHelp", "?", "说明", [this] { lmzhelpInter.Open(kRules); });
}

void AllianceWarTab::AddHelp() {
    ui::Row& buttons = lmzhelpInter.Footer().Gap(ui::theme::kTight).Padding(0);
    buttons.Add<ui::Button>("UpdateLmzWjs", "同步武将", Sends(game_, "updatelmzwjs")).Compact();
    buttons.Add<ui::Button>("Shuaxinlmzmeiri", "每日刷新", Sends(game_, "shuaxinlmzmeiri")).Compact();
    buttons.Add<ui::Button>("SendLmzBz", "发放宝藏", Sends(game_, "sendlmzbz")).Compact();
}

void AllianceWarTab::HandleReplies() {
    game_.channel.OnReply("checklmzfirst", [this](const core::Reply& reply) {
        if (reply.actionstatus == kFirstEntry) lmzentersureInter.Open("确定要参加本期联盟战吗？");
    });
    // Entering the war and opening the tab both answer with the war's state, so they share a
    // handler; hiding the confirmation matters just for the first.
    game_.channel.OnReply({"enterLMZ", "lianmengzhan"}, [this](const core::Reply& reply) {
        lmzentersureInter.Hide();
        OpenLianmengZhan(reply.pstr);
    });
    // Replies without text are dropped here, because UpdateLmz would parse one as a map with no
    // time left and no strongholds, and lose the state held.
    OnReplyText(game_, "updatelmz", ReplyWhen::SuccessfulWithText,
                [this](const std::string& text) { UpdateLmz(text); });
    OnReplyText(game_, "getlianmengzhanmengyouinfo", ReplyWhen::HasText,
                [this](const std::string& text) { members_.Open(text); });
}

// The view is chosen and filled before ShowTab brings the tab forward.
void AllianceWarTab::OpenLianmengZhan(std::string_view text) {
    text.empty() ? OnclickLianmengzhan() : UpdateLmz(text);
    kaizhanbtn.SetShown(manager_.IsLeader());
    manager_.ShowTab(LianmengManager::Tab::War);
}

void AllianceWarTab::OnclickLianmengzhan() {
    lmzkaizhaning.Hide();
    lmzkaizhanqian.Show();
}

// Merging keeps the stronghold objects alive, so the widgets and the intelligence panel go on
// sharing them.
void AllianceWarTab::UpdateLmz(std::string_view text) {
    lianmengzhanmap.UpdateMap(KWLianmengZhanMap(text));
    LogDebug("{} ({} strongholds)", text, lianmengzhanmap.judians.size());
    ShowStanding();
    // With no time left the standing is still written, but the choice between scene and map stays
    // as it was.
    if (lianmengzhanmap.shengyutime <= 0) return;
    lmzkaizhanqian.Hide();
    lmzkaizhaning.Show();
    for (int index = 0; LianmengZhanJudianPref * view : judians) {
        view->UpdateShow(ElementOr(lianmengzhanmap.judians, index++));
    }
    // Must follow the merge, as the panel draws from the stronghold it holds.
    intelligence_.Refresh();
}

void AllianceWarTab::ShowStanding() {
    const KWLianmengZhanMap& map = lianmengzhanmap;
    manager_.ShowTier(elmduanwei);
    elmname.SetText(map.elmname);
    lmzpontbar.SetValue(Ratio(map.point, KWLianmengZhanMap::kPointsToWin));
    lmzpontbar.Caption().SetText(map.point);
    lmzpointspd.SetText(fmt::format("{}/min", map.pointspd));
    lmzjdnum.SetText(fmt::format("城池x{}", map.jdnum));
    lmztimetype.SetText(map.timetype);
    const int left = map.shengyutime;
    // 45296 seconds give 12 hours; the remainder of 2096 gives 34 minutes, and 56 seconds are
    // left: 12:34:56.
    lmzsytime.SetText(fmt::format("{}:{}:{}", left / 3600, left % 3600 / 60, left % 60));
}

}  // namespace kw::social
