#pragma once

#include <array>
#include <string_view>

#include "base/signal.h"
#include "ui/fwd.h"

namespace kw::core {
struct Game;
struct Pvpteam;
struct Reply;
struct Wujiang;
}  // namespace kw::core

namespace kw::generals {
class GeneralList;
}

namespace kw::social {

class PvpBpPref;

/// The ban-and-pick page of an arena room: both line-ups, and the player's generals to pick from.
class DraftPanel {
public:
    DraftPanel(core::Game& game, ui::Node& arena);

    /// Each of these draws the store's current room, and does nothing without one.
    void InitBANPICK();
    void UpdateShowBp();

    /// The server also takes a choice of help in the ban step, which no control offers.
    void PvpHelp(std::string_view wjid) { SendInBanStep("pvphelp", wjid); }
    void PvpHelpSure() { ConfirmBanStep("pvphelpsure"); }

    /// A spectator, who cannot flee, has pressed the back button.
    Signal<> spectatorLeft;

    ui::Page& banpickInter;

private:
    /// A player's name and his five places.
    struct Side {
        ui::Label& name;
        ui::Group<PvpBpPref>& bplist;
    };

    Side AddSide(int side);
    void ShowLineUp(const core::Pvpteam& room, int side);
    void UpdateShowWJPick();
    void UpdateShowWJPickNoFresh();
    bool TakeRoom(const core::Reply& reply);

    void OnCard(const core::Wujiang& general);
    void OnSlot(int side, PvpBpPref& slot);
    void SendPick(std::string_view word, std::string_view wjid, int position);
    void Sure();
    bool SendInBanStep(std::string_view word, std::string_view wjid);
    void ConfirmBanStep(std::string_view word);
    /// Tells the player so, if he has confirmed the step.
    bool RefuseIfConfirmed();
    int OwnState(const core::Pvpteam& room) const;

    core::Game& game_;
    ui::Column& field_;
    std::array<Side, 2> sides_;
    ui::Row& phase_;
    ui::Label& banpicktip;
    ui::Label& shengyutime;
    ui::Label& waittip;
    generals::GeneralList& pvpbpGrid;
    ui::Button& taopaobtn;
    ui::Button& surebtn;
    /// The last step that was drawn.
    int oldcindex = -1;
};

}  // namespace kw::social
