#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "sandbox/account.h"
#include "sandbox/data.h"
#include "sandbox/reply.h"

namespace kw::sandbox {

/// One command being answered.
struct Call {
    const Command& command;
    Account& account;
    /// Already filled from the word's data entry, if it has one.
    Reply& reply;
    /// The server's clock, in seconds since 1970.
    std::int64_t now = 0;
    /// The addresses of the server's first and second zone, in the form by which the client came.
    std::array<std::string, 2> addresses;

    /// The text with every ${…} filled in. An unknown name throws.
    std::string Fill(std::string_view text) const { return Fill(text, 0); }
    /// What ${name} stands for: a named text, a state block, or one of the values that README.md lists.
    std::string Text(std::string_view name) const { return Text(name, 0); }

    /// Puts the account's blocks, as they are now, into the reply: SendBlocks("userziyuan userdaoju").
    void SendBlocks(std::string_view names);
    /// Sets the fields that a reply section names.
    void Apply(const Data::Section& section);

    // `depth` counts the texts that are being filled in around this one.
    std::string Fill(std::string_view text, int depth) const;
    std::string Text(std::string_view name, int depth) const;
};

/// The code behind the words that need more than a fixed reply.
class Handlers {
public:
    using Handler = std::function<void(Call&)>;

    /// Several handlers of one word all run.
    void On(std::string word, Handler handler) { byWord_.emplace(std::move(word), std::move(handler)); }
    const std::multimap<std::string, Handler>& ByWord() const { return byWord_; }

private:
    std::multimap<std::string, Handler> byWord_;
};

/// Calls the Register of every file in features/.
void RegisterFeatures(Handlers& handlers);

}  // namespace kw::sandbox
