/*
 * Turns a grade code into the colours for drawing it. Rarities and stat grades have separate
 * tables with no code in common, and both public functions search theirs through Find, which gives
 * nullopt for an unlisted code.
 */
#include "core/state/grade_colours.h"

#include <array>
#include <span>

#include "base/lookup.h"
#include "core/records/grade_words.h"

namespace kw::core {
namespace {

// Channels run from 0 to 1, so this is the full value of all three.
constexpr Colour kWhite{1, 1, 1};

constexpr GradeColours kGold{{1, 0.84f, 0}, {1, 0.56f, 0}, {1, 0.84f, 0}};
constexpr GradeColours kRed{{1, 0.5f, 0.5f}, {1, 0, 0}, kWhite};
constexpr GradeColours kPurple{{1, 0.4f, 1}, {0.6f, 0, 1}, kWhite};
constexpr GradeColours kBlue{{0.4f, 0.6f, 1}, {0.01f, 0.38f, 1}, kWhite};
constexpr GradeColours kGrey{{0.6f, 0.6f, 0.6f}, {0.6f, 0.6f, 0.6f}, kWhite};
constexpr GradeColours kGreen{{0.01f, 1, 0}, {0.01f, 0.5f, 0}, {0.01f, 1, 0}};
constexpr GradeColours kLightGreen{{0.6f, 1, 0.6f}, {0, 1, 0}, kWhite};
constexpr GradeColours kPlain{kWhite, kWhite, kWhite};
constexpr GradeColours kSilver{{0.78f, 0.78f, 0.78f}, {0.78f, 0.78f, 0.78f}, kWhite};
constexpr GradeColours kDiamond{{0.75f, 0.75f, 0.75f}, {0.75f, 0.75f, 0.75f}, kWhite};
constexpr GradeColours kBronze{{1, 0.6f, 0.23f}, {0.53f, 0.3f, 0.06f}, {1, 0.8f, 0.7f}};
constexpr GradeColours kPale{{0.9f, 0.8f, 0.7f}, {0.9f, 0.8f, 0.7f}, {0.9f, 0.8f, 0.7f}};

struct Look {
    std::string_view code;
    GradeColours colours;
};

constexpr auto kRarities = std::to_array<Look>({
    {"SSR", kGold},
    {"SP", kRed},
    {"SR", kPurple},
    {"R", kBlue},
    {"N", kGrey},
    {"G", kGreen},
    {"W", kPlain},
    {"SILVER", kSilver},
    {"DIA", kDiamond},
    {"T", kBronze},
    {"MY", kPale},
});

// The three highest grades share gold, so colour alone does not tell "SSS" from "S".
constexpr auto kStatGrades = std::to_array<Look>({
    {"SSS", kGold},
    {"SS", kGold},
    {"S", kGold},
    {"A", kPurple},
    {"B", kBlue},
    {"C", kLightGreen},
    {"D", kGrey},
});

// The colours are copied out of the row, so the result does not depend on the table.
std::optional<GradeColours> Find(std::span<const Look> looks, std::string_view code) {
    const Look* look = FindRow(looks, &Look::code, code);
    return look ? std::optional(look->colours) : std::nullopt;
}

}  // namespace

std::optional<GradeColours> RarityColours(std::string_view code) {
    // A code that GradeOfWord does not translate is searched for as it stands, which is how "SSR"
    // or "SILVER" can be given directly.
    const std::string_view word = GradeOfWord(code);
    return Find(kRarities, word.empty() ? code : word);
}

std::optional<GradeColours> StatGradeColours(std::string_view grade) { return Find(kStatGrades, grade); }

}  // namespace kw::core
