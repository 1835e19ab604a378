/*
 * Reads a dungeon team from its '|'-separated text and answers questions about its members,
 * generals and dungeon. The text has no fixed positions for its later items: they depend on the
 * layout and, for a co-op team, on the number of players. A reader therefore hands the items out
 * one after another, and the members must be read in exactly the order of the text.
 */
#include "core/records/team.h"

#include <algorithm>

#include "base/fields.h"
#include "base/lookup.h"
#include "core/records/server_clock.h"

namespace kw::core {
namespace {

// Generals in a co-op team's pool. The number sets how many items each pool list takes, so a wrong
// one would shift all that follows.
constexpr int kPoolOfTwoPlayers = 14;
constexpr int kPool = 15;

struct Name {
    std::string_view code, text;
};

constexpr auto kDungeons = std::to_array<Name>({{"jx1", "青龙祠"},
                                                {"jx2", "白虎祠"},
                                                {"jx3", "朱雀祠"},
                                                {"jx4", "玄武祠"},
                                                {"jh1", "火神殿"},
                                                {"jh2", "娲皇宫"},
                                                {"jh3", "蚩尤城"},
                                                {"jh4", "盘古庙"}});

constexpr auto kFloors = std::to_array<Name>({{"1", "第一层"},
                                              {"2", "第二层"},
                                              {"3", "第三层"},
                                              {"4", "第四层"},
                                              {"5", "第五层"},
                                              {"6", "第六层"},
                                              {"7", "第七层"},
                                              {"8", "第八层"},
                                              {"9", "第九层"},
                                              {"10", "第十层"},
                                              {"11", "第十一层"},
                                              {"12", "第十二层"}});

// Gives "" for an unknown code, so names can be joined without a check.
std::string NameOf(std::span<const Name> names, std::string_view code) {
    const Name* name = FindRow(names, &Name::code, code);
    return name ? std::string(name->text) : "";
}

/// Hands out the items of a team text in order, as where one stands depends on those before it.
class ItemReader {
public:
    explicit ItemReader(std::string_view text) : items_(text, '|') {}

    void Read(std::string& text) { text = items_.Text(next_++); }
    void Read(int& number) { number = items_.Int(next_++); }
    // Takes as many items as the list has entries, so a vector must have its final size before it
    // is read. A string is a range too, but the plain overload above wins for it and takes one
    // item.
    void Read(std::ranges::range auto& list) {
        for (auto& entry : list) Read(entry);
    }
    // The comma fold runs from left to right, so the targets get their items in the order written.
    void ReadEach(auto&... targets) { (Read(targets), ...); }

private:
    Fields items_;
    int next_ = 0;
};

}  // namespace

Team::Team(std::string_view text, bool isxieli, const ServerClock& clock) {
    ItemReader items(text);
    std::string stamp;
    items.ReadEach(teamleaderUid, zhandoutypeinfo, teamstatus, teamtype, stamp, teammateUids, teammatestatus,
                   nicknames);
    waitTime = clock.GetDateTime(stamp);
    // The plain layout has the levels after the generals, the co-op layout before them.
    if (!isxieli) {
        items.ReadEach(wjnames, wjuid, wjids, teammatelv);
        return;
    }

    items.Read(teammatelv);
    // Counts the member ids read above, which is why they must come before the pool.
    const int players = GetPlayernum();
    // The pool starts at item 17. Two players have three lists of 14, so the joint battle's names
    // start at item 59; otherwise the lists hold 15 and the names start at 62.
    for (auto* pool : {&wjnames, &wjuid, &wjids}) pool->resize(players == 2 ? kPoolOfTwoPlayers : kPool);
    // Without players the lists keep their sizes but hold only empty strings.
    if (players > 0) items.ReadEach(wjnames, wjuid, wjids, cwjnames, cwjuid, cwjids, swjnames, swjuid, swjids);
}

int Team::GetPlayernum() const { return kSlots - static_cast<int>(std::ranges::count(teammateUids, "")); }

int Team::GetwjPos(std::string_view uid) const {
    const auto slot = std::ranges::find(teammateUids, uid);
    // An empty id would otherwise match a free slot.
    return uid.empty() || slot == teammateUids.end() ? -1 : static_cast<int>(slot - teammateUids.begin());
}

// Searches the line-up or pool, not the ids of the joint battle or the duel.
bool Team::IsChoose(std::string_view wjid) const { return IsIn(wjid, wjids); }

std::string Team::GetMapname() const {
    if (zhandoutypeinfo == "xl0") return "协力战";
    // "jx2,3" gives "白虎祠第三层"; a text without a second part gives "".
    const Fields parts(zhandoutypeinfo, ',');
    return parts.Has(1) ? DungeonName(parts.View(0), parts.View(1)) : "";
}

std::string DungeonName(std::string_view kind, std::string_view floor) {
    return NameOf(kDungeons, kind) + NameOf(kFloors, floor);
}

}  // namespace kw::core
