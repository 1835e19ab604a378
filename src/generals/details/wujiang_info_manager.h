#pragma once

#include <vector>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
struct Wujiang;
}  // namespace kw::core

namespace kw::generals {

class DetailStage;
class SkillBar;
class SoulSlot;
class StatTable;

/// Another player's general, from a name card, over any screen.
class WujiangInfoManager {
public:
    explicit WujiangInfoManager(core::Game& game);

    void Init(const core::Wujiang& general);
    bool IsShown() const;

private:
    void UpdateShowWujiangJianghun(const core::Wujiang& general);

    ui::Page& page_;
    DetailStage& stage_;
    StatTable& stats_;
    SkillBar& skills_;
    std::vector<SoulSlot*> jheplist;
};

}  // namespace kw::generals
