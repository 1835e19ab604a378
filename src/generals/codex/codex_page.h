#pragma once

#include "generals/codex/wujiang_desc_manager.h"

namespace kw::core {
template <class View>
class RecyclingGrid;
}

namespace kw::generals {

class FilterBars;
class WujiangtujianPref;

/// The codex (tujian): every general of the game, over the city.
class CodexPage {
public:
    explicit CodexPage(core::Game& game);

    /// Opens it, fetching the generals first when the store has none.
    void GetWujiangTujian();
    void OpenWujiangTujian();

private:
    void CloseWujiangTujian();
    void UpdateWujiangtujian();

    core::Game& game_;
    ui::Page& wujiangtujianinter;
    ui::Label& count_;
    FilterBars& filters_;
    core::RecyclingGrid<WujiangtujianPref>& wujiangtujiangrid;
    WujiangDescManager details_;
};

}  // namespace kw::generals
