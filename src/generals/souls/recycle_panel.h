/*
 * Declares the recycling half, which keeps no list of chosen souls itself but reads the marks from
 * the game state.
 */
#pragma once

#include <vector>

#include "generals/souls/soul_rules.h"
#include "generals/souls/soul_workshop.h"

namespace kw::core {
struct Reply;
}

namespace kw::generals {

/// The workshop's half that turns free souls into gold and soul materials.
class RecyclePanel {
public:
    RecyclePanel(core::Game& game, MyWujiangsManager& screen, SoulPage& page, SoulWorkshop& workshop,
                 JianghunInfoManager& info);

private:
    void AddShortcuts();
    void AddTotals();
    SoulRecords Marked() const;
    void ShowTotals();
    void HuishouJianghun();
    void OnRecycled(const core::Reply& reply);

    core::Game& game_;
    SoulWorkshop& workshop_;
    SoulWorkshop::Half half_;
    // Null until AddTotals runs in the constructor.
    ui::Label* hsnum = nullptr;
    // One label for each row of kYields, in the same order.
    std::vector<ui::Label*> yields_;
};

}  // namespace kw::generals
