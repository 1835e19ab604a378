#pragma once

#include "campaigns/conquest/base/level_steps.h"
#include "ui/fwd.h"
#include "ui/widgets/list.h"

namespace kw::campaigns {

/// The row of something to train or research, with a light that tells whether its next level can be paid for.
class ShangluoXunlianPref : public ui::ListRow {
public:
    ShangluoXunlianPref(std::shared_ptr<ShangluoItem> it, const LevelStep& step, const Holdings& held);

    const std::shared_ptr<ShangluoItem> item;
};

/// The details of such an item: its name, lines of the owner's choosing, its costs and the level-up button.
class LevelDetails : public ui::Widget<LevelDetails, ui::Parchment> {
public:
    struct Names {
        const char *panel, *title, *button;
        std::array<const char*, 3> costItems, costAmounts;
    };

    LevelDetails(const Names& names, ui::Action levelUp);

    ui::Label& AddLine(std::string name, std::string_view caption);
    /// Each reads "needed/held"; when nothing is due, "-/held".
    void ShowCosts(const LevelStep& step, const Holdings& held, bool due);

    ui::Label& title;

private:
    ui::Column& lines_;
    std::array<ui::Label*, 3> costItems_{}, costAmounts_{};
};

}  // namespace kw::campaigns
