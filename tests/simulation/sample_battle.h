#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "platform/random.h"
#include "simulation/stock_unit.h"
#include "simulation/zhandou.h"

// A ready battle for tests and benchmarks; link kw_simulation.
namespace kw::simulation {

/// A host that keeps what it is handed.
struct RecordingHost final : BattleHost {
    std::string Zhandoutype() const override { return "pve"; }
    void Play(std::vector<core::ZhandouAction>& zdactionList, bool manual) override {
        std::ranges::move(zdactionList, std::back_inserter(played));
        zdactionList.clear();
        isCanExcute = manual;
    }
    core::MapInfo* CurrentMap() override { return map; }
    void SetZhandouoverpa(const std::string& text) override { dialogues.push_back(text); }
    void ShowMapAlarm(const std::string& line) override { alarms.push_back(line); }

    core::MapInfo* map = nullptr;
    std::vector<core::ZhandouAction> played;
    bool isCanExcute = false;
    std::vector<std::string> dialogues;
    std::vector<std::string> alarms;
};

/// The engine's start text for these units, against host 7 of an exploration map.
inline std::string StartText(const std::vector<core::ZhandouWujiang>& units) {
    std::string text = "tansuo_7";
    for (const core::ZhandouWujiang& unit : units) text += '_' + unit.ZdwjToString();
    return text;
}

/// Five generals of 蜀 at positions 1 to 5 against five of 魏 at 6 to 10.
inline std::vector<core::ZhandouWujiang> FiveAgainstFive() {
    constexpr const char* kGenerals[][5] = {
        {"刘备", "剑", "神农", "仁德+beidong+fubing+0+2++0", "援军+huifu+aoe+2+80++0"},
        {"关羽", "骑", "青龙", "武圣+beidong+dedef+0+20++0", "怒!斩杀+dantidmg+3duan+2+110++0"},
        {"张飞", "枪", "玄武", "咆哮+beidong+xuanyun+0+20++0", "虎痴+chaofeng+huchi+2+30++0"},
        {"赵云", "枪", "应龙", "浑身是胆+beidong++0+0++0", "枪出如龙+dantidmg+2duan50+2+90++0"},
        {"诸葛亮", "策", "女娲", "识破+beidong++0+20++0", "火计+aoedmg+3duan+3+35++0"},
        {"曹操", "剑", "幼麟", "奸雄+beidong++0+30++0", "天下归心+buff+guixin+3+2++0"},
        {"张辽", "骑", "破军", "将计+beidong+jiangji+0+0++0", "威震合肥+aoedmg+1duan+3+70++0"},
        {"典韦", "枪", "伏羲", "救主+beidong++0+0++0", "恶来+aoedmg+3duan+3+60++0"},
        {"夏侯惇", "骑", "贪狼", "不甘+beidong+bugan+0+0++0", "破甲+dantidmg+2duan+2+90++0"},
        {"郭嘉", "策", "祝融", "天妒+beidong+tiandu+0+0++0", "振奋+buff+zhenfen+2+20++0"},
    };
    std::vector<core::ZhandouWujiang> units;
    for (const auto& [name, pro, soul, passive, skill] : kGenerals) {
        const int position = static_cast<int>(units.size()) + 1;
        units.push_back(StockUnit(position <= 5 ? 1 : 10, position, name, soul, "", passive, skill));
        units.back().pro = pro;
    }
    return units;
}

/// The due unit's third skill, aimed by the skill itself; it becomes a normal attack when the points are lacking.
inline std::string UsualChoice(const Unit& due) { return fmt::format("{}+{}+0", due.poscode, due.skill3.skillname); }

/// Every record of that battle, from "gamestart" to "end".
inline std::vector<core::ZhandouAction> SimulateToTheEnd(std::string_view startText, std::uint64_t seed) {
    platform::SeededRandom random(seed);
    RecordingHost host;
    Zhandou battle(startText, random, host);
    while (const Unit* due = battle.DueUnit()) battle.SendExcute(UsualChoice(*due));
    return std::move(host.played);
}

}  // namespace kw::simulation
