#pragma once

#include <string_view>

namespace kw::core {

/// The ranks that souls, equipment and jades are written with, lowest first, and the grades whose colours they wear.
/// Each kind of item comes in some of them only.
struct GradeWord {
    std::string_view word, grade;
};
inline constexpr GradeWord kGradeWords[] = {{"兵", "N"},  {"校", "G"},   {"将", "R"},
                                            {"侯", "SR"}, {"王", "SSR"}, {"帝", "SP"}};

/// The grade of a rank's word: "王" is "SSR". "" for any other word.
std::string_view GradeOfWord(std::string_view word);

}  // namespace kw::core
