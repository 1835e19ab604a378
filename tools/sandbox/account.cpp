/*
 * Keeps one player's items, generals and souls as records of named fields. A worn soul is linked
 * from both sides: the general's slot field holds the soul's id and the soul's equipid holds the
 * general's. Wear and TakeOff change both links and then call Refresh, which works out the
 * general's bonuses, set and power from the slots.
 */
#include "sandbox/account.h"

#include <array>
#include <utility>

#include "base/lookup.h"
#include "base/text.h"
#include "sandbox/roster.h"

namespace kw::sandbox {
namespace {

/// What a soul attribute adds to; a share counts in hundredths of the general's own stat.
struct Bonus {
    std::string_view attribute, stat;
    bool share = false;
};
// A flat row and a share row may feed the same field: 攻击 and 攻击加成 both add to "jhstr".
constexpr std::array kBonuses{Bonus{"攻击", "str"},       Bonus{"攻击加成", "str", true},
                              Bonus{"防御", "def"},       Bonus{"防御加成", "def", true},
                              Bonus{"兵力", "hp"},        Bonus{"兵力加成", "hp", true},
                              Bonus{"速度", "spd"},       Bonus{"暴击", "crt"},
                              Bonus{"暴击伤害", "crtd"},  Bonus{"谋略命中", "hit"},
                              Bonus{"谋略抵抗", "resist"}};

std::string BonusField(const Bonus& bonus) { return fmt::format("jh{}", bonus.stat); }

std::string SlotField(int pos) { return fmt::format("slot{}", pos); }

void AddBonuses(Record& general, const Record& soul) {
    for (const std::string attribute : {"mpro", "pro1", "pro2", "pro3", "pro4"}) {
        // The attribute's name is in "pro1" and its value in "pro1n". Names without a row in the
        // table add nothing.
        const Bonus* bonus = FindRow(kBonuses, &Bonus::attribute, soul.Get(attribute));
        if (!bonus) continue;
        const int value = soul.Int(attribute + "n");
        // Shares use the general's own stat, not the bonus so far, so they do not compound. 15
        // hundredths of 210 are 3150 / 100 = 31, rounded down.
        general.Add(BonusField(*bonus), bonus->share ? value * general.Int(bonus->stat) / 100 : value);
    }
}

}  // namespace

int Account::ItemCount(std::string_view itemName) const {
    const Record* item = items.Find("name", itemName);
    return item ? item->Int("num") : 0;
}

void Account::SetItem(std::string_view itemName, int count) {
    // A change below zero ends here too: adding -5 to 3 items gives -2 and removes the item.
    if (count <= 0) return items.Remove("name", itemName);
    Record* item = items.Find("name", itemName);
    // The number comes from the same counter as FreshId, so an item and a general never share one.
    // Only a new item uses it up.
    if (!item) item = &items.emplace_back(Layout::Item(), fmt::format("nomap_{}_{}__0_0_0_0", ++lastId, itemName));
    item->Set("num", count);
}

void Account::Rename(std::string roleName) {
    name = std::move(roleName);
    // He is found by his fixed id, so renaming works again after the first time. Before he exists,
    // only the role gets the name.
    if (Record* protagonist = FindGeneral(kProtagonist)) protagonist->Set("name", name);
}

const Record* Account::FindGeneral(std::string_view generalName) const {
    return generalName == kProtagonist ? generals.Find("wujiangid", kProtagonistId)
                                       : generals.Find("name", generalName);
}

Record* Account::FindGeneral(std::string_view generalName) {
    // The cast only takes back the const that as_const added, so both overloads share one search.
    return const_cast<Record*>(std::as_const(*this).FindGeneral(generalName));
}

Record& Account::AddGeneral(std::string_view generalName, int level, int star) {
    return generals.emplace_back(MakeGeneral(generalName, level, star)).Set("id", FreshId());
}

Record& Account::AddSoul(std::string_view type, int pos, int star, int level) {
    // The seed depends on the counter alone, so the same sequence of calls makes the same souls.
    // It is read before FreshId raises the counter.
    const int seed = static_cast<int>(Fnv1a(std::to_string(lastId)) % 10007);
    return souls.emplace_back(MakeSoul(type, pos, star, level, seed)).Set("id", FreshId());
}

void Account::Wear(std::string_view generalId, std::string_view soulId) {
    Record& general = generals.At("id", generalId);
    Record& soul = souls.At("id", soulId);
    const std::string slot = SlotField(soul.Int("pos"));
    // First the slot is emptied, then the soul leaves its former wearer, whose figures are
    // refreshed as well. If this general already wears the soul, the second call finds it unworn
    // and does nothing.
    TakeOff(general.Get(slot));
    TakeOff(soul.Get("id"));
    soul.Set("equipid", general.Get("id"));
    Refresh(general.Set(slot, soul.Get("id")));
}

void Account::TakeOff(std::string_view soulId) {
    // The id may be a view of the slot text that is cleared below, so do not read soulId after
    // this lookup.
    Record* soul = soulId.empty() ? nullptr : souls.Find("id", soulId);
    if (!soul || soul->Get("equipid").empty()) return;
    if (Record* wearer = generals.Find("id", soul->Get("equipid")))
        Refresh(wearer->Set(SlotField(soul->Int("pos")), ""));
    soul->Set("equipid", "");
}

void Account::Refresh(Record& general) const {
    constexpr int kPiecesOfASet = 4;
    // AddBonuses adds to these fields, so without the reset each refresh would count the same
    // souls again.
    for (const Bonus& bonus : kBonuses) general.Set(BonusField(bonus), 0);
    general.Set("jianghun", "");
    std::map<std::string, int> pieces;
    for (int pos = 1; pos <= kSoulSlots; ++pos) {
        const std::string& soulId = general.Get(SlotField(pos));
        const Record* soul = soulId.empty() ? nullptr : souls.Find("id", soulId);
        if (!soul) continue;
        AddBonuses(general, *soul);
        // With six slots only one type can reach four pieces, so the set is named at most once. A
        // fifth piece no longer equals four and changes nothing.
        if (++pieces[soul->Get("type")] == kPiecesOfASet) general.Set("jianghun", soul->Get("type"));
    }
    // Comes last, so that the power is worked out from the new bonuses and set.
    general.Set("zhandouli", Power(general));
}

}  // namespace kw::sandbox
