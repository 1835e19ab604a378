/*
 * Stores the whole argument text of each command as the account resource of the same name, then
 * sends the resource block.
 */
#include "sandbox/handlers.h"

namespace kw::sandbox::line_up {

void Register(Handlers& handlers) {
    for (const std::string word : {"shoubei", "paiqian"}) {
        handlers.On(word, [word](Call& call) {
            call.account.resources.Set(word, call.command.Arguments());
            call.SendBlocks("userziyuan");
        });
    }
}

}  // namespace kw::sandbox::line_up
