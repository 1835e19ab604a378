#pragma once

#include "sandbox/handlers.h"
#include "sandbox/war_chess/board.h"

namespace kw::sandbox::war_chess {

/// Answers one command of a war-chess battle, which it keeps in the account between commands. It trusts every move,
/// and every blow takes a fixed share.
class Referee {
public:
    /// Starts a battle from the arguments of its launch.
    static void Enter(Call& call);
    /// An order of the player, or an answer for a computer army.
    static void Obey(Call& call);

private:
    explicit Referee(Call& call);

    std::string& Kept(const std::string& key) { return call_.account.scratch["war_chess_" + key]; }
    void Emit(std::string_view type, std::string_view content = "", int id = 1);
    void Reply();

    void Carry(const Command& order);
    void Halt(Army& army, int x, int y);
    void Fight(Army& attacker, Army& defender);
    /// Whether the attack is played out as a full battle, which the player wins.
    bool IsDuel(const Army& defender) const;
    void BeginDuel(const Army& attacker, Army& defender);
    void ClearTheFallen(std::initializer_list<const Army*> fighters);
    void Rewind(int turn);
    /// Plays on until the client must speak.
    void GoOn();
    void BeginTurn();
    void OfferRewinds();
    void Win();

    Call& call_;
    Board board_;
    std::vector<std::string> actions_;
    /// `side_` is whose turn it is, and `asked_` the computer army whose answer is due.
    int turn_ = 0, rewinds_ = 3, side_ = Army::kOwn, asked_ = 0;
};

}  // namespace kw::sandbox::war_chess
