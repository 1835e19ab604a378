/*
 * Holds the constants that keep the screens alike: colours grouped by the background or role they
 * serve, the font family, and the measures for spacing and controls. They are all fixed when
 * compiling, so other constants can be built from them.
 */
#pragma once

#include <array>

#include "base/colour.h"

/// Lacquer and gold, parchment and ink: the colours and measures that every screen shares.
namespace kw::ui::theme {

// Also the colour of every text outline that the typesetter paints.
constexpr Colour kInk = Colour::Hex(0x15100E);
constexpr Colour kLacquer = Colour::Hex(0x2A1B17);
constexpr Colour kGold = Colour::Hex(0xD2A84E);
constexpr Colour kGoldLight = Colour::Hex(0xF7E3A1);
constexpr Colour kGoldDark = Colour::Hex(0x7C5A26);
constexpr Colour kJade = Colour::Hex(0x3F8F74);
constexpr Colour kVermilion = Colour::Hex(0xC8402B);
constexpr Colour kParchment = Colour::Hex(0xF1E4C3);
constexpr Colour kVeil{0, 0, 0, 0.6f};

// Text on dark.
constexpr Colour kText = Colour::Hex(0xF6ECD4);
constexpr Colour kMuted = Colour::Hex(0xB9A584);
constexpr Colour kGood = Colour::Hex(0x7FD6A8);
constexpr Colour kBad = Colour::Hex(0xF0705A);
// Text on parchment.
constexpr Colour kParchmentText = Colour::Hex(0x3A2718);
constexpr Colour kParchmentAccent = Colour::Hex(0x7E1E16);

// The plain colours that the game's rules name.
constexpr Colour kWhite{1, 1, 1}, kBlack{0, 0, 0}, kGrey{0.5f, 0.5f, 0.5f}, kClear{0, 0, 0, 0};
// The yellow is 235/255 green and 4/255 blue, rounded to four places.
constexpr Colour kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kYellow{1, 0.9216f, 0.0157f};

// The badges of the five professions.
constexpr Colour kSwordBadge = Colour::Hex(0xB5332A), kSpearBadge = Colour::Hex(0x2F8A4C);
constexpr Colour kHorseBadge = Colour::Hex(0x2F62B8), kBowBadge = Colour::Hex(0x45454D);
constexpr Colour kScholarBadge = Colour::Hex(0x8443A8);

// The array takes its length from this list, so code that picks a cloth should use size() rather
// than a fixed number.
inline constexpr std::array kCloths{Colour::Hex(0xB8382A), Colour::Hex(0x2F7F62), Colour::Hex(0x33619E),
                                    Colour::Hex(0xC98A2B), Colour::Hex(0x74459A), Colour::Hex(0xD9D4C4),
                                    Colour::Hex(0x2C8794), Colour::Hex(0x9A4A2E)};

// The typesetter hands Pango this pointer without a copy, so it must stay a string that lives as
// long as the program.
constexpr const char* kFont = "LXGW WenKai";

constexpr float kMargin = 12, kContentWidth = 381;
// kGap is the default of AsRow, AsColumn and AsGrid.
constexpr float kTight = 4, kGap = 8, kWide = 12;
constexpr float kTapSize = 44, kRowHeight = 76, kCellSize = 60;
constexpr float kTitleBarHeight = 56, kTabBarHeight = 64, kPopupWidth = 345;

}  // namespace kw::ui::theme
