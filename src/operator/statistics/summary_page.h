#pragma once

#include <vector>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::console {

class DateForm;
class FenxiManager;
class GuanliManager;

/// The console's page of totals, counted from the dump that the statistics screen holds.
class SummaryPage {
public:
    SummaryPage(core::Game& game, GuanliManager& console, const FenxiManager& statistics);

private:
    void UpdateKWUSER();

    core::Game& game_;
    const FenxiManager& statistics_;
    ui::Page& kwuserinter;
    DateForm& dates_;
    std::vector<ui::Label*> figures_;
};

}  // namespace kw::console
