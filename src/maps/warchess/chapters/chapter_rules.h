#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kw::maps {

/// The held item that counts the main-line chapters cleared.
inline constexpr std::string_view kMainLineProgress = "战棋主线进度";

/// One entry of the main line: "name_needed level".
struct MainLineChapter {
    explicit MainLineChapter(std::string_view entry);

    std::string name;
    /// None when the entry names no level: such a chapter never opens by itself.
    std::optional<int> level;
};

/// A main-line chapter's number: 10 is "一十", 25 is "二十五".
std::string GetNumStrbyNum(int number);
/// A volume's number; it knows only 1 to 10, and gives "一" for any other.
std::string_view ShuziChange(int number);

/// The tutorial that follows the clearing of that many chapters, or "".
std::string_view TutorialAfterChapters(int cleared);
/// The tutorial of that chapter's line-up, or "".
std::string_view LineUpTutorial(int chapter);

}  // namespace kw::maps
