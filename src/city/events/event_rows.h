#pragma once

#include "ui/fwd.h"
#include "ui/widgets/list.h"

namespace kw::core {
class KWManager;
class ZhandouResultItem;
struct Achieve;
struct Game;
struct Huodonginfo;
}  // namespace kw::core

namespace kw::city {

/// An event's banner, marked until the player has looked at it.
class HuodongPref : public ui::Widget<HuodongPref, ui::Pressable> {
public:
    explicit HuodongPref(const core::KWManager& state);

    void UpdateShow(std::shared_ptr<core::Huodonginfo> hd);
    void SetSelected(bool selected);

    std::shared_ptr<core::Huodonginfo> huodong;

private:
    const core::KWManager& state_;
    ui::Label& hdname;
    ui::Sprite& rim_;

public:
    ui::Badge& tanhao;
};

/// One step of a recharge event: what it takes, up to four rewards, and the button that claims them.
class ChongzhihuikuiPref : public ui::ListRow {
public:
    explicit ChongzhihuikuiPref(core::Game& game);

    void UpdateShow(std::shared_ptr<core::Achieve> a);

private:
    void Get();

    core::Game& game_;
    std::shared_ptr<core::Achieve> achieve;
    ui::Row& heading_;
    ui::Column& texts_;
    ui::Label& desc;
    ui::Label& bunos;
    ui::Button& claim_;
    ui::Label& jindu;
    ui::Group<core::ZhandouResultItem>& items_;
};

}  // namespace kw::city
