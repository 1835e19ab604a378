/*
 * Runs the storyline as two pages in one panel: the road of volumes and, for the volume chosen,
 * its road of chapters. Zhuxian puts the panel in place of the departure menu, OpenVolume records
 * the choice in piannow and turns to the chapters, and Leave restores the menu. The roads are
 * built once in the constructor. UpdateZhangjie then brings the open stops, the stars and the
 * difficulty panel up to date when a volume is opened, the difficulty changes or a battle makes
 * the stages stale.
 */
#include "campaigns/storyline/storyline.h"

#include "base/lookup.h"
#include "campaigns/departure/departure_menu.h"
#include "campaigns/stages/guanqia_desc_manager.h"
#include "campaigns/storyline/volumes.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/battle_port.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "ui/widgets.h"

namespace kw::campaigns {
namespace {

// The tip in Zhuxian names this level in its text and must change with it.
constexpr int kOpeningLevel = 30;

/// The city that stands for a volume.
class VolumeMarker : public StageMarker {
public:
    VolumeMarker(int volumeNumber, const Volume& volume) : StageMarker(std::string(volume.button), volumeNumber) {
        ShowLandmark("icon/hall", 130);
        caption.SetText(volume.name);
        caption.SetFont(ui::kStrong);
    }
};

}  // namespace

// The difficulty panel adds its widgets to chapters_, so the header has to declare that page
// before difficulty_.
Storyline::Storyline(core::Game& game, DepartureMenu& departure, GuanqiaDescManager& description,
                     const ui::Node& challenges)
    : game_(game),
      departure_(departure),
      zhuxian(departure.chuzheng.Add<ui::Panel>("zhuxian").Hidden()),
      zhuxianMain(AddModePage(game, zhuxian, "zhuxianMain", "主线探索")),
      chapters_(AddModePage(game, zhuxian, "chapters", "")),
      pians(zhuxianMain.Top().Add<StageRoad>("pians", "day", StageRoad::Winding(std::ssize(Volumes())))),
      zhuojiangshowbtn(chapters_.Corner().Add<ui::RoundButton>("zhuojiangshowbtn", "招降").Red()),
      difficulty_(game, chapters_, challenges),
      captures_(game, game.screens.popups) {
    zhuxianMain.Body().Hide();
    chapters_.Body().Hide();
    for (int number = 1; number <= std::ssize(Volumes()); ++number) AddVolume(number, description);
    zhuojiangshowbtn.OnTap([this] { OnClickOpenZhuojiangShow(); });
    difficulty_.changed.Connect([this] { UpdateZhangjie(); });

    // Going back climbs one level at a time: from the chapters to the volumes, and from the
    // volumes to the departure menu.
    game.navigator.backRoad.Add(core::BackStep::StoryVolumes, zhuxianMain, [this] { Leave(); });
    game.navigator.backRoad.Add(core::BackStep::StoryChapters, chapters_, [this] { ShowVolumes(); });
    game.battle.stagesStale.Connect([this] {
        // While the chapters are hidden no redraw is needed, since OpenPianToZhangjie redraws them
        // when they are next opened.
        if (chapters_.IsShown()) UpdateZhangjie();
    });
}

void Storyline::AddVolume(int number, GuanqiaDescManager& description) {
    const Volume& volume = Volumes()[number - 1];
    // The number is captured by value because the tap comes long after this call has ended.
    pians.AddStop<VolumeMarker>(volume).OnTap([this, number] { OpenVolume(number); });

    auto& road = chapters_.Top().Add<StageRoad>(std::string(volume.panel), volume.sky,
                                                StageRoad::Winding(std::ssize(volume.chapters)));
    for (const Chapter& chapter : volume.chapters) {
        ZhangjieClick& button = road.AddStop<ZhangjieClick>(description);
        button.ShowFoe(chapter.foe);
        button.caption.SetText(chapter.name);
    }
    // Volumes are added in order from 1, so the road of volume n is at n - 1. OpenPianToZhangjie
    // and UpdateZhangjie rely on that.
    zhangjies.push_back(&road);
}

// The level is checked before anything is changed, so after false the departure menu is still in
// place and Jiaocheng can simply stop.
bool Storyline::Zhuxian() {
    if (game_.state.userziyuan->lv < kOpeningLevel) {
        game_.tips.Add("需要队伍等级达到30级开放");
        return false;
    }
    game_.state.zhandoutype = "zhuxian";
    departure_.chuzhengMain.Hide();
    zhuxian.Show();
    ShowVolumes();
    return true;
}

void Storyline::Jiaocheng() {
    if (!departure_.Chuzheng() || !Zhuxian()) return;
    // Has to follow Zhuxian, which ends by showing the volumes and would hide the chapters again.
    Huangjin();
    // Markers on the road count from 1, so 0 is the opening battle and none of the listed
    // chapters.
    game_.state.zhangjienow = 0;
    game_.screens.ZhuxianChuzhan();
    game_.channel.ReleaseGate();
    game_.battle.Launch();
}

void Storyline::OnClickOpenZhuojiangShow() {
    // Asked for only away from the road of volumes, so that piannow names the volume being looked
    // at. CaptureShow handles the reply and opens the popup.
    if (!zhuxianMain.IsShown()) game_.channel.SetAction2000("getzhuojiangshow", std::to_string(game_.state.piannow));
}

void Storyline::ShowVolumes() {
    chapters_.Hide();
    // The popup hangs under the shared popups and not under chapters_, so hiding the page would
    // leave it open.
    captures_.CloseZhuojiangShow();
    zhuxianMain.Show();
    UpdatezhuxianPian();
}

void Storyline::UpdatezhuxianPian() {
    game_.state.pianIndex = game_.state.userziyuan->pianIndex;
    // With pianIndex 2 the first two volumes can be entered.
    pians.OpenStops(game_.state.pianIndex);
}

void Storyline::OpenVolume(int number) {
    game_.state.piannow = number;
    OpenPianToZhangjie();
}

void Storyline::OpenPianToZhangjie() {
    // piannow must lie between 1 and the number of volumes, because the index is used below
    // without a check. The markers and Huangjin pass such numbers.
    const int index = game_.state.piannow - 1;
    zhuxianMain.Hide();
    chapters_.Show();
    chapters_.SetTitle(Volumes()[index].name);
    for (StageRoad* road : zhangjies) road->SetShown(road == zhangjies[index]);
    UpdateZhangjie();
}

void Storyline::UpdateZhangjie() {
    const core::KWManager& state = game_.state;
    StageRoad* road = ElementOr(zhangjies, state.piannow - 1);
    if (!road) return;
    // Only the volume that the player has reached is still partly closed, and a battle may just have ended it.
    const bool reached = state.piannow == state.userziyuan->pianIndex;
    // For a player who has reached chapter 3 of volume 2, volume 2 opens 3 stops and volume 1
    // opens its full 7.
    road->OpenStops(reached ? state.userziyuan->zhangjieIndex : std::ssize(road->Markers()));
    for (StageMarker* chapter : road->Markers()) chapter->SetStars(GetSTarnumByZhangjie(state, chapter->number - 1));
    // The difficulty panel does not redraw itself after an accepted choice; it depends on this
    // call.
    difficulty_.UpdateZhuxianNanduJiangli();
}

void Storyline::Leave() {
    zhuxian.Hide();
    departure_.chuzhengMain.Show();
    departure_.UpdateChuzhengBtns();
}

}  // namespace kw::campaigns
