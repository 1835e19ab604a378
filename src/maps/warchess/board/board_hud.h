#pragma once

#include <array>

#include "ui/fwd.h"

namespace kw::core {
class Portrait;
}

namespace kw::maps {

struct ZhanqiArmy;
struct ZhanqiNode;

/// The bar over the board: whose turn it is, and the buttons for the settings and the rewind.
struct BoardTitleBar {
    explicit BoardTitleBar(ui::Node& parent);

    ui::Stack& bar;
    ui::Label& side;
    ui::Label& turnl;
    /// Stands in for the settings button while the bar is hidden and the server is silent.
    ui::RoundButton& wayOut;
    ui::Stack& uibtns;
    ui::RoundButton& settings;
    ui::RoundButton& rewind;
    /// The rewinds that are left, as the server wrote them.
    ui::Label& huisunum;
};

/// The desk under the board: the army and the terrain that were tapped, the aim of the battle, and the orders.
class BoardDesk {
public:
    explicit BoardDesk(ui::Node& parent);

    void UpdateShowTheArmy(const ZhanqiArmy& army);
    void HideArmy();
    void UpdateDxing(const ZhanqiNode& node);
    void HideDetails();
    void ShowAim(std::string_view win, std::string_view loss);

    /// The wait button takes the place of the aim. `withHint` opens the bubble that explains it.
    void ShowDaijiBtn(bool withHint);
    void HidenDaijibtn();
    /// An empty text keeps the bubble's last one.
    void OpenZhanqiSmallTip(std::string_view text);
    void CloseZhanqiSmallTip();

private:
    ui::Column& desk_;
    ui::Row& details_;
    ui::Label& prompt_;
    ui::Row& choosearmyInter;
    core::Portrait& armyicon;
    ui::Column& figures_;
    std::array<ui::Label*, 3> carmyzhenrongs;
    ui::Row& strength_;
    ui::Label& armyshiqi;
    ui::Label& armyzhanli;
    ui::Label& armyubei1;
    ui::Label& armyubei2;
    ui::Parchment& dixinginter;
    ui::Label& dixing;
    ui::Label& dixingxishu;
    ui::Sprite& dixinghuifu;
    ui::Row& orders_;
    ui::Column& vicinter;
    ui::Label& victiaojian;
    ui::Label& loss_;

public:
    ui::Button& daijibtn;
    ui::Button& turnOver;

private:
    ui::Stack& zhanqismalltip;
    ui::Label& zhanqismalltipl;
};

}  // namespace kw::maps
