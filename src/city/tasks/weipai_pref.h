#pragma once

#include "ui/fwd.h"
#include "ui/widgets/boxes.h"

namespace kw::core {
class ItemIcon;
class PriceTag;
struct Game;
struct Task;
}  // namespace kw::core

namespace kw::city {

/// The row of a dispatch: its cost and reward, and the generals who would go.
class WeipaiPref : public ui::Widget<WeipaiPref, ui::Plate> {
public:
    explicit WeipaiPref(core::Game& game);

    void UpdateShow(std::shared_ptr<core::Task> t);

private:
    /// Gives the sum of their scores.
    int ShowGenerals(std::string_view pro);
    void WeiPai();

    core::Game& game_;
    std::shared_ptr<core::Task> task;
    ui::Row& heading_;
    core::ItemIcon& icon_;
    ui::Column& texts_;
    ui::Label& wpname;
    ui::Label& bonus;
    core::PriceTag& needlc;
    ui::Grid& generals_;
    ui::ProgressBar& score_;
    ui::Label& wcd;
};

}  // namespace kw::city
