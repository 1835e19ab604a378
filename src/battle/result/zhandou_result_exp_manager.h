#pragma once

#include "ui/fwd.h"
#include "ui/widget.h"

namespace kw::core {
class KWManager;
class Portrait;
struct Wujiang;
}  // namespace kw::core

namespace kw::battle {

/// A general's row in a result: his level and experience, and what he gained.
class ZhandouResultExpManager : public ui::Widget<ZhandouResultExpManager> {
public:
    explicit ZhandouResultExpManager(const core::KWManager& state);

    void UpdateShow(const core::Wujiang& wj, int gained);

private:
    const core::KWManager& state_;
    core::Portrait& touxiangicon;
    ui::Column& middle_;
    ui::Row& head_;
    ui::Label& wujiangname;
    ui::Label& jx;
    ui::Stars& star;
    ui::Label& lv;
    ui::ProgressBar& expbar;
    ui::Label& addexp;
};

}  // namespace kw::battle
