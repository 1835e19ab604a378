#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/shell/poll.h"
#include "social/teams/choice_page.h"

namespace kw::core {
struct Reply;
}

namespace kw::social {

/// A team's choice of generals, up to the start of its dungeon; for a co-op team, also between its battles.
class GeneralChoice {
public:
    GeneralChoice(core::Game& game, TeamManager& screen);

    /// Opens the page that the current team's phase asks for, if it asks for one.
    void OpenForPhase();
    void ShowDiaChooseWj(const core::Message& m);

private:
    void ConnectReplies();
    void UpdateShowChooseWj();
    void UpdateShowXieliChooseWj();
    /// Takes the reply's team and draws it; false when it has none.
    bool Refresh(const core::Reply& reply);
    void OnCard(std::shared_ptr<core::Wujiang> general);
    void OnChoosing(const core::Reply& reply);
    void ChooseWjBackMain();

    void OnCoopBattleOver(const core::Reply& reply);
    void InitXieli2ChooseWj();
    void EndCoopRun();

    core::Game& game_;
    TeamManager& screen_;
    ChoicePage choosewj;
    ChoicePage xielichoosewj;
    /// Shown while the others finish their co-op battle.
    ui::Node& xieliwaitinter;
    core::Poll ischoosing;
    /// The general whose card was last tapped.
    std::shared_ptr<core::Wujiang> currentmwjp;
    /// The pool that the co-op page's list was last narrowed to.
    std::vector<std::string> oldids;
};

}  // namespace kw::social
