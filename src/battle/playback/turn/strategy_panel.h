#pragma once

#include <array>
#include <memory>

#include "ui/fwd.h"
#include "ui/widgets/pressable.h"

namespace kw::core {
class KWManager;
class Portrait;
struct Game;
struct Wujiang;
struct ZhandouWujiang;
}  // namespace kw::core

namespace kw::battle {

class Field;
class Hud;
class ZhandouWujiangManager;

/// One general's strategy for automatic battle; a tap steps to the next.
class ZidongCelueClick : public ui::Widget<ZidongCelueClick, ui::Pressable> {
public:
    ZidongCelueClick(core::KWManager& state, std::shared_ptr<core::Wujiang> general, core::ZhandouWujiang& unit);

private:
    void OnClick();

    core::KWManager& state_;
    std::shared_ptr<core::Wujiang> wj;
    core::Portrait& portrait_;
    ui::Label& celue;
};

/// The notes on the order of assisting and attacking. They are the player's own: no command carries them.
class OrderNotes {
public:
    OrderNotes(core::Game& game, ui::Node& screen);

    ui::Popup& popup;

private:
    void AddOrderRow(int row);
    void JihuoShunxuClick(int number, ui::Label& order);

    core::Game& game_;
};

/// The dock in automatic mode: each general's strategy, and whom to attack and assist first.
class StrategyPanel {
public:
    StrategyPanel(core::Game& game, const Field& field, Hud& hud, ui::Node& screen);

    /// Fills the rows from the field and forgets the priorities.
    void Open();
    void ListGenerals();
    /// Makes the figure the priority of its side, or takes that back.
    void TogglePriority(ZhandouWujiangManager& figure);
    /// The automatic decision for that general.
    std::string GetNowWjZidongcelue(const ZhandouWujiangManager& actor) const;

    ui::Column& zidongcelue;

private:
    core::Game& game_;
    const Field& field_;
    ui::Row& generals_;
    ui::Row& priorities_;
    ui::Label& youxianjihuo;
    ui::Label& youxianfuzhu;
    OrderNotes notes_;
    /// The positions to attack and to assist first; 0 for none.
    int te = 0, ts = 0;
};

}  // namespace kw::battle
