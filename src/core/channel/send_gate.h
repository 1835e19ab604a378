#pragma once

namespace kw::core {

/// A sender's one-command-in-flight rule: only the command that closed the gate opens it, by its reply or its failure.
class SendGate {
public:
    /// Names one closing. A command that did not close the gate holds `kNoClosing`, which opens nothing.
    using Token = int;
    static constexpr Token kNoClosing = 0;

    /// A command is in flight.
    explicit operator bool() const { return closed_; }

    /// For the command about to leave: its token opens the gate again.
    Token Close() {
        closed_ = true;
        return ++closings_;
    }
    /// Opens the gate if the token names its latest closing; a later command's closing stays.
    void Open(Token token) {
        if (token != kNoClosing && token == closings_) closed_ = false;
    }
    /// Opens it whatever is in flight; the late answer of that command then opens nothing.
    void Drop() { Open(closings_); }

private:
    bool closed_ = false;
    Token closings_ = kNoClosing;
};

}  // namespace kw::core
