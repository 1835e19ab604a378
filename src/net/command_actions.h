#pragma once

#include "net/game_action.h"

namespace kw {
class Fields;
}

namespace kw::net {

constexpr int kStartAction = 1999;
constexpr int kGameAction = 2000;
constexpr int kEnterAction = 2001;

/// A game command: "testpa" goes out, and one text comes back whose lines are named by their position.
/// Every field of the result is a text, except the number "actionstatus".
class CommandAction : public GameAction {
public:
    using GameAction::GameAction;

    const ActionResult& GetResponseData() const override { return actionResult; }
    /// The failure of an error report is not reported in its turn: that would never end while the server is down.
    bool ReportsFailure() const override { return !mayBeErrorReport_; }

protected:
    void SendParameter(NetWriter& writer, const ActionParam& parameters) override;
    void DecodePackage(NetReader* reader) override;

    virtual ActionResult ReadFields(const Fields& lines) const = 0;
    /// Polls come too often to be logged.
    virtual bool IsPoll(std::string_view) const { return false; }

private:
    ActionResult actionResult;
    /// A push was never sent, and on the reports' own action it may be the answer to one.
    bool mayBeErrorReport_ = ActionId() == kStartAction;
};

/// The commands of the start scene and the operator console, with a reply of seven lines.
class Action1999 final : public CommandAction {
public:
    Action1999() : CommandAction(kStartAction) {}

private:
    ActionResult ReadFields(const Fields& lines) const override;
};

/// Every command in the game, with a reply of 18 to 27 lines that carries the state blocks.
class Action2000 : public CommandAction {
public:
    explicit Action2000(int actionId = kGameAction) : CommandAction(actionId) {}

private:
    ActionResult ReadFields(const Fields& lines) const override;
    bool IsPoll(std::string_view word) const override { return word == "listeningmsg" || word == "teamwaitexcuting"; }
};

/// Entering the game, with the same reply as a game command.
class Action2001 final : public Action2000 {
public:
    Action2001() : Action2000(kEnterAction) {}

private:
    bool IsPoll(std::string_view word) const override { return word == "listeningmsg"; }
};

}  // namespace kw::net
