#pragma once

#include <string_view>

namespace kw::core {

/// A word that screens repeat on timers: it passes the send gate and never closes it.
bool IsPollingWord(std::string_view word);
/// A command whose reply's handler opens the gate itself, when the reply comes under its own word.
bool OpensGateInItsHandler(std::string_view word);
/// What the debug log may hold of a command: nothing of a frequent poll, and only the word of a secret.
std::string_view LoggedPart(std::string_view word, std::string_view command);
/// A poll so frequent that its replies are not logged either.
bool HasQuietReply(std::string_view word);

}  // namespace kw::core
