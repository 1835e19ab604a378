#pragma once

#include <string_view>
#include <vector>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::city {

class Paihangbangpref;
struct Board;

/// The rankings: four groups of boards, the top of one board, and the player's own standing on it.
class RankingPanel {
public:
    explicit RankingPanel(core::Game& game);

    /// The hub's button: asks for the first board.
    void Paihang();

private:
    void AddGroups();
    void AddOwnStanding();
    void ShowGroup(int group);

    bool MayQuery();
    void Ask(const Board& board);
    void Open();
    void InitPaihang(const Board& board, std::string_view info);
    void OpenCard(const Paihangbangpref& row);
    void PaihangBack();

    core::Game& game_;
    ui::Page& paihang;
    ui::Label& phtype;
    /// The chips of each group's boards.
    std::vector<ui::Tabs*> groups_;
    ui::List<Paihangbangpref>* paihangGrid = nullptr;
    ui::Label *myrankl = nullptr, *mynamel = nullptr, *mypowertype = nullptr, *mypowerl = nullptr;
};

}  // namespace kw::city
