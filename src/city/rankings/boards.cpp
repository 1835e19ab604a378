/*
 * Describes the rankings in one constant table and turns a reply into the numbered rows of a
 * board. The table ties each button to its command, tie rule, row limit and score format, so the
 * panel needs no code of its own for a single board. Standings places the player's row among the
 * others, numbers them and then cuts the list.
 */
#include "city/rankings/boards.h"

#include <fmt/format.h>

#include "base/lookup.h"

namespace kw::city {
namespace {

using core::Paihang;
using enum BoardGroup;

std::string Number(int score) { return std::to_string(score); }

constexpr Board PowerBoard(const char* button, std::string_view word, std::string_view title,
                           Owner owner = Owner::Player) {
    return {Power, button, word, title, owner, Tie::BeforeLastRow, 10, "战力", Number};
}

constexpr Board RealmBoard(const char* button, std::string_view word, std::string_view title) {
    return {Progress, button, word, title, Owner::Player, Tie::LowerTime, 50, "进度", Number};
}

constexpr Board CoopBoard(const char* button, std::string_view word, std::string_view title) {
    return {Coop, button, word, title, Owner::Player, Tie::LowerDetail, 50, "进度", GetPaihangXieli};
}

// The order matters to RankingPanel: the hub's button asks for the first entry, and the boards of
// one group must stay next to each other, because a chip's index is the distance from the first
// board of its group.
constexpr Board kBoards[] = {
    PowerBoard("OnClick15renpaihang", "get15paihang", "最强十五将战力"),
    PowerBoard("OnClick5renpaihang", "getpaihang", "五人战力"),
    PowerBoard("OnClick1renpaihang", "getpaihang2", "最强武将", Owner::General),
    {Progress, "OnClickjindupaihang", "getpaihang3", "主线进度", Owner::Player, Tie::LowerDetail, 10, "评价", Number},
    RealmBoard("OnClickZhurongrank", "getzhurongrank", "火神进度"),
    RealmBoard("OnClickNvwarank", "getnvwarank", "娲皇进度"),
    RealmBoard("OnClickChiyourank", "getchiyourank", "魔神进度"),
    RealmBoard("OnClickPangurank", "getpangurank", "盘古进度"),
    CoopBoard("OnClickXielirankJian", "getxielirankjian", "剑之协力"),
    CoopBoard("OnClickXielirankCe", "getxielirankce", "策之协力"),
    CoopBoard("OnClickXielirankQi", "getxielirankqi", "骑之协力"),
    CoopBoard("OnClickXielirankQiang", "getxielirankqiang", "枪之协力"),
    {Alliance, "OnClickLianmengPower", "getlianmengpowerrank", "总战力", Owner::Alliance, Tie::LowerDetail, 5, "战力",
     Number},
    {Alliance, "OnClickLianmengbagua", "getlianmengbaguarank", "八卦进度", Owner::Alliance, Tie::LowerDetail, 5, "进度",
     GetPaihangLianmengbagua},
    {Alliance, "OnClickLianmengyuanzhneg", "getlianmengyuanzhengrank", "远征进度", Owner::Alliance, Tie::LowerDetail, 5,
     "进度", GetPaihangLianmengyuanzheng, Number},
};

// With BeforeLastRow, an own score of 500 passes over an equal row unless it is the last one.
// Among 600, 500 and 400 it therefore goes before 400 and becomes third.
bool GoesBefore(const Paihang& own, const Paihang& row, bool lastRow, Tie tie) {
    if (own.power != row.power) return own.power > row.power;
    if (tie == Tie::BeforeLastRow) return lastRow;
    const auto breaker = tie == Tie::LowerTime ? &Paihang::time : &Paihang::duanwei;
    // The breakers are texts and are compared as numbers, the lower one first. If they are equal
    // too, the player's row goes behind.
    return ParseInt(own.*breaker) < ParseInt(row.*breaker);
}

}  // namespace

std::span<const Board> Boards() { return kBoards; }

Standings::Standings(std::string_view info, const Board& board) : rows(ReadRecords<Paihang>(info, '|')) {
    // The first record is the player's own, so the reply must hold at least one; at() throws on an
    // empty list.
    own = rows.at(0);
    own->rank = kUnplaced;
    // Removes the leading record and also the player's row within the board, so the player cannot
    // be listed twice.
    std::erase_if(rows, [id = own->id](const auto& row) { return row->id == id; });

    const auto place = std::ranges::find_if(
        rows, [&](const auto& row) { return GoesBefore(*own, *row, row == rows.back(), board.tie); });
    // If the player beats no row, or there are no others, the own row is not inserted and keeps
    // kUnplaced.
    if (place != rows.end()) rows.insert(place, own);
    for (int rank = 1; const auto& row : rows) row->rank = rank++;
    // Cutting comes after numbering, so the player can hold place 37 on a board that shows ten.
    // The minimum keeps a short list from being padded with null rows.
    rows.resize(std::min<std::size_t>(rows.size(), board.rowsShown));
}

std::string GetPaihangXieli(int p) {
    // Ten stages to a level: 10 gives "初级-10", 11 gives "中级-1" and 21 gives "高级-1".
    if (p <= 10) return fmt::format("初级-{}", p);
    return p <= 20 ? fmt::format("中级-{}", p - 10) : fmt::format("高级-{}", p - 20);
}

std::string GetPaihangLianmengbagua(int p) {
    constexpr std::string_view kGrades[] = {"E", "D", "C", "B", "A", "S", "SS", "SSS", "SSSS"};
    return std::string(ElementOr(kGrades, p));
}

std::string GetPaihangLianmengyuanzheng(int p) {
    // The harder level is stored with an offset of 2000, so 5 reads "简单-5" and 2005 reads "普通-5".
    return p <= 999 ? fmt::format("简单-{}", p) : fmt::format("普通-{}", p - 2000);
}

std::string_view TierGrade(int tier) {
    constexpr std::string_view kGrades[] = {"", "N", "R", "SR"};
    return ElementOr(kGrades, tier);
}

}  // namespace kw::city
