#pragma once

#include <functional>
#include <string>

#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"

namespace kw::social {

/// The alliance's commands succeed with this status, unless their handler says otherwise.
constexpr int kAllianceSuccess = 1;

/// The action of a button that only sends a command.
std::function<void()> Sends(core::Game& game, std::string word, std::string arguments = "");

/// When a reply is acted on; any other is ignored.
enum class ReplyWhen { Successful, HasText, SuccessfulWithText };

/// Hands the text of such replies to the handler.
void OnReplyText(core::Game& game, const core::Words& words, ReplyWhen when,
                 std::function<void(const std::string& pstr)> handler);

}  // namespace kw::social
