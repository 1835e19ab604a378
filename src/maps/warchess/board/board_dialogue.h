#pragma once

#include <array>

#include "maps/warchess/rules/zhanqi_action.h"
#include "ui/fwd.h"
#include "ui/node.h"

namespace kw::core {
struct Game;
}

namespace kw::maps {

class SpeechBox;
struct BoardState;

/// The talk on the board, in a box at the left and one at the right. A press goes on to the next line.
class BoardDialogue {
public:
    BoardDialogue(ui::Node& screen, core::Game& game, BoardState& state);

    /// Plays the '=' list of lines; the action queue resumes after the last.
    void Play(std::string_view lines);
    void Reset();

private:
    void BofangDia();
    void OnPress();
    /// Null for a line that names neither box.
    SpeechBox* BoxOf(const ZhanqiDia& line);
    bool MayHurry() const;

    core::Game& game_;
    BoardState& state_;
    ui::Panel& diainter;
    std::array<SpeechBox*, 2> boxes_;
    std::vector<ZhanqiDia> dialist;
    std::size_t diaindex = 0;
};

}  // namespace kw::maps
