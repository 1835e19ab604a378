#pragma once

#include <deque>

#include "maps/warchess/board/board_banners.h"
#include "maps/warchess/board/board_dialogue.h"
#include "maps/warchess/board/board_hud.h"
#include "maps/warchess/board/board_view.h"
#include "maps/warchess/board/fight_result_panel.h"
#include "maps/warchess/board/player_turn.h"
#include "maps/warchess/board/rewind_panel.h"

namespace kw::core {
struct Reply;
}

namespace kw::maps {

class BoardSettings;
struct HeroStories;

/// The war-chess screen. The server runs the battle and sends it as a list of actions, which this plays one at a time.
class ZhanqiMapManager {
public:
    ZhanqiMapManager(core::Game& game, HeroStories& stories);

    /// Shows the board, and starts afresh with these actions.
    void OpenZhanqi(std::string_view actions);
    /// Queues a '$' list of actions.
    void GetActionList(std::string_view actions);
    /// Nothing is queued, and nothing holds the queue.
    bool IsIdle() const { return actionlist.empty() && !state.isParsing; }

    /// The server has ended the battle.
    Signal<> quit;

    // From back to front.
    BoardState state;
    ui::Panel& screen;
    BoardTitleBar title;
    BoardView view;
    BoardDesk desk;
    /// Takes every press while actions play.
    ui::Panel& zhedangg;
    BoardBanners banners;
    BoardDialogue dialogue;
    PlayerTurn player;
    FightResultPanel fightResult;
    RewindPanel rewind;
    BoardSettings& settings;

private:
    using Handler = void (ZhanqiMapManager::*)(const ZhanqiAction&);

    // The queue.
    void OnOrderReply(const core::Reply& reply);
    /// Takes the hero stories that came with a reply.
    void UpdateStories(std::string_view volumes);
    void ZhanqiActionParse();
    void Rest();
    void Play(const ZhanqiAction& action);
    void ShowOwnButtons(bool shown);
    void StartTutorialIfDue();

    // What holds the queue.
    ui::Action Hold();
    void Waittime(float seconds);
    void CenterShow(std::string_view text);
    void UpdateTurn(int turn, int turnmax);
    void SetTurn(TurnStatus status);

    // The actions. The queue goes on unless one holds it. Each reads its content before it changes anything.
    void InitMap(const ZhanqiAction& action);
    void UpdateNode(const ZhanqiAction& action);
    void LookAtNode(const ZhanqiAction& action);
    void Centre(const ZhanqiAction& action);
    void ChangeTurn(const ZhanqiAction& action);
    void NewTurn(const ZhanqiAction& action);
    void UpdateRewinds(const ZhanqiAction& action);
    void TimeLeap(const ZhanqiAction& action);
    void FindNextSelf(const ZhanqiAction& action);
    void AddArmy(const ZhanqiAction& action);
    void UpdateArmies(const ZhanqiAction& action);
    void Move(const ZhanqiAction& action);
    void Wait(const ZhanqiAction& action);
    void Guard(const ZhanqiAction& action);
    void GuardBack(const ZhanqiAction& action);
    void Clash(const ZhanqiAction& action);
    void Die(const ZhanqiAction& action);
    void Recover(const ZhanqiAction& action);
    void UnderAttack(const ZhanqiAction& action);
    void ShowFight(const ZhanqiAction& action);
    void Talk(const ZhanqiAction& action);
    void Tip(const ZhanqiAction& action);
    void ShowConditions(const ZhanqiAction& action);
    void ShowAchievement(const ZhanqiAction& action);
    void ShowStars(const ZhanqiAction& action);
    void Victory(const ZhanqiAction& action);
    void Defeat(const ZhanqiAction& action);
    void UpdateProgress(const ZhanqiAction& action);
    void ShowRewards(const ZhanqiAction& action);
    void Quit(const ZhanqiAction& action);
    void QueueQuit() { actionlist.emplace_back("quitzhanqi", ""); }
    ZhanqiArmyManager& Token(int idcode) const { return *state.zhanqimap->Army(idcode).manager; }

    core::Game& game_;
    HeroStories& stories_;
    std::deque<ZhanqiAction> actionlist;
    ui::Job waiting_;
};

}  // namespace kw::maps
