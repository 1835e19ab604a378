#pragma once

#include <gmock/gmock.h>

#include "sandbox/roster.h"
#include "support/soul_tab.h"

namespace kw::test {

struct SampleSoul {
    std::string id, type;
    int pos = 1, star = 6, level = 0;
};

/// A player whose only souls are these, all free. Each has the sub-attributes 攻击, 防御 and 速度; 赵云 has the id
/// "zy".
inline Player WithSouls(const std::vector<SampleSoul>& souls) {
    return Player().Souls(0).Block("jianghunyes", "").General("赵云", "id", "zy").Edit([&](sandbox::Account& account) {
        for (const SampleSoul& each : souls) {
            auto& soul = account.AddSoul(each.type, each.pos, each.star, each.level).Set("id", each.id);
            soul.Set("mpro", "兵力").Set("pro1", "攻击").Set("pro1n", 20).Set("pro2", "").Set("pro2n", 0);
            soul.Set("pro3", "防御").Set("pro3n", 10).Set("pro4", "速度").Set("pro4n", 5);
        }
    });
}

inline Client AtSouls(const Player& player) {
    auto client = Enter(player);
    OpenSoulTab(client);
    return client;
}

/// Has a reply that no panel waits for replace all the player's souls with another.
inline void LoseAllSouls(Client& client) {
    const std::string other = sandbox::MakeSoul("蚩尤", 6, 1, 0, 0).Set("id", "other").Text();
    client.Server().Once("getjianghun", sandbox::Reply().Block("userjianghun", other));
    client.Send("getjianghun");
    client.Wait(0.1);
    client.Sent();
}

}  // namespace kw::test
