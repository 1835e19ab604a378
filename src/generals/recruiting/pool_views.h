#pragma once

#include <optional>

#include "generals/recruiting/pool_rules.h"
#include "ui/widgets/button.h"

namespace kw::generals {

/// A pool's poster: its generals before the mountains, under its title. It takes the height that is left.
class Poster : public ui::Widget<Poster> {
public:
    Poster();

    void UpdateShow(const PoolTexts& pool);

private:
    ui::Stack& cast_;
    ui::Label& title_;
    ui::Column& foot_;
    ui::Label& description_;
    ui::Label& dates_;
};

/// How near the next certain SSR is.
class PityRow : public ui::Widget<PityRow> {
public:
    PityRow();

    ui::Label& count;
};

/// A button of a draw: its name and what it does.
struct DrawAction {
    std::string name;
    ui::Action action;
};

/// The buttons of one draw and of ten, each under its cost.
class DrawButtons : public ui::Widget<DrawButtons> {
public:
    DrawButtons(const DrawAction& drawOne, const DrawAction& drawTen);

    void SetCurrency(std::string_view currency);

    ui::Button& one;
    ui::Button& ten;

private:
    ui::Label& costOfOne_;
    ui::Label& costOfTen_;
};

/// A poster over the pool's rules.
class PoolSheet : public ui::Widget<PoolSheet> {
public:
    explicit PoolSheet(std::string name);

    void UpdateShow(const PoolTexts& pool);

private:
    Poster& poster_;
    ui::Label& rules_;
};

/// A whole page for one pool: its sheet, the pity row and the draws.
class PoolPage : public ui::Widget<PoolPage> {
public:
    PoolPage(std::string name, const DrawAction& drawOne, const DrawAction& drawTen);

    void UpdateShow(const PoolTexts& pool);

    PoolSheet& sheet;
    PityRow& pity;
    DrawButtons& draws;
};

/// The tab of a pool (kachi). That of a limited pool counts its days.
class KachiPref : public ui::Widget<KachiPref, ui::Pressable> {
public:
    KachiPref();

    void UpdateShow(std::string_view caption, std::string_view figure, std::optional<int> days, bool forNewcomers);
    void SetSelected(bool selected);
    const std::string& Caption() const { return caption_.Text(); }
    void OnClick() { Tap(); }

private:
    ui::Sprite& portrait_;
    ui::Label& caption_;
    ui::Label& mark_;
};

}  // namespace kw::generals
