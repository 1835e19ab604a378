/*
 * Takes one mail out of the '|'-separated list: entries whose text before '+' equals the first
 * argument are dropped, and the rest is stored and sent.
 */
#include "base/fields.h"
#include "base/text.h"
#include "sandbox/handlers.h"

namespace kw::sandbox::mail {

void Register(Handlers& handlers) {
    handlers.On("getmail", [](Call& call) {
        std::vector<std::string> mails = Split(call.Text("usermail"), '|');
        std::erase_if(mails, [&](const std::string& mail) { return Before(mail, '+') == call.command.Argument(0); });
        call.account.texts["usermail"] = Join(mails, "|");
        call.SendBlocks("usermail");
    });
}

}  // namespace kw::sandbox::mail
