/*
 * Answers questions about the story from the state or a record, without changing either.
 */
#include "story/scenes/story_rules.h"

#include <algorithm>

#include "base/text.h"
#include "core/records/kw_changjing.h"
#include "core/records/kw_zhujiemian.h"
#include "core/state/kw_manager.h"

namespace kw::story {

core::KWTask CurrentTask(const core::KWManager& state) {
    return state.userzhujiemian ? state.userzhujiemian->currenttask : core::KWTask();
}

std::shared_ptr<core::KWNPC> CurrentNpc(const core::KWManager& state) {
    // The id alone is not enough: without a story record there is nobody to look up.
    return state.userzhujiemian ? state.userzhujiemian->GeTNPCByid(state.currentnpcid) : nullptr;
}

bool HasTanhao(const core::KWChangjing& scene) {
    if (scene.isnpcchangjing) return std::ranges::any_of(scene.ownnpcs, &core::KWNPC::HasTanhao);
    // Recurses through the places until it meets scenes of people; an empty list counts as no
    // news.
    return std::ranges::any_of(scene.ownchangjings, [](const auto& place) { return HasTanhao(*place); });
}

std::string FavourDialogue(const core::KWNPC& npc) {
    // Three fields parted by commas: 0, the name and the text.
    return fmt::format("0,{},(他对你的态度是：[ff0000]{}({})[-]，如果给予他[ff0000]{}[-]的话他会很高兴)", npc.name,
                       npc.FavourLevel(), npc.haogan, ReplaceAll(npc.aihao, "=", " "));
}

}  // namespace kw::story
