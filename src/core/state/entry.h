#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kw::core {

class KWManager;

/// The result strings of the reply to "init". A repeated "init" leaves out the last three.
struct EntryTexts {
    std::string_view pstr = {};   ///< Stage drops.
    std::string_view pstr3 = {};  ///< "player id|server's stamp|gains while away"; the last two are optional.
    std::string_view pstr4 = {};  ///< Events.
    std::string_view pstr5 = {};  ///< Card pools.
    std::string_view pstr6 = {};  ///< Main-story stages.
    std::string_view pstr7 = {};  ///< The talent tree.
    std::string_view pstr8 = {};  ///< War-chess counters.
    std::string_view pstr9 = {};  ///< War-chess chapters.
};

/// Fills the store from "init", after its state blocks. Gives the tips for what was gained while away.
/// Throws MalformedText at the first bad text.
std::vector<std::string> ApplyEntry(KWManager& state, const EntryTexts& texts);

/// A tip for each part of "grain_gold_gems" that is not "0"; none when a part is missing.
std::vector<std::string> CollectionTips(std::string_view gains);

}  // namespace kw::core
