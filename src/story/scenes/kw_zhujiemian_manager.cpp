/*
 * Runs the story hub page: it shows one scene record at a time and turns a tap on a row into a
 * move to another scene, a dialogue or the gathering place. Moves go through EnterChangjing, which
 * looks the id up in the state's scene table, keeps the record in currentcj and lets Init fill the
 * page. TalkTo notes the NPC in the game state before it opens anything. The badgesStale signal
 * redraws the task line and the marks.
 */
#include "story/scenes/kw_zhujiemian_manager.h"

#include "city/economy/gathering_place.h"
#include "city/hub/hub.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/kw_changjing.h"
#include "core/records/kw_zhujiemian.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/popup_guard.h"
#include "core/shell/screens.h"
#include "core/shell/signals.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/state/story_tables.h"
#include "story/scenes/kw_changjing_btn_pref.h"
#include "story/scenes/scenery.h"
#include "story/scenes/story_rules.h"
#include "ui/widgets.h"

namespace kw::story {
namespace {

constexpr int kAskZhangFeiTask = 14, kReviewTask = 34;
constexpr float kHeightAboveDock = 776, kSceneryHeight = 330, kGround = 256;

ui::Page& AddPage(ui::Node& home, ui::Action leave) {
    ui::Stack& aboveDock = home.Add<ui::Stack>().Dock(ui::Anchor::Top).Height(kHeightAboveDock);
    ui::Page& page = aboveDock.Add<ui::Page>("kwzhujiemian", "游历", "CloseKWzhujiemian", std::move(leave));
    page.EditTraits().opaque = false;
    page.Title().Rename("currengchangjingname");
    return page;
}

// The explicit orders 0 here and 1 in AddTaskLine are needed because the constructor adds BtnGrid
// to the same body before either of them.
ui::Label& AddDescription(ui::Node& body) {
    ui::Parchment& sheet = body.Add<ui::Parchment>();
    sheet.SetOrder(0);
    return sheet.Add<ui::Label>("changjingdesc");
}

ui::Label& AddTaskLine(ui::Node& body) {
    ui::Row& line = body.Add<ui::Row>().Skin("skin/well").Padding(ui::theme::kWide, ui::theme::kGap);
    line.SetOrder(1);
    line.Add<ui::Sprite>("flag", "icon/flag").Size(24);
    return line.Add<ui::Label>("zhuxiandesc").Accent().Grow();
}

}  // namespace

// The members are initialised in the order of their declaration in the class, so kwzhujiemian has
// to stay ahead of those that use its Body() or Top(), and backbtn ahead of backtanhao. The
// callbacks capture `this`, so the manager must not move.
KWZhujiemianManager::KWZhujiemianManager(core::Game& game, city::Hub& hub, city::GatheringPlace& gathering)
    : kwzhujiemian(AddPage(game.screens.main, [this] { Leave(); })),
      BtnGrid(kwzhujiemian.Body().Add<ui::List<KWChangjingBtnPref>>("BtnGrid", 2).WhenEmpty("此处空无一人")),
      game_(game),
      hub_(hub),
      gathering_(gathering),
      scenery_(kwzhujiemian.Top().Add<Scenery>(kSceneryHeight, kGround)),
      changjingdesc(AddDescription(kwzhujiemian.Body())),
      zhuxiandesc(AddTaskLine(kwzhujiemian.Body())),
      backbtn(kwzhujiemian.Body().Add<ui::Button>("backbtn", "返回", [this] { Back(); }).Hidden()),
      backtanhao(backbtn.Add<ui::Badge>("backtanhao")),
      shichangtanhao(hub.buttons.shopbtn.Add<ui::Badge>("shichangtanhao").At(ui::Anchor::TopLeft, -8, -6)),
      chuzhengTanhao(hub.buttons.chuzhengbtn.Disc().Add<ui::Badge>("chuzhengTanhao")) {
    kwzhujiemian.Top().Add<ui::Divider>();
    BtnGrid.OnPick([this](KWChangjingBtnPref& button) { OnClick(button); });
    hub.buttons.storyHub.OnTap(game.guard.Guarded([this] { OpenKWzhujiemian(); }));
    game.signals.badgesStale.Connect([this] { ShowMarks(); });
}

void KWZhujiemianManager::OpenKWzhujiemian() {
    kwzhujiemian.Show();
    hub_.buttons.zhuyaobtns.Show();
    // With neither a current scene nor a story record the id falls back to 0.
    const auto& story = game_.state.userzhujiemian;
    // By id, as a whole record replaces every scene.
    EnterChangjing(currentcj ? currentcj->id : story ? story->posnum : 0);
    if (!game_.state.HasTheDaoju("评价") && CurrentTask(game_.state).id == kReviewTask)
        game_.channel.SetAction2000("gopingjia");
}

// Hides both button groups, whereas Leave shows both; OpenKWzhujiemian brings back only
// zhuyaobtns.
void KWZhujiemianManager::CloseKWzhujiemian() {
    kwzhujiemian.Hide();
    hub_.buttons.zhuyaobtns.Hide();
    hub_.buttons.ciyaobtns.Hide();
}

void KWZhujiemianManager::Leave() {
    kwzhujiemian.Hide();
    hub_.buttons.zhuyaobtns.Show();
    hub_.buttons.ciyaobtns.Show();
}

// An id that the table lacks leaves currentcj null. Init, which dereferences it, is then skipped
// and the page keeps its old content, while the badges are checked either way.
void KWZhujiemianManager::EnterChangjing(int posnum) {
    currentcj = FindById(game_.state.zjmcjs, posnum);
    if (currentcj) Init();
    hub_.badges.CheckTanhao();
}

void KWZhujiemianManager::Init() {
    const core::KWChangjing& scene = *currentcj;
    scene.isnpcchangjing ? BtnGrid.Show(scene.ownnpcs) : BtnGrid.Show(scene.ownchangjings);
    kwzhujiemian.SetTitle(scene.name);
    changjingdesc.SetText(scene.desc);
    // ShowPlace destroys the scenery's children, so the people have to be added after it.
    scenery_.ShowPlace(&scene);
    scenery_.AddPeople(scene);
    // The parent is held weakly: once it has expired, or where there is none, the back button is
    // hidden.
    const auto parent = scene.lastchangjing.lock();
    backbtn.SetShown(parent != nullptr);
    if (parent) backbtn.SetCaption("返回" + parent->name);
}

void KWZhujiemianManager::Back() {
    if (currentcj) EnterChangjing(currentcj->lastchangjingid);
}

void KWZhujiemianManager::OnClick(const KWChangjingBtnPref& button) {
    if (button.btnname.Text() == "离开") return;
    if (button.npc) return TalkTo(*button.npc);
    // While task 14 is current, this one place answers with a tip and is not entered.
    if (CurrentTask(game_.state).id == kAskZhangFeiTask && button.changjing->name == "张集村")
        return game_.tips.Add("赶紧去驻军营找张飞帮忙吧");
    EnterChangjing(button.changjing->id);
}

void KWZhujiemianManager::TalkTo(const core::KWNPC& npc) {
    // Set first, because CurrentNpc finds the NPC by this id.
    game_.state.currentnpcid = npc.id;
    const core::KWTask task = CurrentTask(game_.state);
    // Both must hold: the task has a condition of type 3, and that condition names this NPC. The
    // talk then reports the task and opens no dialogue, though the gathering place still opens.
    const bool completesTask = task.HasConditionType("3") && task.GetTiaojian3NPCId() == npc.id;
    if (completesTask) game_.channel.SetAction2000("overkwtask", task.overtiaojian);

    if (npc.name == "采集处") {
        gathering_.OpenCaijichu();
        game_.channel.SetAction2000("adzhongzhi");
    } else if (!completesTask) {
        game_.navigator.OpenDia(npc.GetDiaNum());
    }
}

void KWZhujiemianManager::ShowMarks() {
    const core::StoryMarks marks(game_.state);
    zhuxiandesc.SetText(CurrentTask(game_.state).desc);
    shichangtanhao.SetShown(marks.market);
    chuzhengTanhao.SetShown(marks.sortie);
    backtanhao.SetShown(!marks.sortie);
}

}  // namespace kw::story
