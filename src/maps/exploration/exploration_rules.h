#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/map_info.h"
#include "ui/geometry.h"

namespace kw::core {
class KWManager;
struct MapDaoju;
}  // namespace kw::core

namespace kw::maps {

/// One of the four steps. On the isometric map "up" leads up and to the right, and so on clockwise.
struct Heading {
    std::string_view name;
    int dx, dy;
};
inline constexpr Heading kHeadings[] = {{"up", 0, -1}, {"right", 1, 0}, {"down", 0, 1}, {"left", -1, 0}};

/// The step that a press asks for, by its offset on the screen from the protagonist.
const Heading& HeadingOf(ui::Point offset);
int Distance(const core::Node& node, core::MapCell cell);
/// The angle of a direction in degrees, from 0 to 360, with y upward.
float GetXuanzhuan(ui::Point d);

bool IsRestingPlace(const core::Node& node);
bool IsWalkable(const core::Node& node);
bool IsVillage(const core::Node& node);
/// The player has no party, or leads it.
bool Leads(const core::KWManager& state);

struct DialogueLine {
    std::string speaker, text;
    /// Dresses his portrait; without it the name decides.
    std::string profession = {};
};
/// From "speaker:text;…". An empty line is left out, and one without ':' has no speaker.
std::vector<DialogueLine> ReadDialogue(std::string_view text);

/// How many of the log's oldest lines make way for line `ind` (from 1) of a batch of `max`.
int LinesToDrop(int held, int ind, int max);

bool IsTreasureMap(const core::MapDaoju& item);
/// The advanced treasure maps first, then the others by chapter and place.
void DaojuSort(Records<core::MapDaoju>& items);

}  // namespace kw::maps
