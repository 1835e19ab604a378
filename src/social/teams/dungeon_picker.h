#pragma once

#include <string>
#include <vector>

#include "base/signal.h"
#include "ui/fwd.h"

namespace kw::core {
class WujiangUIPref;
struct Game;
}  // namespace kw::core

namespace kw::social {

class TeamLeiClick;
struct DungeonKind;

/// The choice of a dungeon on the team screen's main page: the kinds of the day, then a floor of the chosen one.
class DungeonPicker {
public:
    DungeonPicker(core::Game& game, ui::Page& page);

    /// Starts again with nothing chosen.
    void UpdateShowLeis();
    /// "白虎祠第三层"; empty until a floor is chosen.
    const std::string& Chosen() const;

    Signal<> changed;

private:
    void AddFloors();
    void ChooseKind(const DungeonKind& kind);
    void ChooseFloor(int floor, std::string_view caption);
    void ShowChoice();

    core::Game& game_;
    ui::Stack& stage_;
    core::WujiangUIPref& keeper_;
    ui::Plate& plate_;
    ui::Label& leiname;
    ui::Label& currentmapL;
    ui::Group<TeamLeiClick>& leigrid;
    ui::Stack& floors_;
    ui::Label& hint_;
    ui::Tabs& noxielicengs;
    ui::Tabs& xielicengs;
    /// Null, and empty, until they are chosen.
    const DungeonKind* currentlei = nullptr;
    std::string currentceng;
};

}  // namespace kw::social
