#pragma once

#include <vector>

#include "core/records/buff.h"
#include "core/widgets/skill_disc.h"

namespace kw::battle {

/// One buff for each type, in order of first appearance, with `num` counting its stack.
std::vector<core::Buff> Stacked(const std::vector<core::Buff>& buffs);

/// A buff's picture, as the server names it, with its turns left and, for a stack, its count.
class BuffIcon : public ui::Widget<BuffIcon, core::BuffSquare> {
public:
    explicit BuffIcon(std::string name = "buffpref");

    void UpdateShow(const core::Buff& buff);

private:
    ui::Label& count_;
};

}  // namespace kw::battle
