/*
 * Builds generals from text through two indexes that the constructor makes once. Read looks up
 * each soul slot and then the catalogue row by key, and a miss leaves that part of the general as
 * parsed.
 */
#include "core/state/general_reader.h"

#include "core/records/jianghun.h"
#include "core/records/wujiang.h"
#include "core/records/wujiang_info_skill.h"

namespace kw::core {

GeneralReader::GeneralReader(const Records<Jianghun>& souls, const Records<WujiangInfoSkill>& catalogue) {
    souls_.reserve(souls.size());
    // The index points at the list's own shared_ptr, so Read can hand out shared ownership. On
    // duplicate ids the first stays.
    for (const auto& soul : souls) {
        // An empty id stands for an empty slot.
        if (!soul->id.empty()) souls_.emplace(soul->id, &soul);
    }
    for (const auto& row : catalogue) catalogue_.emplace(row->wujiangid, row.get());
}

std::shared_ptr<Wujiang> GeneralReader::Read(std::string_view info) const {
    auto general = std::make_shared<Wujiang>(info);
    for (int slot = 0; slot < Wujiang::kSoulSlots; ++slot) {
        const auto soul = souls_.find(general->jianghunids[slot]);
        if (soul != souls_.end()) general->jianghunlist[slot] = *soul->second;
    }
    const auto row = catalogue_.find(general->wujiangid);
    if (row != catalogue_.end()) row->second->GetWujiangByWujiang(*general);
    return general;
}

}  // namespace kw::core
