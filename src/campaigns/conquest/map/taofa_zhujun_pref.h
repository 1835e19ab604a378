#pragma once

#include "campaigns/conquest/conquest_map.h"
#include "ui/fwd.h"
#include "ui/widgets/boxes.h"

namespace kw::core {
class Portrait;
}

namespace kw::campaigns {

/// The row of one troop in a node's garrison.
class TaofaZhujunPref : public ui::Widget<TaofaZhujunPref, ui::Plate> {
public:
    TaofaZhujunPref();

    void UpdateShow(const GarrisonTroop& troop);

private:
    struct Slot {
        ui::Column& column;
        core::Portrait& portrait;
        ui::Label& name;
        ui::ProgressBar& health;
    };

    ui::Label& AddFigure(std::string name, std::string_view caption);

    ui::Row& heading_;
    ui::Label& lv;
    /// The profession of the first general, and of the others.
    std::array<ui::Label*, 2> pros;
    ui::Label& texiao;
    std::vector<Slot> slots_;
};

}  // namespace kw::campaigns
