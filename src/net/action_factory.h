#pragma once

#include <functional>
#include <map>
#include <memory>

namespace kw::net {

class GameAction;

/// Makes a new action for an action id. It starts out knowing the game's three commands.
class ActionFactory {
public:
    using Maker = std::function<std::shared_ptr<GameAction>()>;

    ActionFactory();

    void Register(int actionId, Maker maker) { lookupType[actionId] = std::move(maker); }
    /// Null for an unknown id.
    std::shared_ptr<GameAction> Create(int actionId) const;

private:
    std::map<int, Maker> lookupType;
};

}  // namespace kw::net
