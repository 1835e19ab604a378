#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sandbox/record.h"

// Generals and souls made from the tables in data/account/roster.txt and souls.txt.
namespace kw::sandbox {

/// The protagonist's name in the roster; in an account he bears the player's.
inline constexpr std::string_view kProtagonist = "主角";
inline constexpr std::string_view kProtagonistId = "45";
inline constexpr int kSoulSlots = 6;

std::vector<std::string> RosterNames();
/// A general whose stats and training suit the level and the stars. His record id is "r" and his catalogue id.
Record MakeGeneral(std::string_view name, int level = 1, int star = 2);
/// Sets the level and the stars, and the stats that go with them. Account::Refresh then brings the power up to date.
void Grow(Record& general, int level, int star);
int Power(const Record& general);

/// A soul without an id. The seed picks its attributes.
Record MakeSoul(std::string_view type, int pos, int star, int level, int seed);

/// The skill rows of the whole roster, as a login sends them.
const std::string& SkillCatalogue();
/// One untrained record of each general of the roster but the protagonist.
std::string Codex();
/// The general with his whole skill texts, and the six souls that he wears.
std::string NameCard(Record general, const RecordList& souls);

}  // namespace kw::sandbox
