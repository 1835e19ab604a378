#pragma once

#include <string_view>

#include "base/signal.h"
#include "core/records/zhandou_action.h"
#include "ui/fwd.h"
#include "ui/job.h"

namespace kw::core {
struct Game;
}  // namespace kw::core

namespace kw::battle {

class DialogueManager;
class Field;
class Playhead;

/// The ways out of the battle screen: the end of each kind of battle, and of its replay.
class BattleEnd {
public:
    BattleEnd(core::Game& game, Playhead& playhead, const Field& field, DialogueManager& dialogue, ui::Node& screen);

    /// Stops the playback, and closes the battle a moment later.
    void Reach(const core::ZhandouAction& end);
    /// Stops a battle that cannot be played; a tap then leads to the city.
    void Abandon();
    void Reset();

    // Each is emitted once the screen that the battle came from shows again.
    Signal<const core::ZhandouAction&> mapBattleEnded;
    /// With the winner's name and his side: 1, 2, or 0 for nobody.
    Signal<std::string_view, int> roomBattleEnded;
    Signal<> warChessReplayEnded;

private:
    void Close();
    void CloseReplay();
    void CloseToMap();
    void CloseInRoom();
    void ShowArenaResult();
    void OnTap();

    core::Game& game_;
    Playhead& playhead_;
    const Field& field_;
    DialogueManager& dialogue_;
    ui::Node& screen_;
    /// Takes the tap that leaves a finished battle.
    ui::Pressable& curtain_;
    ui::Column& verdict_;
    ui::Row& pvpjieguointer;
    ui::Label& pvpjieguoname1;
    ui::Label& pvpjieguoname2;
    ui::Label& winl;
    ui::Label& taopaol;
    core::ZhandouAction zaa;
    ui::Job closing_;
};

}  // namespace kw::battle
