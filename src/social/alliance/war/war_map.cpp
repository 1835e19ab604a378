/*
 * Parses the war's state from nested text, with a different separator at each level: '=' for the
 * map, 'X' for a stronghold, '&' between line-ups and '.' within one. Later states are merged into
 * the strongholds already held.
 */
#include "social/alliance/war/war_map.h"

#include <algorithm>

namespace kw::social {

KWLianmengzhanJudianZhenrong::KWLianmengzhanJudianZhenrong(std::string_view text) {
    Fields(text, '.').ReadFrom(0, id, zhenrong, zhiwu, name, zhenronginfo, status, zhengzaigongda);
}

KWLianmengZhanJudian::KWLianmengZhanJudian(std::string_view text) {
    const Fields fields(text, 'X');
    fields.ReadFrom(0, id, x, y, name, owner, chongzhutime);
    // Without line-up text the list stays empty, so GetHuoNum gives 0.
    if (fields.View(6).empty()) return;
    for (const std::string_view lineUp : fields.Cut(6, '&')) zhenrongs.emplace_back(lineUp);
}

int KWLianmengZhanJudian::GetHuoNum() const {
    // Wider than Stands(): a line-up that is neither "normal" nor "dead" still counts here.
    return static_cast<int>(std::ranges::count_if(zhenrongs, [](const auto& zr) { return zr.status != "dead"; }));
}

KWLianmengZhanMap::KWLianmengZhanMap(std::string_view text) {
    constexpr int kFirstStronghold = 6;
    const Fields fields(text, '=');
    fields.ReadFrom(0, shengyutime, point, jdnum, pointspd, timetype, elmname);
    // Six fields of standing come first, so a text of eight fields holds two strongholds, at 6 and
    // 7.
    for (int field = kFirstStronghold; fields.Has(field); ++field) {
        judians.push_back(std::make_shared<KWLianmengZhanJudian>(fields.View(field)));
    }
}

// Strongholds are matched by position. Values move into the old objects, and the old pointers then
// replace those in newer, so the final assignment keeps the objects that widgets share; surplus
// new strongholds are taken as they come.
void KWLianmengZhanMap::UpdateMap(KWLianmengZhanMap newer) {
    for (std::size_t index = 0; index < std::min(judians.size(), newer.judians.size()); ++index) {
        *judians[index] = std::move(*newer.judians[index]);
        newer.judians[index] = judians[index];
    }
    *this = std::move(newer);
}

DeployedLineUp::DeployedLineUp(std::string_view text) { Fields(text, ',').ReadFrom(0, id, player, generals); }

}  // namespace kw::social
