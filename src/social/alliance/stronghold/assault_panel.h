/*
 * Declares the panel that follows one assault, with a city part and a boss part sharing a page, a
 * clock and a list of allies. Its widget fields are references into that page, and C++ initialises
 * them in the order declared here.
 */
#pragma once

#include <string>

#include "core/shell/poll.h"
#include "ui/fwd.h"

namespace kw::core {
class WujiangUIPref;
}

namespace kw::social {

class AllianceFights;
class CommanderPlate;
class Gongdajudianmengyoupref;
class LianmengManager;
class XianfengListPref;
struct Gongdajudian;

/// A running assault on a city or a boss, which follows the server once a second.
class AssaultPanel {
public:
    AssaultPanel(core::Game& game, LianmengManager& manager, AllianceFights& fights);

private:
    void HandleReplies();
    void OpenGongdajudian(std::string_view text);
    void UpdateGongdaJudian(const Gongdajudian& gongdajd);
    void ShowCity(const Gongdajudian& gongdajd);
    void ShowBoss(const Gongdajudian& gongdajd);
    void ShowTimeLeft();
    void GongdaJudianZhushuai();
    void CloseGongdajudian();
    void QuitGongdajudian();

    core::Game& game_;
    LianmengManager& manager_;
    AllianceFights& fights_;
    ui::Page& lianmenggongdajudian;
    // Minutes come first because each is added to the page's corner as it is initialised.
    ui::Label &minute, &second;

    // Each of the next fields is built inside an earlier one, from the part down to the
    // commander's button.
    ui::Column& gongdachengchi;
    ui::Column& defenders_;
    CommanderPlate& commander_;
    ui::Button& attackCommander_;
    ui::List<XianfengListPref>& gongdajudianxianfengGrid;
    // Set by ShowCity and read when the commander's button is tapped.
    bool commanderStands_ = false;

    ui::Stack& gongdaboss;
    core::WujiangUIPref& boss_;
    ui::Plate& bossPlate_;
    ui::Label& bossname;
    ui::ProgressBar& bosshpbar;

    ui::List<Gongdajudianmengyoupref>& gongdajudianmengyouGrid;
    // Declared after the page, which its constructor needs.
    core::Poll poll_;
};

}  // namespace kw::social
