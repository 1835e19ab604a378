/*
 * Fetches the guide to a relic floor over the game's channel and shows it on a page with two tabs,
 * one for the beast and one for the line-ups. GetShangguGonglue sends the request; a reply of
 * status 1 brings two texts, which are kept in bossstr and zhenrongstr and parsed again whenever
 * their tab is opened. The page and the city take turns, so showing one hides the other. The texts
 * outlast a replay, which lets the page return when the replay ends.
 */
#include "campaigns/relics/shanggushenshou_gonglue_manager.h"

#include <fmt/format.h>

#include "core/channel/kw_game_manager.h"
#include "core/shell/battle_port.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/boss_info_skill_pref.h"
#include "core/widgets/clear_record_row.h"
#include "core/widgets/figure_frames.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::campaigns {

/// A line-up that beat the beast, with the replay of its battle.
class ShanguzhenrongPref : public core::ZhanqiGuanqiajiluPref {
public:
    explicit ShanguzhenrongPref(core::Game& game) : game_(game) {
        Rename("ShanguzhenrongPref");
        n.Rename("uname");
        head_.Add<ui::Button>("GetZhanbao", "回放", [this] { GetZhanbao(); }).Compact().Width(64);
    }

    void UpdateShow(std::string_view record) {
        ZhanqiGuanqiajiluPref::UpdateShow(record);
        // The fifth field, at index 4, names the battle report. It is copied because the record is
        // only a view, while the button may be tapped much later.
        zbid = Fields(record, ',').Text(4);
    }

private:
    void GetZhanbao() { game_.channel.SetAction2000("getshangguzhanbao", zbid); }

    core::Game& game_;
    std::string zbid;
};

ShanggushenshouGonglueManager::ShanggushenshouGonglueManager(core::Game& game)
    : game_(game),
      shanggugonglueInter(game.screens.pages.Add<ui::Page>("shanggugonglueInter", "上古神兽攻略", "CloseShangguGonglue",
                                                           [this] { CloseShangguGonglue(); })),
      stage_(shanggugonglueInter.Top().Add<ui::Stack>("stage").Height(220).Clipped().Skin(ui::picture::Stage("dusk"))),
      figure_(stage_.Add<ui::Sprite>("figure").Size(250, 212).At(ui::Anchor::Bottom, 0, -4)),
      bossname(stage_.Add<ui::Label>("bossname", ui::kTitle).Accent().Outlined().At(ui::Anchor::TopRight, -16, 10)),
      bossinfoInter(shanggugonglueInter.Body().Add<ui::ScrollView>("bossinfoInter")),
      bossdesc(bossinfoInter.Content().Add<ui::Plate>().Fretted().Add<ui::Label>("bossdesc")),
      bossinfogrid(bossinfoInter.Content().Add<ui::Group<core::BossInfoSkillPref>>("bossinfogrid")),
      bosszhenrongInter(shanggugonglueInter.Body().Add<ui::Column>("bosszhenrongInter").Grow()),
      zhenronggrid(bosszhenrongInter.Add<ui::List<ShanguzhenrongPref>>("zhenronggrid")) {
    shanggugonglueInter.TabBar().AddTab("OnClickBossinfo", "神兽情报", [this] { OnClickBossinfo(); });
    shanggugonglueInter.TabBar().AddTab("OnClickZhenrong", "推荐阵容", [this] { OnClickZhenrong(); });

    game.channel.OnReply("getshanggugonglue", [this](const core::Reply& reply) {
        if (reply.actionstatus == 1) OpenShanguGonglue(reply.pstr, reply.pstr2);
    });
    // The replay then takes the city's place; a report that cannot be read leaves the player in the city.
    game.channel.OnReply("getshangguzhanbao", [this](const core::Reply& reply) {
        if (reply.actionstatus == 1) CloseShangguGonglue();
    });
    game.battle.beastReplayEnded.Connect([this] {
        // An empty bossstr means there is no guide to return to. Calling Show alone keeps the tab
        // from which the player left.
        if (!bossstr.empty()) Show();
    });
}

void ShanggushenshouGonglueManager::GetShangguGonglue() {
    const core::KWManager& state = game_.state;
    // Relic 2, floor 5 of the ancient land is asked for as "jh2,5"; any mode but "juexing" counts
    // as the ancient land. The floor is the one last opened in the stage description, which sets
    // zhangjienow.
    const std::string_view land = state.zhandoutype == "juexing" ? "jx" : "jh";
    game_.channel.SetAction2000("getshanggugonglue", fmt::format("{}{},{}", land, state.piannow, state.zhangjienow));
}

void ShanggushenshouGonglueManager::OpenShanguGonglue(std::string_view boss, std::string_view lineUps) {
    Init(boss, lineUps);
    Show();
}

void ShanggushenshouGonglueManager::Show() {
    game_.screens.kwgame.Hide();
    shanggugonglueInter.Show();
}

void ShanggushenshouGonglueManager::CloseShangguGonglue() {
    shanggugonglueInter.Hide();
    game_.screens.kwgame.Show();
}

// Both texts are stored before a tab reads them, and a new guide starts on the beast's tab
// whichever was open before.
void ShanggushenshouGonglueManager::Init(std::string_view boss, std::string_view lineUps) {
    bossstr = boss;
    zhenrongstr = lineUps;
    OnClickBossinfo();
}

void ShanggushenshouGonglueManager::OnClickBossinfo() {
    UpdateShow(bossstr);
    ShowTab(false);
}

// Without line-ups the beast's view is selected again, so that the marked tab matches what is
// shown, and a tip gives the reason.
void ShanggushenshouGonglueManager::OnClickZhenrong() {
    ShowTab(!zhenrongstr.empty());
    zhenrongstr.empty() ? game_.tips.Add("暂无推荐阵容") : UpdateShowzhenrong(zhenrongstr);
}

// Dots part the text into a name, a description and then the skills. "A.B.C..D" gives the name A,
// the description B and the skills C and D; the empty part is skipped. The name also picks the
// figure.
void ShanggushenshouGonglueManager::UpdateShow(std::string_view boss) {
    const Fields parts(boss, '.');
    bossdesc.SetText(parts.View(1));
    bossname.SetText(parts.View(0));
    figure_.SetPicture(core::FigurePicture(parts.View(0)));
    // The same text is parsed on each return to this tab, so without clearing, its skills would be
    // listed again below the old ones.
    bossinfogrid.Clear();
    for (int index = 2; index < parts.Count(); ++index) {
        if (!parts.View(index).empty()) bossinfogrid.Append().UpdateShow(parts.View(index));
    }
    bossinfoInter.ScrollToStart();
}

void ShanggushenshouGonglueManager::UpdateShowzhenrong(std::string_view lineUps) {
    zhenronggrid.Show(SplitNonEmpty(lineUps, '.'), game_);
    zhenronggrid.ScrollToStart();
}

// Keeps one rule for both tabs: exactly one of the two views is shown, and the tab bar marks that
// one.
void ShanggushenshouGonglueManager::ShowTab(bool lineUps) {
    bossinfoInter.SetShown(!lineUps);
    bosszhenrongInter.SetShown(lineUps);
    shanggugonglueInter.TabBar().Select(lineUps ? 1 : 0);
}

}  // namespace kw::campaigns
