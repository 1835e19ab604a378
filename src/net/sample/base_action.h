#pragma once

#include "net/game_action.h"
#include "net/sample/sample_actions.h"

namespace kw::net::sample {

/// A sample action: it has no result until its decoder stores one.
class BaseAction : public GameAction {
public:
    using GameAction::GameAction;

    const ActionResult& GetResponseData() const override { return actionResult; }

protected:
    ActionResult actionResult = ActionResult::None();
};

}  // namespace kw::net::sample
