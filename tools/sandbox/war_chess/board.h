#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sandbox/account.h"

namespace kw::sandbox::war_chess {

struct Man {
    std::string name, icon, profession;
    int power = 0, troops = 0;

    std::string Text(int strength) const;
};

/// A squad of three men, who share one strength.
struct Army {
    static constexpr int kOwn = 1, kAlly = 2, kEnemy = 10;

    int id = 0, x = 0, y = 0, side = kOwn;
    /// In percent; at 0 it has left the board.
    int strength = 100;
    bool acted = false;
    /// What the client is asked on a computer army's turn.
    std::string request;
    std::vector<Man> men;

    bool Waits() const { return strength > 0 && !acted; }
    std::string MenText() const;
    std::string Text() const;
};

/// A board of data/maps/war_chess.txt, with the player's squads on it.
struct Board {
    /// From the arguments of the launch: the chapter, then a general's id or nothing for each slot.
    Board(std::string_view launch, const Account& account);

    bool IsHeroStory() const { return target.find('_') != target.npos; }
    const std::string& Entry(std::string_view name) const;
    const std::string& Terrain(int x, int y) const { return rows.at(rows.size() - 1 - y).at(x); }
    Army& ById(int armyId);
    /// The armies of that side that are on the board, or that have fallen.
    int Standing(int side) const;
    int Fallen(int side) const;

    std::string Text() const;
    std::string ArmiesText() const;
    /// All that a battle changes.
    std::string Save() const;
    void Load(std::string_view saved);

    /// A main-line chapter, or "volume_chapter".
    std::string target;
    int id = 0;
    std::vector<std::vector<std::string>> rows;
    std::vector<Army> armies;

private:
    void AddSquads(std::string_view launch, const Account& account);
    void AddComputerArmies();
};

}  // namespace kw::sandbox::war_chess
