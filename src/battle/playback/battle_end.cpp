/*
 * Leads out of a finished battle. Reach keeps the final action, stops the playback and schedules
 * Close, which picks the way out: replays first, then by the battle kind's wayBack. Arena results
 * and most replays put up a curtain and wait for a tap, while the other ways switch the screen at
 * once and then tell listeners or the server. Abandon skips Close and goes straight to the
 * curtain. Reset takes back a pending close and hides everything for the next battle.
 */
#include "battle/playback/battle_end.h"

#include "battle/playback/field/field.h"
#include "battle/playback/match.h"
#include "battle/playback/panels/dialogue_manager.h"
#include "battle/playback/playhead.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/map_info.h"
#include "core/shell/battle_port.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/tutorial_port.h"
#include "core/state/kw_manager.h"
#include "ui/widgets.h"

namespace kw::battle {
namespace {

using namespace ui::theme;

constexpr float kClosingDelay = 0.1f;
constexpr std::string_view kTreasureGuide = "藏宝图引导";

ui::Label& AddArenaSide(ui::Node& row, std::string name, std::string_view mark, Colour ink) {
    ui::Column& side = row.Add<ui::Column>().Gap(0);
    side.Add<ui::Label>("", mark, ui::Font{44, true}).Ink(ink).Outlined().Centred();
    return side.Add<ui::Label>(std::move(name), ui::kStrong).Verbatim().OneLine().Centred();
}

/// One of the two names that an `end` action may carry.
std::string NameIn(const core::ZhandouAction& end, int index) {
    // "A_B" gives "A" for 0 and "B" for 1; a missing name comes out empty.
    const Fields names(end.bposanddmgandres, '_');
    return names.Has(index) ? names.Text(index) : "";
}

void Announce(ui::Label& label, const std::string& name, std::string_view deed) {
    label.SetText(name + std::string(deed));
    // Hides the label's wrapper when there is no name, so that the deed never stands there alone.
    label.Parent()->SetShown(!name.empty());
}

bool StandsByTheTreasureMap(const core::KWManager& state) {
    // A missing map counts as being elsewhere. All four numbers must match for the guide to start.
    const core::MapInfo* map = state.currentMap.get();
    return map && state.piannow == 1 && state.zhangjienow == 2 && map->zhujue.x == 3 && map->zhujue.y == 3;
}

}  // namespace

// Each part is added to one built before it, such as verdict_ to curtain_, so the order of the
// members in the class must be kept.
BattleEnd::BattleEnd(core::Game& game, Playhead& playhead, const Field& field, DialogueManager& dialogue,
                     ui::Node& screen)
    : game_(game),
      playhead_(playhead),
      field_(field),
      dialogue_(dialogue),
      screen_(screen),
      curtain_(screen.Add<ui::Pressable>("curtain", [this] { OnTap(); }).Fill().Background(kVeil).OwnPanel()),
      verdict_(
          curtain_.Add<ui::Column>().Width(kPopupWidth).At(ui::Anchor::Centre, 0, -40).Skin("skin/popup").Padding(28)),
      pvpjieguointer(verdict_.Add<ui::Row>("pvpjieguointer").Even()),
      pvpjieguoname1(AddArenaSide(pvpjieguointer, "pvpjieguoname1", "胜", kGoldLight)),
      pvpjieguoname2(AddArenaSide(pvpjieguointer, "pvpjieguoname2", "负", kMuted)),
      winl(verdict_.Add<ui::Column>("wintip").Add<ui::Label>("winl", ui::Font{28, true}).Accent().Verbatim().Centred()),
      taopaol(
          verdict_.Add<ui::Column>("taopaotip").Add<ui::Label>("taopaol", ui::kStrong).Ink(kBad).Verbatim().Centred()) {
    curtain_.RaisedWhenShown();
    // The result rows were already added by the initialisers above, so the heading and the divider
    // need an explicit order to stand over them.
    verdict_.Add<ui::Label>("", "战斗结束", ui::kStrong).Centred().SetOrder(0);
    verdict_.Add<ui::Divider>().SetOrder(1);
    verdict_.Add<ui::Label>("", "点击屏幕继续", ui::kCaption).Muted().Centred();
    Reset();
}

void BattleEnd::Reset() {
    // Without this, a close that is still waiting could end the battle that starts next.
    closing_.Cancel();
    // The two single lines are hidden by their wrappers, which is also what Announce shows again.
    for (ui::Node* node : std::array<ui::Node*, 4>{&curtain_, &pvpjieguointer, winl.Parent(), taopaol.Parent()})
        node->Hide();
}

void BattleEnd::Reach(const core::ZhandouAction& end) {
    // A copy, because Close runs after the delay, when the caller's action may be gone.
    zaa = end;
    playhead_.iszhandouover = true;
    closing_ = screen_.After(kClosingDelay, [this] { Close(); });
}

void BattleEnd::Abandon() {
    playhead_.iszhandouover = true;
    // Borrows the line for a flight: the two halves join into one message, and the first is not
    // empty, so the line shows.
    Announce(taopaol, "战斗数据有误", "，无法继续");
    curtain_.Show();
}

void BattleEnd::Close() {
    // A result that is shown over the field would sit under the story's lines.
    dialogue_.Close();
    // Comes before the switch because a replay must not report a result to the server, whatever
    // its kind.
    if (game_.state.ishuifang) return CloseReplay();
    switch (field_.match.kind->wayBack) {
        case WayBack::Arena: return ShowArenaResult();
        case WayBack::Room: return CloseInRoom();
        case WayBack::Map: return CloseToMap();
        case WayBack::City: return game_.screens.GongdajudianZhandouOver();
        case WayBack::CoOp: game_.screens.XieliZhandouOver(); return game_.channel.SendWhenOpen("xielizhandouover");
        case WayBack::WarChess:
            game_.screens.ZhanqiZhandouOver();
            return game_.channel.SendWhenOpen("zhanqireceivefromplayer", "getmsg");
    }
}

void BattleEnd::CloseReplay() {
    const Match& match = field_.match;
    if (match.Is("pve")) {
        game_.screens.GongdajudianZhandouOver();
        return game_.battle.beastReplayEnded.Emit();
    }
    if (match.Is("zhanqi")) {
        game_.screens.ZhanqiZhandouOver();
        return warChessReplayEnded.Emit();
    }
    if (match.Is("pvpjjc")) return ShowArenaResult();
    // A pvp replay names only the one who fled. For other kinds, each line shows only if its name
    // is there.
    if (!match.Is("pvp")) Announce(winl, NameIn(zaa, 0), "胜利了!");
    Announce(taopaol, NameIn(zaa, 1), "逃跑了!");
    curtain_.Show();
}

void BattleEnd::ShowArenaResult() {
    pvpjieguoname1.SetText(NameIn(zaa, 0));
    pvpjieguoname2.SetText(NameIn(zaa, 1));
    pvpjieguointer.Show();
    curtain_.Show();
}

void BattleEnd::OnTap() {
    // Read before the screen is left, so that it describes the battle just ended. A replay in the
    // arena sends nothing.
    const bool inArena = field_.match.Is("pvpjjc") && !game_.state.ishuifang;
    game_.screens.GongdajudianZhandouOver();
    if (inArena) game_.channel.SendWhenOpen("pvpjjczhandouover");
}

void BattleEnd::CloseInRoom() {
    // Any status but "vic" gives the win to team 2.
    const int team = zaa.status == "vic" ? 1 : 2;
    int winner = 0;
    std::string name;
    for (const Figure* figure : field_.wujiangs) {
        if (figure->zdwj.teamcode != team) continue;
        // Set only when a figure of that team is on the field; otherwise the winner stays 0 and
        // the name empty. With several, the last one's name is kept.
        winner = team;
        name = figure->zdwj.name;
    }
    game_.screens.GongdajudianZhandouOver();
    roomBattleEnded.Emit(name, winner);
}

void BattleEnd::CloseToMap() {
    game_.screens.ZhandouOver();
    // The guide starts only if the player holds no such item and no other guide is on screen,
    // which is asked after the map is back.
    const bool untaught = game_.state.GetDaojuNumByName(kTreasureGuide) == 0 && !game_.screens.yindao.IsShown();
    if (untaught && StandsByTheTreasureMap(game_.state)) game_.tutorial.Start(kTreasureGuide);
    mapBattleEnded.Emit(zaa);
}

}  // namespace kw::battle
