#pragma once

#include <string_view>

#include "app/features.h"
#include "core/state/kw_manager.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "support/client.h"

namespace kw::test {

/// From the city to the soul tab of the general of that name; then forgets what was sent.
inline void OpenSoulTab(Client& client, std::string_view general = "赵云") {
    generals::MyWujiangsManager& screen = *client.Features().generals.screen;
    screen.Open();
    screen.Select(client.Game().state.GetWujiangByName(general));
    screen.soulsRequested.Emit();
    client.Settle();
    client.Sent();
}

}  // namespace kw::test
