/*
 * Ties buttons to commands and replies to handlers, so that panels need not repeat the checks on
 * status and text.
 */
#include "social/alliance/commands.h"

namespace kw::social {

std::function<void()> Sends(core::Game& game, std::string word, std::string arguments) {
    return [&game, word = std::move(word), arguments = std::move(arguments)] {
        game.channel.SetAction2000(word, arguments);
    };
}

void OnReplyText(core::Game& game, const core::Words& words, ReplyWhen when,
                 std::function<void(const std::string&)> handler) {
    game.channel.OnReply(words, [when, handler = std::move(handler)](const core::Reply& reply) {
        // HasText alone accepts a failed status, and Successful alone accepts an empty text;
        // SuccessfulWithText must pass both tests.
        if (when != ReplyWhen::HasText && reply.actionstatus != kAllianceSuccess) return;
        if (when != ReplyWhen::Successful && reply.pstr.empty()) return;
        handler(reply.pstr);
    });
}

}  // namespace kw::social
