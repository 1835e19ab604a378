#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "base/fields.h"

namespace kw::core {

struct Jianghun;
struct Wujiang;
struct WujiangInfoSkill;

/// Reads generals, finding their souls and catalogue rows without a search for each. The lists must not change under
/// it.
class GeneralReader {
public:
    GeneralReader(const Records<Jianghun>& souls, const Records<WujiangInfoSkill>& catalogue);

    std::shared_ptr<Wujiang> Read(std::string_view info) const;

private:
    std::unordered_map<std::string_view, const std::shared_ptr<Jianghun>*> souls_;
    std::unordered_map<int, const WujiangInfoSkill*> catalogue_;
};

}  // namespace kw::core
