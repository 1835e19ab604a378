#pragma once

#include "ui/fwd.h"
#include "ui/widgets/list.h"

namespace kw::core {
class ItemIcon;
struct Achieve;
struct Game;
}  // namespace kw::core

namespace kw::story {

/// An achievement of the hero departure, with the button that claims it.
class TaskYingxiongPref : public ui::Widget<TaskYingxiongPref, ui::ListRow> {
public:
    explicit TaskYingxiongPref(core::Game& game);

    void UpdateShow(std::shared_ptr<core::Achieve> a);

private:
    void OnClickGet();

    core::Game& game_;
    core::ItemIcon& icon_;
    ui::Column& texts_;
    ui::Label& taskDesc;
    ui::Label& taskBonus;
    ui::Button& claim_;
    std::shared_ptr<core::Achieve> achieve;
};

}  // namespace kw::story
