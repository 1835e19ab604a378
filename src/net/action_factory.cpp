/*
 * Ties three command ids to makers, so that `Create` runs the maker afresh for each call. A maker
 * that throws a standard exception is logged and gives null, just like an unknown id, so callers
 * must check.
 */
#include "net/action_factory.h"

#include "base/log.h"
#include "net/command_actions.h"

namespace kw::net {

ActionFactory::ActionFactory() {
    Register(kStartAction, [] { return std::make_shared<Action1999>(); });
    Register(kGameAction, [] { return std::make_shared<Action2000>(); });
    Register(kEnterAction, [] { return std::make_shared<Action2001>(); });
}

std::shared_ptr<GameAction> ActionFactory::Create(int actionId) const {
    const auto maker = lookupType.find(actionId);
    if (maker == lookupType.end()) return nullptr;
    try {
        return maker->second();
    } catch (const std::exception& error) {
        LogError("GameAction create error:{}", error.what());
        return nullptr;
    }
}

}  // namespace kw::net
