/*
 * Works out heals and revivals and puts them in the battle's record. RollHeal gives the healer's
 * side of the amount, GetHuifu takes off the receiver's reduction and Huifu changes the troops;
 * the two actions chain these steps and then record the result.
 */
#include "simulation/healing.h"

#include <fmt/format.h>

#include "simulation/battlefield.h"

namespace kw::simulation {

// The bonuses multiply in this order, in whole numbers: a base of 1000 with a GetCrd of 150
// becomes 1500, and the soul makes it 1800.
Heal RollHeal(Unit& healer, int base) {
    Heal heal{base, healer.field.Roll(healer.GetCrt())};
    if (heal.critical) heal.amount = heal.amount * healer.GetCrd() / 100;
    if (healer.HasSoul("神农")) heal.amount = heal.amount * 12 / 10;
    return heal;
}

int GetHuifu(int amount, const Unit& receiver) {
    const Buff* reduction = receiver.GetBuffByType("derest");
    return reduction ? (100 - reduction->str) * amount / 100 : amount;
}

void Huifu(int amount, Unit& receiver) { receiver.ChangeHp(amount); }

void Fuhuo(int amount, Unit& receiver) {
    receiver.status = "normal";
    Huifu(amount, receiver);
}

void HuifuAction(Unit& healer, Unit& receiver, int base, std::string_view skname) {
    const int amount = GetHuifu(RollHeal(healer, base).amount, receiver);
    Huifu(amount, receiver);
    if (skname.empty()) skname = healer.skill2.skillname;
    healer.field.Record("huifudanti", healer, skname, AmountText(receiver, amount));
}

void HuifuAoeAction(Unit& unit) {
    Battlefield& field = unit.field;
    const int amount = GetHuifu(RollHeal(unit, unit.hpmaxnow * 3 / 100).amount, unit);
    Huifu(amount, unit);
    std::string effects = AmountText(unit, amount);
    if (Unit* ally = field.Roll(30) ? field.Pick(field.OtherLivingTeamMates(unit)) : nullptr) {
        // The ally gets the amount already worked out for the unit, with no second roll.
        Huifu(amount, *ally);
        ListAmount(effects, *ally, amount);
    }
    field.Record("huifuaoe", unit, unit.skill2.skillname, std::move(effects));
}

std::string AmountText(const Unit& unit, int amount) { return fmt::format("{}+{}", unit.poscode, amount); }

void ListAmount(std::string& list, const Unit& unit, int amount) {
    if (!list.empty()) list += '.';
    list += AmountText(unit, amount);
}

}  // namespace kw::simulation
