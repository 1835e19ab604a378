/*
 * Applies small changes to the held generals and souls: add, remove or change, singly or from a
 * '|' list. The list forms parse each part and pass it to the single form. Generals are read
 * against the souls held at that moment, so when both change, the souls have to be applied first.
 */
#include <algorithm>

#include "core/state/general_reader.h"
#include "core/state/kw_manager.h"

namespace kw::core {
namespace {

template <class Apply>
void ForEachPart(std::string_view text, Apply apply) {
    // Empty parts are skipped, so "a||b" applies two parts and an empty text none.
    for (const std::string_view part : Fields(text, '|')) {
        if (!part.empty()) apply(part);
    }
}

template <class Apply>
void ForEachGeneral(const KWManager& state, std::string_view text, Apply apply) {
    if (text.empty()) return;
    // One reader serves the whole text; the changes made meanwhile touch only the list of
    // generals, which it is not given.
    const GeneralReader reader(state.jianghuns, state.wujiangskillinfo);
    ForEachPart(text, [&](std::string_view part) { apply(reader.Read(part)); });
}

template <class Record>
void RemoveFirst(Records<Record>& list, std::string_view id) {
    // Takes out the first match only; an id that is not held changes nothing.
    const auto found = std::ranges::find(list, id, &Record::id);
    if (found != list.end()) list.erase(found);
}

}  // namespace

void KWManager::WujiangAdd(std::shared_ptr<Wujiang> general) { wujiangs.push_back(std::move(general)); }

void KWManager::WujiangRemove(std::string_view wjid) { RemoveFirst(wujiangs, wjid); }

// A changed general moves to the end of the list: changing a in a, b, c gives b, c, a. One that is
// not held yet is simply added.
void KWManager::WujiangChange(std::shared_ptr<Wujiang> general) {
    WujiangRemove(general->id);
    WujiangAdd(std::move(general));
}

void KWManager::WujiangAdds(std::string_view wjsinfo) {
    ForEachGeneral(*this, wjsinfo, [this](auto general) { WujiangAdd(std::move(general)); });
}

void KWManager::WujiangRemoves(std::string_view wjids) {
    ForEachPart(wjids, [this](std::string_view wjid) { WujiangRemove(wjid); });
}

void KWManager::WujiangChanges(std::string_view wjcginfos) {
    ForEachGeneral(*this, wjcginfos, [this](auto general) { WujiangChange(std::move(general)); });
}

void KWManager::JianghunAdd(std::shared_ptr<Jianghun> soul) { jianghuns.push_back(std::move(soul)); }

void KWManager::JianghunRemove(std::string_view jhid) { RemoveFirst(jianghuns, jhid); }

void KWManager::JianghunChange(std::shared_ptr<Jianghun> soul) {
    JianghunRemove(soul->id);
    JianghunAdd(std::move(soul));
}

void KWManager::JianghunAdds(std::string_view jhsinfo) {
    ForEachPart(jhsinfo, [this](std::string_view info) { JianghunAdd(std::make_shared<Jianghun>(info)); });
}

void KWManager::JianghunRemoves(std::string_view jhids) {
    ForEachPart(jhids, [this](std::string_view jhid) { JianghunRemove(jhid); });
}

void KWManager::JianghunChanges(std::string_view jhcginfos) {
    ForEachPart(jhcginfos, [this](std::string_view info) { JianghunChange(std::make_shared<Jianghun>(info)); });
}

}  // namespace kw::core
