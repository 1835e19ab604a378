#pragma once

#include <string_view>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::campaigns {

class DepartureMenu;

/// The grade of a run, "C" to "SSS+", from its index; a best run is counted from 1. Empty for any other text.
std::string_view GetGGStr(std::string_view index, bool best);

/// Pass the generals (guoguan zhanjiang): a ladder of fights that grades the player's run.
class LadderPanel {
public:
    LadderPanel(core::Game& game, DepartureMenu& departure);

    void Guoguanzhanjiang();

private:
    void OnInfo(int status, std::string_view text);
    void OpenGuoguanzhanjiang(std::string_view ladder);
    void UpdateGuoguanzhanjiang(std::string_view ladder);
    void Leave();

    core::Game& game_;
    DepartureMenu& departure_;
    ui::Page& guoguanzhanjiang;
    ui::Stack& pass_;
    ui::Label &currentjindu, &maxjindu;
    ui::Grid& rungs_;
    ui::Table& facts_;
    ui::Label &currentguanqia, &guanqiatype, &zengfuzhenying, &guanqiabunos;
};

}  // namespace kw::campaigns
