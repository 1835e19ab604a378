#pragma once

#include <gmock/gmock.h>

#include "core/state/kw_manager.h"
#include "support/client.h"

namespace kw::test {

using sandbox::Reply;
using testing::ElementsAre;
using testing::IsEmpty;

/// Opens the alliance from the city, taps the targets and forgets what was sent.
inline Client InAlliance(std::initializer_list<std::string_view> taps = {}, const Player& player = Player()) {
    auto client = Enter(player);
    client.Tap("Lianmeng");
    for (const std::string_view target : taps) client.Tap(target);
    client.Sent();
    return client;
}

/// "kind of battle/target" while the line-up is shown.
inline std::string LineUpFor(Client& client) {
    const core::KWManager& state = client.Game().state;
    return client.IsShown("chuzhan") ? state.zhandoutype + "/" + state.targetid : "";
}

}  // namespace kw::test
