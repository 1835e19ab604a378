/*
 * Ties each sample action number to a factory in the net's action table. A factory makes a new
 * action object each time it is called, so no two calls share an action's state.
 */
#include "net/sample/sample_actions.h"

#include "net/net.h"
#include "net/sample/account_actions.h"
#include "net/sample/ranking_actions.h"

namespace kw::net::sample {

void RegisterSampleActions(Net& net, GameSetting& setting) {
    ActionFactory& actions = net.actions;
    actions.Register(kRankEntryAction, [] { return std::make_shared<Action100>(); });
    actions.Register(kAddRankAction, [] { return std::make_shared<Action1000>(); });
    actions.Register(kRankPageAction, [] { return std::make_shared<Action1001>(); });
    // From here on the factories hold references to the settings, and one also to the net, not
    // copies.
    actions.Register(kPassportAction, [&] { return std::make_shared<Action1002>(setting); });
    actions.Register(kLoginAction, [&] { return std::make_shared<Action1004>(setting, net); });
    actions.Register(kCreateRoleAction, [&] { return std::make_shared<Action1005>(setting); });
    actions.Register(kRoleInfoAction, [&] { return std::make_shared<Action1008>(setting); });
}

}  // namespace kw::net::sample
