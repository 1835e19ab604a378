#pragma once

#include "ui/widgets/page.h"

namespace kw::core {
class ItemIcon;
struct Game;
struct Task;
}  // namespace kw::core

namespace kw::city {

class PriceLine;
class SoulOptions;

/// The window in which a purchase is confirmed. It stays open until the reply has come.
class KWShopItemWindow : public ui::Widget<KWShopItemWindow, ui::Popup> {
public:
    explicit KWShopItemWindow(core::Game& game);

    void UpdateShow(std::shared_ptr<core::Task> t);

private:
    /// The goods at the top, their price at the bottom, and room between them.
    struct Form {
        Form(ui::Node& parent, const std::string& name);

        ui::Column& root;
        ui::Row& heading;
        core::ItemIcon& icon;
        ui::Column& titles;
        ui::Label& title;
        ui::Label& limit;
        ui::Column& middle;
        PriceLine& price;
    };

    void Buy();

    core::Game& game_;
    Form window1, window2;
    ui::Label& window1Desc;
    SoulOptions& options_;
    std::shared_ptr<core::Task> task;
};

}  // namespace kw::city
