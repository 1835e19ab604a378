#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::console {

/// One argument of an operator command.
struct Argument {
    /// A text that goes as it stands.
    Argument(std::string text) : text(std::move(text)) {}
    /// What the operator typed, which must not hold the separator.
    Argument(const ui::InputField* input);

    std::string text;
    bool shiftsOthers = false;
};

using Arguments = std::vector<Argument>;

/// Sends the command on the account channel, or refuses it with a tip when a typed ',' would shift its arguments.
void SendCommand(core::Game& game, std::string_view word, const Arguments& arguments);
/// The same, ending with the operator's own account and password, by which the server decides what is allowed.
void SendAsOperator(core::Game& game, std::string_view word, Arguments arguments);

}  // namespace kw::console
