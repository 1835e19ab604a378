#pragma once

#include <functional>

#include "maps/warchess/rules/zhanqi_action.h"
#include "maps/warchess/rules/zhanqi_map.h"

namespace kw::maps {

/// The server's turn rules, run locally: it takes the client's commands and writes action lists. It computes no fights.
class Zhanqi {
public:
    using Receiver = std::function<void(const std::string& actions)>;

    /// A sample battle: one rider against one charging spearman.
    explicit Zhanqi(Receiver screen);
    /// From the texts that `ZhanqiMap::Generate` and `BuildaZhanqiArmy` read. The screen gets the board at once.
    Zhanqi(std::string_view info, std::string_view armyinfo, Receiver screen);

    /// Applies a whole command, its word included, and plays on until the client must speak again.
    void receiveMsgFromPlayer(std::string_view command);
    /// The actions that have not been sent yet.
    std::string SendMsgToPlayer();

    ZhanqiMap map;

private:
    enum class Status { waitzhanqicaozuo, aiaction };

    void Obey(const Fields& command);
    /// Moves the army, if there is one that may act and the cell is within its move, and so ends its action.
    bool Advance(ZhanqiArmy* army, GridPos to);
    void March(ZhanqiArmy* army, GridPos to);
    void CheckTurnOver();
    /// Lets each computer army that may act take its step, up to the first that asks the client; false when none
    /// could act.
    bool RunComputerArmies();
    bool IsPlayerAllCannotAction() const { return map.FirstAwaitingOrders() == nullptr; }
    /// Begins the player's turn once no computer army may act.
    void CheckAiAlAction();
    void BeginPlayerTurn();
    void AiAction(ZhanqiArmy& army);
    void AddZhanqiAction(ZhanqiAction action) { actionlist.push_back(std::move(action)); }
    void AddWait(const ZhanqiArmy& army);

    Receiver screen_;
    Status status = Status::waitzhanqicaozuo;
    std::vector<ZhanqiAction> actionlist;
    /// The computer army that last asked for an answer.
    ZhanqiArmy* currentarmy = nullptr;
    bool isoverorneedplayer = false;
};

}  // namespace kw::maps
