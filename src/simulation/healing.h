#pragma once

#include <string>
#include <string_view>

#include "simulation/unit.h"

namespace kw::simulation {

/// A heal after the healer's critical roll and soul.
struct Heal {
    int amount = 0;
    bool critical = false;
};

Heal RollHeal(Unit& healer, int base);
/// What is left of a heal after the receiver's healing reduction.
int GetHuifu(int amount, const Unit& receiver);
void Huifu(int amount, Unit& receiver);
/// Revives the receiver with that many troops.
void Fuhuo(int amount, Unit& receiver);

/// Rolls, applies and records one heal. Without a name, the record carries that of the healer's passive.
void HuifuAction(Unit& healer, Unit& receiver, int base, std::string_view skname = "");
/// The small self-heal of 智迟, which may spread to one teammate.
void HuifuAoeAction(Unit& unit);

/// "position+amount", as the records of heals, revivals and paid troops list it.
std::string AmountText(const Unit& unit, int amount);
/// Adds one to a list of them, which is joined by '.'.
void ListAmount(std::string& list, const Unit& unit, int amount);

}  // namespace kw::simulation
