#pragma once

#include <string>
#include <string_view>

#include "sandbox/handlers.h"

namespace kw::sandbox::war_chess {

/// A counter of the hero stories that the account has changed, or else the fallback. The place is "volume" or
/// "volume_chapter".
int Counter(const Account& account, std::string_view place, std::string_view name, int fallback = 0);
void SetCounter(Account& account, std::string_view place, std::string_view name, int value);

int Stars(const Account& account, int volume, int chapter);
int StarTotal(const Account& account, int volume);
int AttemptsLeft(const Account& account, std::string_view place);
int ChapterCount(int volume);

/// Every volume, normal and hard.
std::string VolumesText(const Call& call);

}  // namespace kw::sandbox::war_chess
