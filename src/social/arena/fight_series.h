#pragma once

#include <string_view>
#include <vector>

#include "social/arena/pvpzhanbao.h"

namespace kw::core {
struct Game;
struct Pvpteam;
}  // namespace kw::core

namespace kw::social {

/// The fights of an arena room, played one after another from a page that lists their results.
class FightSeries {
public:
    FightSeries(core::Game& game, ui::Node& arena);

    /// Shows the page and starts on the room's fights. If one of them is malformed, throws and changes nothing.
    void Start(const core::Pvpteam& room);
    /// The battle screen has played the open fight to its end; the next one follows.
    void RecordWinner(std::string_view name, int side);
    void Close();

    ui::Page& zhanbaoInter;

private:
    void AddZB();
    void ZhandouFight();
    void FightOver(int lastWinner);

    core::Game& game_;
    ui::List<Pvpzhanbao>& zbgrid;
    std::vector<Duel> fights_;
    int index = -1;
    int ownSide_ = 0;
    /// The row of the fight that has no winner yet, if any.
    Pvpzhanbao* currenzhanbao = nullptr;
    ui::Job iswillfight;
};

}  // namespace kw::social
