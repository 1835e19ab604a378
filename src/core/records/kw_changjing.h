#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/fields.h"
#include "core/records/kw_npc.h"

namespace kw::core {

/// A story scene (changjing), holding NPCs or sub-scenes: "id,name,icon,holds NPCs,parent id,description".
struct KWChangjing {
    KWChangjing() = default;
    explicit KWChangjing(std::string_view text);

    int id = 0;
    std::string name;
    std::string type;
    bool isnpcchangjing = false;
    /// 0 for a top scene.
    int lastchangjingid = 0;
    std::string desc;

    /// Linked once every scene is known.
    std::weak_ptr<KWChangjing> lastchangjing;
    Records<KWChangjing> ownchangjings;
    Records<KWNPC> ownnpcs;
};

}  // namespace kw::core
