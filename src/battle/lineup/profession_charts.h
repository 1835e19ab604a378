#pragma once

#include <string>

#include "ui/fwd.h"
#include "ui/widget.h"

namespace kw::core {
struct Game;
}

namespace kw::battle {

/// Which profession counters which, in one line.
class CounterStrip : public ui::Widget<CounterStrip> {
public:
    explicit CounterStrip(std::string name);
};

/// The two pop-ups that picture how the professions (zhiye) counter (kezhi) each other.
class ProfessionCharts {
public:
    explicit ProfessionCharts(core::Game& game);

    void OpenZhiyekezhiInter();
    void CloseZhiyeKezhiInter();
    void OpenZhiyekezhi2Inter();
    void CloseZhiyeKezhi2Inter();

private:
    ui::Popup& zhiyekezhig;
    ui::Popup& zhiyekezhi2g;
};

}  // namespace kw::battle
