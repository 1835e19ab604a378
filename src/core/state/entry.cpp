/*
 * Fills the store from the texts of the "init" reply and gathers the tips for gains made while
 * away. ApplyEntry hands each text to its reader; most optional texts are skipped when empty, so a
 * repeated "init" keeps what is held. CollectionTips is separate because the hourly collection
 * uses the same format.
 */
#include "core/state/entry.h"

#include "base/log.h"
#include "base/text.h"
#include "core/records/huodonginfo.h"
#include "core/records/kachi_info.h"
#include "core/state/kw_manager.h"

namespace kw::core {
namespace {

constexpr int kStageKeyFields = 3;
// In the order of the gains text: grain, gold, gems.
constexpr std::array<std::string_view, 3> kGainTips{"获得粮草x", "获得金币x", "获得宝石x"};

/// '|' entries, each a key of three ',' fields and then its value.
TextMap<std::string> ReadStageTable(std::string_view text) {
    TextMap<std::string> table;
    if (text.empty()) return table;
    for (const std::string_view entry : Fields(text, '|')) {
        // The value may itself hold commas: in "a,b,c,x,y" field 3 starts at offset 6, so the key
        // is "a,b,c" and the value "x,y".
        const std::size_t valueStart = Fields(entry, ',').View(kStageKeyFields).data() - entry.data();
        AddOnce(table, entry.substr(0, valueStart - 1), std::string(entry.substr(valueStart)));
    }
    return table;
}

void Initback1(KWManager& state, std::string_view stageDrops) {
    LogDebug("{}", stageDrops);
    state.guanqialvchanchuinfo = ReadStageTable(stageDrops);
}

std::vector<std::string> InitBack2(KWManager& state, std::string_view identity) {
    const Fields parts(identity, '|');
    state.id = parts.Text(0);
    // With only an id, the clock stays as it was and there are no tips.
    if (!parts.Has(1) || parts.View(1).empty()) return {};
    state.SetServerTime(parts.Int64(1));
    // The gains are optional, and read as in the hourly collection.
    return CollectionTips(parts.Has(2) ? parts.View(2) : "");
}

void InitBack3(KWManager& state, std::string_view events, std::string_view pools) {
    if (!events.empty()) state.huodonginfo = ReadRecords<Huodonginfo>(events, '|', state);
    if (!pools.empty()) state.kachiinfo = ReadRecords<KachiInfo>(pools, '|', state);
}

}  // namespace

std::vector<std::string> ApplyEntry(KWManager& state, const EntryTexts& texts) {
    // Reads through userziyuan, so the state blocks must have filled it before.
    state.pianIndex = state.userziyuan->pianIndex;
    state.zhangjieIndex = state.userziyuan->zhangjieIndex;
    Initback1(state, texts.pstr);
    if (!texts.pstr7.empty()) state.UpdateTianfuTree(texts.pstr7);
    // Counters and chapters are taken as a pair; if either is empty, both stay as held.
    if (!texts.pstr8.empty() && !texts.pstr9.empty()) {
        state.UpdateJilus(texts.pstr8);
        state.zhanqizhuxianinfo = texts.pstr9;
    }
    if (!texts.pstr6.empty()) state.newzhuxianinfo = ReadStageTable(texts.pstr6);
    // The clock is learnt first, as the events and pools are dated by it.
    auto tips = InitBack2(state, texts.pstr3);
    InitBack3(state, texts.pstr4, texts.pstr5);
    return tips;
}

std::vector<std::string> CollectionTips(std::string_view gains) {
    const Fields amounts(gains, '_');
    std::vector<std::string> tips;
    if (amounts.Count() < std::ssize(kGainTips)) return tips;
    for (int index = 0; index < std::ssize(kGainTips); ++index) {
        // Compared as text: "5_0_2" gives tips for 5 grain and 2 gems, and none for gold.
        if (amounts.View(index) != "0") tips.push_back(fmt::format("{}{}", kGainTips[index], amounts.View(index)));
    }
    return tips;
}

}  // namespace kw::core
