/*
 * Holds the soul effects and looks them up by name. UpdateJHTXInfo splits the text into entries
 * and files each name under its slot; the lookups rely on entries and names sharing one index.
 */
#include "core/state/effect_catalogue.h"

#include <algorithm>

#include "base/fields.h"
#include "base/lookup.h"
#include "base/text.h"

namespace kw::core {

void EffectCatalogue::UpdateJHTXInfo(std::string_view info) {
    EffectCatalogue read;
    read.jhtxinfo = info;
    if (!info.empty()) read.texiaoinfolist = Split(info, '&');
    for (const std::string& entry : read.texiaoinfolist) {
        const Fields fields(entry, '_');
        const std::string_view slot = fields.View(0);
        const std::string& name = read.texiaolist.emplace_back(fields.View(1));
        if (slot == "1") read.texiaolist1.push_back(name);
        if (slot == "3") read.texiaolist3.push_back(name);
        if (slot == "5") read.texiaolist5.push_back(name);
    }
    *this = std::move(read);
}

bool EffectCatalogue::isTexiao(std::string_view name) const { return IsIn(name, texiaolist); }

std::string EffectCatalogue::GetTexiaoinfo(std::string_view name) const {
    // For an unknown name the index equals the length of the list, which is past the end, so
    // ElementOr gives its fallback.
    return ElementOr(texiaoinfolist, std::ranges::find(texiaolist, name) - texiaolist.begin());
}

std::string EffectCatalogue::GetTexiaoinfoDesc(std::string_view name) const {
    // Returns before an empty entry could reach fields[0].
    if (!isTexiao(name)) return "";
    const std::vector<std::string> fields = Split(GetTexiaoinfo(name), '_');
    return fmt::format("{}号位特效，赋予将魂后效果：{}", fields[0], ElementOr(fields, 2));
}

}  // namespace kw::core
