/*
 * Reads the lists that are fetched apart from the state blocks: recruits, skills, talents,
 * war-chess counters and automatic tactics. Generals are read against the held souls and skill
 * catalogue, so both should be loaded first. Most methods replace a whole list, while
 * UpdateWujiangSkillInfo and UpdateZidongCelue change single entries.
 */
#include "core/records/kw_zidong_celue.h"
#include "core/records/wujiang_info_skill.h"
#include "core/records/zhanqi_guanqiajilu.h"
#include "core/records/zhujue_tianfu_tree_node.h"
#include "core/state/general_reader.h"
#include "core/state/kw_manager.h"

namespace kw::core {
namespace {

/// A list of names, each joined with its count.
template <class Counter>
Records<Counter> ReadCounters(std::string_view text, char separator, char joiner) {
    // With '.' and '_', "a_3.b_5" gives a with 3 and b with 5.
    Records<Counter> counters;
    if (text.empty()) return counters;
    for (const std::string_view entry : Fields(text, separator)) {
        const Fields fields(entry, joiner);
        counters.push_back(std::make_shared<Counter>(fields.View(0), fields.Int(1)));
    }
    return counters;
}

}  // namespace

std::shared_ptr<Wujiang> KWManager::ReadWujiang(std::string_view info) const {
    return GeneralReader(jianghuns, wujiangskillinfo).Read(info);
}

Records<Wujiang> KWManager::ReadWujiangs(std::string_view info) const {
    Records<Wujiang> generals;
    if (info.empty()) return generals;
    const GeneralReader reader(jianghuns, wujiangskillinfo);
    for (const std::string_view record : Fields(info, '|')) generals.push_back(reader.Read(record));
    return generals;
}

// The flag selects the format: '|' between full general records, or '_' between rewards that are
// turned into cards.
void KWManager::UpdateZhaomulist(std::string_view info, bool isjh) {
    if (!isjh) {
        zhaomulist = ReadWujiangs(info);
        return;
    }
    zhaomulist.clear();
    for (const std::string_view reward : Fields(info, '_')) {
        zhaomulist.push_back(std::make_shared<Wujiang>(Wujiang::RewardCard(reward)));
    }
}

void KWManager::LoadSkillCatalogue(std::string_view rows) {
    if (!rows.empty()) wujiangskillinfo = ReadRecords<WujiangInfoSkill>(rows, '|');
}

void KWManager::UpdateWujiangSkillInfo(std::string_view row) {
    const auto read = std::make_shared<WujiangInfoSkill>(row);
    // Replaces the row of a general already in the catalogue; a row for any other general is
    // dropped, not added.
    for (auto& held : wujiangskillinfo) {
        if (held->wujiangid == read->wujiangid) held = read;
    }
}

void KWManager::UpdateTianfuTree(std::string_view info) {
    const Fields parts(info, '&');
    auto nodes = ReadRecords<ZhujueTianfuTreeNode>(parts.View(0), '|');
    // Both parts are parsed before either is stored, so a bad text leaves the old tree and its
    // counts together.
    tianfulvexps = ReadCounters<MapDaoju>(parts.View(1), '.', '_');
    tianfutreenodes = std::move(nodes);
}

void KWManager::UpdateJilus(std::string_view info) { jilus = ReadCounters<ZhanqiGuanqiajilu>(info, '|', ','); }

void KWManager::UpdateZidongCelues(std::string_view info) { zidongcelues = ReadRecords<KWZidongCelue>(info, '|'); }

// Sets one general's entry in the map zidongcelue, which is separate from the list zidongcelues.
void KWManager::UpdateZidongCelue(std::string_view wjid, std::string_view celue) {
    zidongcelue.insert_or_assign(std::string(wjid), celue);
}

std::string KWManager::GetZidongcelue(std::string_view wjid) {
    // Stores the default when the general has no entry, which is why this getter is not const; an
    // existing choice is kept.
    return zidongcelue.try_emplace(std::string(wjid), "谋略").first->second;
}

}  // namespace kw::core
