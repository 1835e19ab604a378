/*
 * Parses the entries of the main line, spells numbers in Chinese numerals and finds the tutorial
 * due at a given point. The results depend on the arguments and the constant tables alone.
 */
#include "maps/warchess/chapters/chapter_rules.h"

#include <span>

#include "base/fields.h"
#include "base/lookup.h"

namespace kw::maps {
namespace {

constexpr std::string_view kNumerals[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

struct Lesson {
    int key;
    std::string_view name;
};

// The key is the number of chapters cleared, not a chapter about to be played; numbers without a
// row have no tutorial.
constexpr Lesson kAfterChapters[] = {{2, "使用储备经验引导"}, {3, "战棋版装备将魂引导"}, {5, "战棋版招募引导"},
                                     {6, "英雄启程开启引导"}, {8, "战棋英雄传引导"},     {9, "驻地玩法引导"},
                                     {10, "主角天赋引导"},    {14, "上古之地开启引导"}};

constexpr Lesson kLineUps[] = {
    {3, "战旗队伍职业更换一"}, {4, "战旗队伍职业更换二"}, {5, "战旗队伍职业更换三"}, {6, "战旗出战将领更换一"}};

std::string_view LessonFor(std::span<const Lesson> lessons, int key) {
    const Lesson* lesson = FindRow(lessons, &Lesson::key, key);
    return lesson ? lesson->name : "";
}

std::string Digits(int number) {
    std::string text;
    for (const char digit : std::to_string(number)) text += ElementOr(kNumerals, digit - '0');
    return text;
}

}  // namespace

MainLineChapter::MainLineChapter(std::string_view entry) {
    const Fields fields(entry, '_');
    name = fields.Text(0);
    // An entry without a second field leaves the level empty.
    if (fields.Has(1)) level = TryParseInt(fields.View(1));
}

// The last digit is split off from the tens: 14 becomes "一", "十" and "四".
std::string GetNumStrbyNum(int number) {
    return number < 10 ? Digits(number) : Digits(number / 10) + "十" + Digits(number % 10);
}

// The fallback to 1 also keeps the index inside the table.
std::string_view ShuziChange(int number) { return kNumerals[number >= 1 && number <= 10 ? number : 1]; }

std::string_view TutorialAfterChapters(int cleared) { return LessonFor(kAfterChapters, cleared); }

std::string_view LineUpTutorial(int chapter) { return LessonFor(kLineUps, chapter); }

}  // namespace kw::maps
