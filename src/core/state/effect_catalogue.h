#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kw::core {

/// The special effects (texiao) that souls can carry: "slot_name_description", joined by '&'.
struct EffectCatalogue {
    /// Replaces the whole catalogue.
    void UpdateJHTXInfo(std::string_view info);

    bool isTexiao(std::string_view name) const;
    /// The entry of that name, and its description for the player; "" when there is none.
    std::string GetTexiaoinfo(std::string_view name) const;
    std::string GetTexiaoinfoDesc(std::string_view name) const;

    std::string jhtxinfo;
    /// The entries, and their names in the same order.
    std::vector<std::string> texiaoinfolist, texiaolist;
    /// The names of the effects for slots 1, 3 and 5.
    std::vector<std::string> texiaolist1, texiaolist3, texiaolist5;
};

}  // namespace kw::core
