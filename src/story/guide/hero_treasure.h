#pragma once

#include <vector>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::story {

/// The hero treasure (yingxiong baozang): bought once, then claimed tier by tier as the guide chains are finished.
class HeroTreasure {
public:
    /// Adds its button and its pop-up to the page.
    HeroTreasure(core::Game& game, ui::Page& page);

    void OpenYingxiongBaozang();
    void CheckBadge();

private:
    struct TierView {
        ui::Sprite& chest;
        ui::Button& claim;
        ui::Label& state;
    };

    void AddTier(int index);

    core::Game& game_;
    ui::Badge& yxbztanhao;
    ui::Popup& yingxiongbaozanginter;
    ui::Button& openyxbzbtn;
    std::vector<TierView> tiers_;
};

}  // namespace kw::story
