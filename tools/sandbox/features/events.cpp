#include <fmt/format.h>

#include "base/fields.h"
#include "base/text.h"
#include "sandbox/handlers.h"

namespace kw::sandbox::events {
namespace {

constexpr int kChests = 25;
constexpr std::string_view kCommanders[] = {"赵云", "诸葛亮", "关羽"};
constexpr std::string_view kPrizes[] = {"金币x20000", "将印x1", "宝石x30", "粮草x60", "5星将魂x1", "兵符x5"};

int Remembered(Call& call, const std::string& key) { return TryParseInt(call.account.scratch[key]).value_or(0); }

void SendFloor(Call& call) {
    const int opened = Remembered(call, "opened_chests");
    std::vector<std::string> chests;
    for (int chest = 0; chest < kChests; ++chest) {
        chests.push_back(fmt::format("{}_{}_{}", chest, opened >> chest & 1 ? "open" : "close",
                                     kPrizes[chest % std::size(kPrizes)]));
    }
    call.reply.Pstr(fmt::format("{}|每层必藏一份大奖，寻得后可前往下一层|{}|{}", Remembered(call, "treasure_floor") + 1,
                                kCommanders[Remembered(call, "treasure_commander") % std::size(kCommanders)],
                                Join(chests, ",")));
}

}  // namespace

void Register(Handlers& handlers) {
    handlers.On("openhanshibaozang", SendFloor);
    handlers.On("choosehanshibaozang", [](Call& call) {
        const int chest = std::clamp(ParseInt(call.command.Argument(0)), 0, kChests - 1);
        call.account.scratch["opened_chests"] = std::to_string(Remembered(call, "opened_chests") | 1 << chest);
        call.account.AddItem("宝藏钥匙", -1);
        call.SendBlocks("userdaoju");
        SendFloor(call);
    });
    handlers.On("changedajiang", [](Call& call) {
        call.account.scratch["treasure_commander"] = std::to_string(Remembered(call, "treasure_commander") + 1);
        SendFloor(call);
    });
    handlers.On("nextcengbaozang", [](Call& call) {
        call.account.scratch["treasure_floor"] = std::to_string(Remembered(call, "treasure_floor") + 1);
        call.account.scratch.erase("opened_chests");
        SendFloor(call);
    });
    handlers.On("chongzhihuikuiget", [](Call& call) {
        std::vector<std::string> rewards = Split(call.Text("userachieve"), '|');
        for (std::string& reward : rewards) {
            if (Before(reward, ',') == call.command.Argument(0)) reward = ReplaceAll(reward, ",2,", ",3,");
        }
        call.account.texts["userachieve"] = Join(rewards, "|");
        call.SendBlocks("userachieve");
    });
}

}  // namespace kw::sandbox::events
