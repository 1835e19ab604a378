#pragma once

#include "ui/fwd.h"
#include "ui/widgets/list.h"

namespace kw::core {
class Portrait;
struct Friend;
struct Game;
}  // namespace kw::core

namespace kw::social {

/// The frame of a row about another player: his portrait, which opens his card, then his name over further lines.
class PlayerRow : public ui::ListRow {
protected:
    PlayerRow(std::string name, core::Game& game, std::string nameLabel = "fname");

    /// `caption` is how this kind of row writes his name and level.
    void ShowPlayer(std::shared_ptr<core::Friend> player, std::string_view caption);
    void ShowPlayer(std::shared_ptr<core::Friend> player);
    /// "在线" in green, or how long ago he left.
    void ShowPresence(ui::Label& label) const;

    core::Game& game_;
    core::Portrait& portrait_;
    ui::Column& lines_;
    /// The line that holds the name.
    ui::Row& heading_;
    ui::Label& fname;

public:
    std::shared_ptr<core::Friend> fd;
};

}  // namespace kw::social
