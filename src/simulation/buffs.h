#pragma once

#include <string_view>

#include "simulation/unit.h"

// The ways in which buffs are given and taken. `chance` is a percentage before hit and resistance.
namespace kw::simulation {

// Controls: stun, taunt, sleep and confusion. Each gives whether it landed.
bool Xuanyun(Unit& applier, int chance, Unit& target, int turns);
bool Chaofeng(Unit& applier, int chance, Unit& target);
bool Shuimian(Unit& applier, int chance, Unit& target);
bool Hunluan(Unit& applier, int chance, Unit& target);

// Debuffs that can be resisted. Each gives whether it landed.
bool DeCrt(Unit& applier, int chance, int value, int turns, Unit& target);
bool Derest(Unit& applier, int chance, int value, Unit& target);
bool DeSpd(Unit& applier, int chance, int value, int turns, Unit& target);
bool DeStr(Unit& applier, int chance, int value, Unit& target);

// Buffs that always land and replace their like.
void DeDef(Unit& applier, int value, int turns, Unit& target);
void AdCrt(Unit& applier, int value, int turns, Unit& target);
void AdCrtd(Unit& applier, int value, int turns, Unit& target);
void AdStr(Unit& applier, int value, int turns, Unit& target);
void AdHuchi(Unit& applier, int value, int turns, Unit& target);
void DeHuchiSpd(Unit& applier, int value, int turns, Unit& target);
void Jiangji(Unit& applier, int value, int turns, Unit& target);
void AdZhengjun(int value, int turns, Unit& target);

// Shields.
void Dun(Unit& applier, int percent, Unit& target);
void DizangDun(Unit& applier, Unit& target);
void AdBawang(Unit& unit, int value);
/// The unit's first shield, or null.
Buff* GetDun(Unit& unit);

// Buffs that a unit gives itself.
void AdWeizhenDef(Unit& unit, int value);
void AdLinweiSpd(Unit& unit, int value);
/// Whether a lasting buff that follows the wounds must be given anew to have that value.
bool IsStale(const Unit& unit, std::string_view type, int value);
void AdGuixin(Unit& unit, int turns);
void AdYongguan(Unit& unit);
void AdYZYY(Unit& unit, int value);
/// At the start of a turn, attack and critical chance; otherwise the guard that blocks one control.
void AdShipo(Unit& unit, int value, bool atTurnStart);

// Stacks, each kind up to its cap.
void AdZuiwo(Unit& unit, int count, int value);
void AdYuxi(Unit& unit, int count, int value);
void AdDangkou(Unit& unit, int count, int value);
void AdShuangji(Unit& unit, int count, int value);
void AdZaiqi(Unit& unit, int count, int value);
void AdBugan(Unit& unit, int count, int value);
void AdNuqi(Unit& unit, int count, int value);
void AdDanqi(Unit& unit, int count, int turns);
void NuqiClear(Unit& unit);

// For the applier's whole side.
void AdStr(Unit& applier, int value, int turns);
void AdYuanjun(Unit& applier, int value, int turns);
void AdTongxin(Unit& applier, int value);
void DeTongxin(Unit& unit);
void Latiao(Unit& applier);
/// Moves the bodyguard's protection to the more wounded half of its teammates.
void AdJiuzhu(Unit& bodyguard);

bool IsHasUpBuff(const Unit& unit);
/// Dispels a teammate's debuffs or an enemy's up-buffs, one for each attempt that succeeds.
void Qusan(Unit& applier, int chance, int attempts, Unit& target);
/// Breaks an enemy's up-buffs and gives how many.
int Pochu(Unit& applier, int attempts, Unit& target);

}  // namespace kw::simulation
