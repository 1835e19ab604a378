#pragma once

#include <array>
#include <vector>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::campaigns {

class GongdazhudiPref;

/// The garrison's attack tab: the player's standing, and nine opponents in three groups.
class GongdazhudiManager {
public:
    GongdazhudiManager(core::Game& game, ui::Node& parent);

    void UpdateShowGongdaZhudi();

    ui::Column& zhudimain;

private:
    void AddStanding();
    void AddGroup(int group);

    core::Game& game_;
    ui::Label *tier_ = nullptr, *jiponum = nullptr, *jipojiangli = nullptr;
    ui::Label *zhudijifen = nullptr, *zhudijifenjiangli = nullptr;
    std::array<ui::Label*, 3> zhudigongdary{}, zhudigongdajifen{};
    std::vector<GongdazhudiPref*> zhudienemyprefs;
};

}  // namespace kw::campaigns
