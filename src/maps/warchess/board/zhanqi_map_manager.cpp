/*
 * Plays the server's battle as a queue of actions, taking at most one per frame. Replies are split
 * at '$' and appended to the queue. The frame callback takes the front action only while
 * state.isParsing is false; an action that needs time sets that flag through Hold, and the
 * callback that Hold returns clears it. Once the queue runs dry, Rest lifts the press blocker or
 * moves on to the full battle.
 */
#include "maps/warchess/board/zhanqi_map_manager.h"

#include "base/log.h"
#include "base/lookup.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/tutorial_port.h"
#include "core/state/kw_manager.h"
#include "maps/warchess/board/board_settings.h"
#include "maps/warchess/chapters/hero_story.h"
#include "ui/widgets.h"

namespace kw::maps {
namespace {

/// The reply to an order that leads to a full battle.
constexpr int kBattleStatus = 1;

/// The main-line boards that teach, with the army that each lesson moves.
struct Lesson {
    // `map` is matched against the open board's id, and `army` is an idcode on that board.
    int map, army;
    std::string_view name;
};
constexpr Lesson kLessons[] = {
    {1, 1, "战旗战斗引导一"}, {3, 3, "战旗战斗引导二"}, {4, 3, "战旗战斗引导三"}, {5, 4, "战旗战斗引导四"}};

}  // namespace

ZhanqiMapManager::ZhanqiMapManager(core::Game& game, HeroStories& stories)
    : screen(game.screens.zhanqi.Add<ui::Panel>("ZhanqiMapManager").AsColumn(0).Background(ui::theme::kInk).Opaque()),
      title(screen),
      view(screen, state),
      desk(screen),
      zhedangg(screen.Add<ui::Panel>("zhedangg").Blocking().Hidden()),
      banners(screen, game.scene),
      dialogue(screen, game, state),
      player(screen, game, state, view, desk),
      fightResult(screen, game, state),
      rewind(screen, game, title.huisunum),
      settings(screen.Add<BoardSettings>(game, stories)),
      game_(game),
      stories_(stories) {
    for (ui::RoundButton* button : {&title.settings, &title.wayOut})
        button->OnTap([this] { settings.OnClickZhanqiShezhi(); });
    title.rewind.OnTap([this] { rewind.OpenHuisu(); });
    rewind.gaveUp.Connect([this] { QueueQuit(); });
    view.scrollEnded.Connect([this] { StartTutorialIfDue(); });
    screen.EachFrame([this](float) { ZhanqiActionParse(); });

    // A reply without text opens nothing and leaves the present screen as it is.
    game.channel.OnReply("enterzhanqimap", [this](const core::Reply& reply) {
        if (!reply.pstr.empty()) OpenZhanqi(reply.pstr);
    });
    game.channel.OnReply(kOrderWord, [this](const core::Reply& reply) { OnOrderReply(reply); });
}

void ZhanqiMapManager::OpenZhanqi(std::string_view actions) {
    game_.screens.chuzhan.Hide();
    game_.screens.kwgame.Hide();
    game_.screens.zhanqi.Show();

    // Nothing of a battle that was left midway may carry over.
    actionlist.clear();
    // A wait still running would release the queue in the middle of the new battle's actions.
    waiting_.Cancel();
    view.StopScrolling();
    banners.Reset();
    dialogue.Reset();
    rewind.Reset();
    fightResult.CloseHuifangInter();
    player.OrderAccepted();
    desk.HideDetails();
    desk.ShowAim("", "");
    settings.ShowConditions({});
    title.side.SetText("两军对垒");
    title.turnl.SetText("");
    ShowOwnButtons(false);
    state.turnstatus = TurnStatus::selfturn;
    // If this stayed set, Rest would switch to the full battle as soon as the new list had played.
    game_.state.isdelayzd = false;
    GetActionList(actions);
}

// Each entry is read in its own Attempt, so one that cannot be read is dropped and those after it
// are still queued.
void ZhanqiMapManager::GetActionList(std::string_view actions) {
    for (const std::string& text : SplitNonEmpty(actions, '$')) {
        LogDebug("{}", text);
        Attempt("reading a war-chess action", [&] { actionlist.emplace_back(text); });
    }
}

// The status decides what the fields mean. With 1, pstr and pstr2 describe the full battle, and
// pstr3 holds actions to play before it; if pstr3 is empty the battle opens at once. With another
// status, pstr is the action list and pstr2 the hero stories.
void ZhanqiMapManager::OnOrderReply(const core::Reply& reply) {
    if (reply.pstr.empty()) return;
    if (reply.actionstatus != kBattleStatus) {
        if (!reply.pstr2.empty()) Attempt("reading the hero stories", [&] { UpdateStories(reply.pstr2); });
        return GetActionList(reply.pstr);
    }
    player.OrderAccepted();
    if (reply.pstr3.empty()) {
        game_.screens.zhanqi.Hide();
        return game_.screens.OpenZhandou(reply.pstr, reply.pstr2);
    }
    game_.screens.DelayOpenZhandou(reply.pstr, reply.pstr2);
    GetActionList(reply.pstr3);
    // Rest reads this only when the queue is empty, so the actions of pstr3 play out before the
    // battle shows.
    game_.state.isdelayzd = true;
}

void ZhanqiMapManager::UpdateStories(std::string_view volumes) {
    LogDebug("{}", volumes);
    stories_.UpdateZhanqipian(volumes);
    // A trace of the first hero story's second chapter, which the server may not have sent.
    if (const auto chapter = stories_.GetZhanqiYXZZhang(1, 2)) LogDebug("xingji:{}", chapter->Stars());
}

void ZhanqiMapManager::ZhanqiActionParse() {
    if (state.isParsing) return;
    if (actionlist.empty()) return Rest();
    zhedangg.Show();
    title.wayOut.Hide();
    // The action leaves the queue before it plays, so a failed one is not tried again.
    const ZhanqiAction currentaction = std::move(actionlist.front());
    actionlist.pop_front();
    LogDebug("{} {}", actionlist.size() + 1, currentaction.type);
    LogDebug("{}", currentaction.content);
    // An action may fail after it has taken a hold; without this reset the queue would then stop
    // for good.
    if (!Attempt("a war-chess action", [&] { Play(currentaction); })) state.isParsing = false;
}

// Runs on each frame that finds the queue empty and unheld. The exchange clears the flag as it
// reads it, so the switch to the battle happens once. While an order is being sent, the way out
// stays as it is.
void ZhanqiMapManager::Rest() {
    zhedangg.Hide();
    if (std::exchange(game_.state.isdelayzd, false)) {
        game_.screens.zhanqi.Hide();
        game_.screens.zhandou.Show();
    } else if (!game_.channel.isSending) {
        // Even when the server falls silent in the enemy's turn, the player can retreat.
        title.wayOut.SetShown(!title.uibtns.IsSwitchedOn());
    }
}

// The way out is hidden in both cases; Rest brings it back once the queue is idle and the player's
// own buttons are off.
void ZhanqiMapManager::ShowOwnButtons(bool shown) {
    title.wayOut.Hide();
    title.uibtns.SetShown(shown);
    desk.turnOver.SetShown(shown);
}

// Runs when scrolling ends. On map 3, for example, the second lesson starts only in turn 1 of a
// "zhuxian" board, after the own-turn banner, and if army 3 is there and can still act.
void ZhanqiMapManager::StartTutorialIfDue() {
    const Lesson* lesson = FindRow(kLessons, &Lesson::map, state.zhanqimap->id);
    if (!lesson || !banners.LastSaidOwnTurn() || game_.state.zhanqitype != "zhuxian" || state.turn != 1) return;
    const ZhanqiArmy* pupil = state.zhanqimap->GetArmyByIdcode(lesson->army);
    if (pupil && pupil->iscanaction && !game_.screens.yindao.IsShown()) game_.tutorial.Start(lesson->name);
}

// Stops the queue at once and returns the release. Whoever takes the release must see that it gets
// called, or no further action plays.
ui::Action ZhanqiMapManager::Hold() {
    state.isParsing = true;
    return [this] { state.isParsing = false; };
}

// An earlier timer is cancelled first, since it would free the queue before the new wait is over.
void ZhanqiMapManager::Waittime(float seconds) {
    waiting_.Cancel();
    waiting_ = screen.After(seconds, Hold());
}

void ZhanqiMapManager::CenterShow(std::string_view text) {
    banners.CenterShow(text, [this, resume = Hold()] {
        // Releasing comes first, so with an empty queue IsIdle is already true when SelectNext
        // runs.
        resume();
        if (banners.LastSaidOwnTurn()) player.SelectNext();
    });
}

void ZhanqiMapManager::UpdateTurn(int turn, int turnmax) {
    state.turn = turn;
    state.turnmax = turnmax;
    title.turnl.SetText(fmt::format("回合 {}/{}", turn, turnmax));
    CenterShow(title.turnl.Text());
}

// kSides is indexed by the enum's number, so the two must keep the same order. A friendturn leaves
// the own buttons as the turn before it set them.
void ZhanqiMapManager::SetTurn(TurnStatus status) {
    constexpr std::string_view kSides[] = {BoardBanners::kOwnTurn, BoardBanners::kEnemyTurn, BoardBanners::kAllyTurn};
    state.turnstatus = status;
    title.side.SetText(kSides[static_cast<int>(status)]);
    if (status != TurnStatus::friendturn) ShowOwnButtons(status == TurnStatus::selfturn);
    player.OrderAccepted();
}

}  // namespace kw::maps
