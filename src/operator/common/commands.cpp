/*
 * Joins a command's arguments with commas and passes them, with the command word, to the start
 * manager. The operator variant appends the session's account and password as the last two
 * arguments and then takes the same path, so its typed texts are checked too.
 */
#include "operator/common/commands.h"

#include "base/text.h"
#include "core/shell/game.h"
#include "core/shell/session.h"
#include "core/shell/tips.h"
#include "core/start/kw_start_manager.h"
#include "ui/widgets/input_field.h"

namespace kw::console {

// Only this constructor looks for a comma; a text given as a string keeps shiftsOthers false and
// is never refused.
Argument::Argument(const ui::InputField* input) : text(input->Text()), shiftsOthers(Contains(text, ",")) {}

void SendCommand(core::Game& game, std::string_view word, const Arguments& arguments) {
    if (std::ranges::any_of(arguments, &Argument::shiftsOthers)) return game.tips.Add("不能含有,");
    game.start.SetAction1999(word, Join(arguments | std::views::transform(&Argument::text), ","));
}

void SendAsOperator(core::Game& game, std::string_view word, Arguments arguments) {
    arguments.emplace_back(game.session.identity.Account());
    arguments.emplace_back(game.session.identity.Password());
    SendCommand(game, word, arguments);
}

}  // namespace kw::console
