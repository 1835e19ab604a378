/*
 * Works out what an awakening step costs: required level, gold and one or two profession books.
 * StepFromStage asks the same lookup for both books, with the second one trailing the first by a
 * stage. Beast material names are put together here too.
 */
#include "generals/awakening/awakening_rules.h"

#include <array>

#include "base/lookup.h"
#include "base/text.h"

namespace kw::generals {
namespace {

/// A profession's two series of four books.
struct Books {
    std::string_view pro, art, tactics;
};
constexpr auto kBooks = std::to_array<Books>({
    {"剑", "剑术", "步战法"},
    {"枪", "枪术", "枪战法"},
    {"骑", "骑术", "马战法"},
    {"弓", "弓术", "弓战法"},
    {"策", "策略", "兵法"},
});
constexpr auto kVolumes = std::to_array<std::string_view>({"初", "中", "高", "专"});
constexpr auto kBookGrades = std::to_array<std::string_view>({"N", "R", "R", "SR", "SR", "SSR", "SSR", "SP"});
// Indexed by stage from 0 to 8; other stages fall back to the first count, 3.
constexpr std::array kCountsByStage{3, 6, 12, 16, 20, 24, 30, 36, 44};

}  // namespace

Material GetNJXCLNameByLvAndPro(int lv, std::string_view pro, bool iszhu) {
    // The main material uses the first book for both stage 0 and stage 1. Indices 0 to 3 pick the
    // art series and 4 to 7 the tactics series: main stage 5 gives index 4, the first tactics
    // volume, grade SR, 24 pieces.
    const int index = iszhu ? std::max(lv - 1, 0) : lv - 1;
    const std::string_view* grade = ElementAt(kBookGrades, index);
    if (!grade) return {};
    // An unknown profession gets the books of the first row.
    const Books* own = FindRow(kBooks, &Books::pro, pro);
    const Books& books = own ? *own : kBooks.front();
    const std::string_view series = index < std::ssize(kVolumes) ? books.art : books.tactics;
    return {fmt::format("{}*{}", series, kVolumes[index % kVolumes.size()]), GetNJXCLNumByLv(lv), *grade};
}

int GetNJXCLNumByLv(int lv) { return ElementOr(kCountsByStage, lv, kCountsByStage.front()); }

AwakeningStep StepFromStage(int stage, std::string_view pro) {
    // Stage 0 needs level 12, stage 1 level 20 and stage 8 level 55.
    AwakeningStep step{.level = stage == 0 ? 12 : 5 * stage + 15,
                       .gold = stage < 6 ? 20000 : 30000,
                       .materials = {GetNJXCLNameByLvAndPro(stage, pro, true)}};
    // Nameless before stage 2, so those steps have one material. Stage 2 asks for 12 of the second
    // art volume and 6 of the first.
    Material second = GetNJXCLNameByLvAndPro(stage - 1, pro, false);
    if (!second.name.empty()) step.materials.push_back(std::move(second));
    return step;
}

// Grade must be 1 to 5, or at() throws. For the dragon, grade 2 gives "龙鳞*中级" and grade 4 "青龙之心".
std::string Beast::MaterialName(int grade) const {
    constexpr auto kEndings = std::to_array<std::string_view>({"*低级", "*中级", "*高级", "之心", "之魂"});
    return fmt::format("{}{}", grade <= 3 ? family : name, kEndings.at(grade - 1));
}

}  // namespace kw::generals
