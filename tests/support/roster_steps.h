#pragma once

#include <stdexcept>

#include "app/features.h"
#include "core/records/wujiang.h"
#include "generals/roster/roster.h"
#include "support/client.h"

namespace kw::test {

inline generals::Roster& RosterOf(Client& client) { return *client.Features().generals.roster; }

/// Opens the generals screen with the first general of that name selected, and forgets what was sent.
inline void OpenRosterAt(Client& client, std::string_view name) {
    client.Send("getmywujiangs");
    const auto isHim = [name](const core::Wujiang& general) { return general.name == name; };
    if (!RosterOf(client).page.SelectFirst(isHim)) throw std::out_of_range("no such general is listed");
    client.Sent();
}

}  // namespace kw::test
