#pragma once

#include "battle/playback/battle_end.h"
#include "battle/playback/field/field.h"
#include "battle/playback/hud.h"
#include "battle/playback/match.h"
#include "battle/playback/panels/announcements.h"
#include "battle/playback/panels/bagua_reward.h"
#include "battle/playback/panels/boss_panel.h"
#include "battle/playback/panels/damage_ranking.h"
#include "battle/playback/panels/dialogue_manager.h"
#include "battle/playback/panels/duel_cards.h"
#include "battle/playback/panels/enemy_info_desc_manager.h"
#include "battle/playback/panels/timed_choice.h"
#include "battle/playback/panels/zhanyishijian_manager.h"
#include "battle/playback/playhead.h"
#include "battle/playback/turn/player_turn.h"
#include "battle/playback/turn/turn_exchange.h"

namespace kw::battle {

/// The battle (zhandou) screen. It opens when `screens.zhandou` is shown, and plays one action a frame at most.
/// Its parts are declared from the back of the screen to the front.
class ZhandouManager {
public:
    explicit ZhandouManager(core::Game& game);

    core::Game& game;
    Match match;
    Playhead playhead;
    ui::Panel& ground;
    Hud hud;
    Field field;
    BossPanel boss;
    DamageRanking ranking;
    PlayerTurn turn;
    TurnExchange exchange;
    DuelCards duel;
    DialogueManager dialogue;
    Announcements announcements;
    EnemyInfoDescManager intelligence;
    TimedChoice choice;
    BaguaReward bagua;
    ZhanyishijianManager event;
    BattleEnd end;

    /// A story battle that the player has not yet won, and so is told.
    bool iszhanyidia = false;

private:
    void Open();
    void Init(std::string_view startText);
    void Close();
    void Update(float seconds);
    void ParseActionList();
};

}  // namespace kw::battle
