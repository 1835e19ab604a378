/*
 * Holds the line-up's rules apart from its widgets: who is listed, who is refused, and how the
 * chosen ids become a command. The functions take what they need from the store and their
 * arguments, and show nothing themselves.
 */
#include "battle/lineup/line_up_rules.h"

#include "base/lookup.h"
#include "battle/lineup/launch_kinds.h"
#include "core/state/kw_manager.h"
#include "core/state/war_chess_skill.h"

namespace kw::battle {
namespace {

// The alliance war and baguafight have their own generals; every other context draws on the
// player's list.
generals::GeneralRecords& SourceOf(core::KWManager& state, std::string_view context) {
    if (context == "lianmengzhan") return state.lmzwjs;
    return context == "baguafight" ? state.baguawjs : state.wujiangs;
}

}  // namespace

generals::GeneralRecords Candidates(core::KWManager& state, std::string_view context, std::string_view pro) {
    generals::GeneralRecords& source = SourceOf(state, context);
    // Sorts the store's own list in place, as source is a reference to it. kReversed is not a
    // profession, so it sorts like an empty one, and the result is turned round at the end.
    generals::WujiangListSort(source, true, pro == kReversed ? "" : pro);

    generals::ListTerms terms{.given = source};
    terms.allowed = [&](const core::Wujiang& general) { return !IsIn(general.id, state.cannotuser); };
    // An empty xiandingchuzhan means no restriction. It holds catalogue ids, while cannotuser
    // holds record ids.
    std::erase_if(terms.given, [&](const auto& general) {
        return !state.xiandingchuzhan.empty() && !IsIn(std::to_string(general->wujiangid), state.xiandingchuzhan);
    });
    generals::GeneralRecords candidates = generals::GeneralsFor(state, context, terms);
    if (pro == kReversed) std::ranges::reverse(candidates);
    return candidates;
}

std::string_view ExpeditionRefusal(const core::KWManager& state, const core::Wujiang& general) {
    const auto troops = generals::Troops::Read(state.GetYuanzhenghpBuyId(general.id));
    if (!troops) return "";
    if (troops->ceiling < 1) return "无法出战兵力为0的将领";
    const int need = state.yuanzhengisquanli ? 2 : 1;
    // Action points count only in the conquest, and unknown ones pass as enough. With
    // yuanzhengisquanli set, 1 point is refused and 2 are accepted.
    return state.isshangluo && troops->actionPoints.value_or(need) < need ? "此武将行动点不足" : "";
}

std::string LaunchArgument(const core::KWManager& state, const LaunchKind& kind,
                           const std::vector<std::string>& slots) {
    std::string argument = kind.prefix(state);
    for (const std::string& id : slots) {
        // With prefix "8" and slots "12", "", "15" the result is "8,12,15", or "8,12,,15" when
        // places are kept.
        if (kind.keepsPlaces || !id.empty()) argument += "," + id;
    }
    return argument;
}

std::string CommanderSkillText(const core::Wujiang& general) {
    std::string text;
    if (!general.zhujiangji.empty()) text += "主将技:" + core::GetStrByZhujiangji(general.zhujiangji);
    if (!general.fujiangji.empty()) text += "\n副将技:" + core::GetStrByZhujiangji(general.fujiangji);
    return text;
}

}  // namespace kw::battle
