#include <cmath>

#include "base/lookup.h"
#include "base/numbers.h"
#include "base/text.h"
#include "sandbox/handlers.h"

namespace kw::sandbox::conquest {
namespace {

constexpr int kSide = 100, kHomeX = 48, kHomeY = 52;

struct Land {
    std::string_view name, type, resource;
    int level = 0;
};

struct Fortress {
    int x, y;
    std::string_view name;
};

constexpr Fortress kFortresses[] = {{50, 49, "洛阳"}, {64, 44, "虎牢关"}, {22, 40, "函谷关"}, {78, 72, "许昌"}};
constexpr Land kTerritories[] = {
    {"铜矿", "普通领地", "铜"}, {"银矿", "普通领地", "银"}, {"农庄", "普通领地", "粮"}, {"林场", "普通领地", "木"}};

std::uint32_t Roll(int x, int y) { return Fnv1a(fmt::format("{}/{}.", x, y)) >> 8; }
bool IsNear(int x, int y, int toX, int toY) { return std::abs(x - toX) + std::abs(y - toY) <= 1; }

Land LandAt(int x, int y) {
    for (const Fortress& fortress : kFortresses) {
        if (fortress.x == x && fortress.y == y) return {fortress.name, "大型城关", "银", 10};
    }
    if (x == kHomeX && y == kHomeY) return {"铜矿", "普通领地", "铜", 6};
    if (std::abs(y - 47 - 6 * std::sin((x - 48) / 7.0)) < 0.8) return {"黄河", "特殊地形", "", 1};
    if (std::sin(x / 5.0) * std::cos(y / 4.0) > 0.85) return {"山脉", "特殊地形", "", 1};
    const std::uint32_t roll = Roll(x, y);
    if (roll % 5 < 2) return {"空地", "普通领地", "", 1};
    Land land = kTerritories[roll / 5 % std::size(kTerritories)];
    land.level = 1 + roll / 20 % 10;
    return land;
}

std::string GivenUpKey(int x, int y) { return fmt::format("conquest given up {},{}", x, y); }

std::string OwnerAt(const Call& call, int x, int y) {
    if (IsNear(x, y, kHomeX, kHomeY)) {
        return call.account.scratch.contains(GivenUpKey(x, y)) ? "" : call.Text("general:主角.name");
    }
    if (LandAt(x, y).type == "特殊地形") return "";
    return IsNear(x, y, 50, 55) || Roll(x / 3, y / 3) % 23 == 0 ? "江东小霸王" : "";
}

std::string NodeAt(const Call& call, int x, int y) {
    const Land land = LandAt(x, y);
    const bool home = x == kHomeX && y == kHomeY, besieged = land.type == "大型城关";
    return fmt::format("{},{},{},{},{},{},{},{},枪符,{},{:d},{},{:d},{:d}", x, y, land.level, land.name, land.type,
                       OwnerAt(call, x, y), land.resource, land.level * 120, call.now + 300, home || besieged,
                       land.level * 4, !home, besieged);
}

std::string IntelAt(const Call& call, int firstArgument) {
    if (call.command.Argument(firstArgument).empty()) return "";
    return NodeAt(call, call.command.Number(firstArgument), call.command.Number(firstArgument + 1)) + "|" +
           call.Text("conquest_garrison");
}

std::string WholeMap(const Call& call) {
    std::string text = fmt::format("4380|{},{}", kHomeX, kHomeY);
    for (int index = 0; index < kSide * kSide; ++index) text += "|" + NodeAt(call, index % kSide, index / kSide);
    return text;
}

std::string Holdings(const Call& call) {
    const std::string lord = call.Text("general:主角.name");
    std::vector<std::string> holdings;
    for (int index = 0; index < kSide * kSide; ++index) {
        const int x = index % kSide, y = index / kSide;
        const std::string owner = OwnerAt(call, x, y);
        if (owner.empty()) continue;
        holdings.push_back(fmt::format("{}_{}_{}", x, y,
                                       LandAt(x, y).name == "空地" ? "k"
                                       : owner == lord             ? "s"
                                                                   : "o"));
    }
    return Join(holdings, "|");
}

/// Changes one of the numbers in the status, unless that would take it below 0.
bool Change(Call& call, const std::string& counter, int by) {
    const int changed = ParseInt(call.Text("conquest_" + counter)) + by;
    if (changed >= 0) call.account.texts["conquest_" + counter] = std::to_string(changed);
    return changed >= 0;
}

std::string Status(const Call& call) { return call.Text("conquest_status"); }

/// The node of the first two arguments as a map update, with the status.
void SendNode(Call& call) {
    call.reply.Pstr("0|0,0|" + NodeAt(call, call.command.Number(0), call.command.Number(1))).Pstr(2, Status(call));
}

void RegisterMap(Handlers& handlers) {
    handlers.On("entershangluo", [](Call& call) { call.reply.Pstr(WholeMap(call)).Pstr(2, Status(call)); });
    handlers.On("opensmap", [](Call& call) { call.reply.Pstr(Holdings(call)); });
    handlers.On("getshangluonodeqingbao", [](Call& call) { call.reply.Pstr(IntelAt(call, 0)); });
    handlers.On("updateshangluo", [](Call& call) {
        SendNode(call);
        call.reply.Pstr(3, IntelAt(call, 2));
    });
    handlers.On("fangqishangluonode", [](Call& call) {
        call.account.scratch[GivenUpKey(call.command.Number(0), call.command.Number(1))] = "1";
        SendNode(call);
    });
    handlers.On("shangluozhengshou", [](Call& call) {
        Change(call, "copper", 720);
        SendNode(call);
        call.reply.Pstr(4, "征收获得铜x720");
    });
    handlers.On("tuntian", [](Call& call) {
        const bool farmed = Change(call, "farming", -1) && Change(call, "copper", 3000);
        SendNode(call);
        call.reply.Pstr(3, IntelAt(call, 0)).Pstr(4, farmed ? "屯田获得铜x3000" : "屯田次数不足");
    });
}

void RegisterEconomy(Handlers& handlers) {
    handlers.On("shangluotansuo", [](Call& call) {
        const bool advanced = call.command.Argument(0) == "高级探索";
        if (!Change(call, advanced ? "advanced" : "explorations", -1)) return;
        const std::string find = advanced ? "玄铁" : "精铁";
        call.account.AddItem(find, 1);
        call.SendBlocks("userdaoju");
        call.reply.Pstr(find).Pstr(2, Status(call));
    });
    handlers.On("shangluozhengshui", [](Call& call) {
        const bool taxed = Change(call, "taxes", -1) && Change(call, "silver", 5000);
        call.reply.Pstr(taxed ? "征税获得银x5000" : "征税次数不足").Pstr(2, Status(call));
    });
    handlers.On("shangluobuy", [](Call& call) {
        Change(call, "gold", -120);
        call.reply.Pstr(Status(call));
    });
    for (const auto& [word, counter] : {std::pair{"shangluozhengbing", "recruiting"}, {"shangluorest", "resting"}}) {
        for (const bool start : {true, false}) {
            handlers.On(word + std::string(start ? "" : "cancel"), [counter, start](Call& call) {
                Change(call, counter, start ? 1 : -1);
                call.reply.Pstr(Status(call));
            });
        }
    }
}

void RegisterLevels(Handlers& handlers) {
    for (const auto& [word, list] :
         {std::pair{"shangluoxunlianlvup", "conquest_status"}, {"shangluokejilvup", "conquest_technology"}}) {
        handlers.On(word, [list](Call& call) {
            const std::string name = call.command.Argument(0);
            if (!IsOneOf(name, "突袭", "屯垦", "兵甲", "仓廪") || call.Text("conquest_" + name) == "2") return;
            Change(call, name, 1);
            call.reply.Pstr(call.Text(list));
        });
    }
    for (const auto& [word, metal] : {std::pair{"juanxiantong", "copper"}, {"juanxianyin", "silver"}}) {
        handlers.On(word, [metal](Call& call) {
            if (!Change(call, metal, -TryParseInt(call.command.Argument(0)).value_or(0))) return;
            call.reply.Pstr(Status(call)).Pstr(2, call.Text("conquest_technology"));
        });
    }
}

}  // namespace

void Register(Handlers& handlers) {
    RegisterMap(handlers);
    RegisterEconomy(handlers);
    RegisterLevels(handlers);
}

}  // namespace kw::sandbox::conquest
