/*
 * Answers questions about the player's state from the manager's public lists. Lookups by id or
 * name scan a list in order and hand out the stored record itself, so a change made through the
 * result shows in the state, and callers have to handle null. Counts and texts come back as plain
 * values, with 0 or "" for a miss. Because the first match wins, reordering a list can change
 * which of two records with the same name is found.
 */
#include "core/state/kw_manager.h"

#include <ranges>

#include "base/log.h"
#include "base/lookup.h"
#include "base/text.h"
#include "core/records/achieve.h"
#include "core/records/equip.h"
#include "core/records/task.h"
#include "core/records/user_friends.h"
#include "core/records/userzhudi.h"
#include "core/records/userzhudirank.h"
#include "core/records/wujiang_info_skill.h"
#include "core/records/yindao_task_chain.h"
#include "core/records/zhanqi_guanqiajilu.h"
#include "core/records/zhujue_tianfu_tree_node.h"
#include "core/records/zhuxian_pian.h"
#include "platform/assets.h"

namespace kw::core {
namespace {

/// The record whose catalogue id is written exactly so: "012" finds none.
template <class Record>
std::shared_ptr<Record> FindByCatalogueId(const Records<Record>& records, std::string_view text) {
    // Printing the number back and comparing it rejects other spellings of the same id: 12 prints
    // as "12", which differs from "012". Text that is no number finds nothing either.
    const auto number = TryParseInt(text);
    return number && std::to_string(*number) == text ? FindRecord(records, &Record::wujiangid, *number) : nullptr;
}

// A missing item and one held with a count of 0 both give 0; use a record lookup to tell them
// apart.
int CountOf(const Records<MapDaoju>& items, std::string_view name) {
    const auto* item = FindRow(items, &MapDaoju::name, name);
    return item ? (*item)->num : 0;
}

/// The first entry that begins with the key and the separator, or is the key alone.
std::string_view EntryOf(const std::vector<std::string>& entries, std::string_view key, char separator) {
    // The result is a view into the list's own string, key included, so it must be used or copied
    // before the list changes.
    const auto* entry = FindRow(
        entries, [separator](const std::string& text) { return Before(text, separator); }, key);
    return entry ? std::string_view(*entry) : "";
}

}  // namespace

// The four shared records are created here because lookups such as GetSuipianByName dereference
// them without a null check. The two shipped tables separate their keys differently, one with '+'
// and the other with ','.
KWManager::KWManager(const platform::Clock& clock, const platform::Assets& assets)
    : ServerClock(clock),
      userziyuan(std::make_shared<Userziyuan>()),
      userzhudi(std::make_shared<Userzhudi>()),
      uzdrk(std::make_shared<Userzhudirank>()),
      userfriends(std::make_shared<UserFriends>()),
      skillinfo(assets.Text("kwskillinfo"), '+'),
      enemywujianginfo(assets.Text("kwenemyinfo"), ',') {}

std::shared_ptr<Wujiang> KWManager::GetWujiangById(std::string_view recordId) const {
    return FindRecord(wujiangs, &Wujiang::id, recordId);
}

std::shared_ptr<Wujiang> KWManager::GetWujiangByWjId(std::string_view catalogueId) const {
    return FindByCatalogueId(wujiangs, catalogueId);
}

std::shared_ptr<Wujiang> KWManager::GetWujiangByName(std::string_view name) const {
    return FindRecord(wujiangs, &Wujiang::name, name);
}

std::shared_ptr<Wujiang> KWManager::Protagonist() const {
    return FindRecord(wujiangs, &Wujiang::wujiangid, kProtagonistId);
}

std::shared_ptr<Wujiang> KWManager::GetLMZWjById(std::string_view recordId) const {
    return FindRecord(lmzwjs, &Wujiang::id, recordId);
}

std::shared_ptr<Wujiang> KWManager::GetBaguaWjById(std::string_view recordId) const {
    return FindRecord(baguawjs, &Wujiang::id, recordId);
}

// Searches the gallery rather than the generals held, so it also answers for a general the player
// does not own.
std::string KWManager::GetProByName(std::string_view name) const {
    const auto general = FindRecord(wujiangtujians, &Wujiang::name, name);
    return general ? general->pro : "剑";
}

std::shared_ptr<WujiangInfoSkill> KWManager::GetWujiangskillInfoByWujiangid(int wujiangid) const {
    return FindRecord(wujiangskillinfo, &WujiangInfoSkill::wujiangid, wujiangid);
}

std::string KWManager::GetMorenTeam(std::string_view battleKind) const {
    const std::string_view entry = EntryOf(morenchuzhanteams, battleKind, ',');
    LogDebug("=================={}", entry);
    // Field 0 is the battle kind and field 1 the ids: "x,3 8 12" gives "3,8,12". An entry without
    // a comma has no line-up and gives "".
    const Fields fields(entry, ',');
    return fields.Has(1) ? ReplaceAll(fields.View(1), " ", ",") : "";
}

// Returns the whole entry, with the record id still in front.
std::string KWManager::GetYuanzhenghpBuyId(std::string_view recordId) const {
    return std::string(EntryOf(yuanzhenghps, recordId, ':'));
}

std::shared_ptr<Jianghun> KWManager::GetJianghunById(std::string_view soulId) const {
    return FindRecord(jianghuns, &Jianghun::id, soulId);
}

std::shared_ptr<Equip> KWManager::GetEquipById(std::string_view equipId) const {
    return FindRecord(equips, &Equip::id, equipId);
}

std::shared_ptr<MapDaoju> KWManager::GetDaojuBuyName(std::string_view name) const {
    return FindRecord(daojus, &MapDaoju::name, name);
}

int KWManager::GetDaojuNumByName(std::string_view name) const { return CountOf(daojus, name); }

// The new list shares its items with the held ones and keeps their order. Only the part before the
// first '*' is compared, so "玉*a" and "玉*b" are both of kind "玉".
Records<MapDaoju> KWManager::ItemsOfKind(std::string_view kind) const {
    Records<MapDaoju> items;
    for (const auto& item : daojus) {
        if (Before(item->name, '*') == kind) items.push_back(item);
    }
    return items;
}

std::shared_ptr<Suipian> KWManager::GetSuipianByName(std::string_view name) const {
    return FindRecord(userziyuan->suipians, &Suipian::name, name);
}

std::shared_ptr<Suipian> KWManager::GetSuipianById(std::string_view catalogueId) const {
    return FindByCatalogueId(userziyuan->suipians, catalogueId);
}

int KWManager::GetSkillpointById(std::string_view catalogueId) const {
    const auto fragments = GetSuipianById(catalogueId);
    return fragments ? fragments->skillpoint : 0;
}

std::shared_ptr<Task> KWManager::GetTask(std::string_view name) const { return FindRecord(tasks, &Task::name, name); }

std::shared_ptr<Achieve> KWManager::GetAchieve(int achieveId) const {
    return FindRecord(achieves, &Achieve::id, achieveId);
}

std::shared_ptr<YindaoTaskChain> KWManager::GetTaskChain(std::string_view name) const {
    return FindRecord(yindaotaskchains, &YindaoTaskChain::chainname, name);
}

std::shared_ptr<ZhuxianPian> KWManager::GetZhuxianPian(int pianindex, std::string_view nandu) const {
    // The difficulty is folded into the volume's id: index 3 is id 3 normally, 103 for "精锐" and
    // 203 for "英雄". An unknown difficulty counts as normal.
    const int offset = nandu == "精锐" ? 100 : nandu == "英雄" ? 200 : 0;
    return FindRecord(zhuxianpians, &ZhuxianPian::id, pianindex + offset);
}

std::string KWManager::GetCurrentGuanqiaInfo() const {
    // The key must be put together in the same order and with the same commas as the table's keys,
    // or nothing is found.
    return TextOf(guanqialvchanchuinfo, fmt::format("{},{},{}", zhandoutype, piannow, zhangjienow));
}

std::string KWManager::GetCurrentZhuxianInfo(std::string_view nandu) const {
    return TextOf(newzhuxianinfo, fmt::format("{},{},{}", nandu, piannow, zhangjienow));
}

std::shared_ptr<ZhujueTianfuTreeNode> KWManager::GetTianfutree(std::string_view name) const {
    return FindRecord(tianfutreenodes, &ZhujueTianfuTreeNode::name, name);
}

int KWManager::GetTianfuTreeLv(std::string_view name) const { return CountOf(tianfulvexps, name); }

int KWManager::GetJiluNum(std::string_view name) const {
    // Searching from the end lets a later counter override an earlier one of the same name, unlike
    // the other lookups, where the first wins.
    const auto counter = FindRecord(std::views::reverse(jilus), &ZhanqiGuanqiajilu::name, name);
    return counter ? counter->num : 0;
}

}  // namespace kw::core
