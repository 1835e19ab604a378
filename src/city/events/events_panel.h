#pragma once

#include <map>
#include <memory>
#include <string>

#include "ui/fwd.h"
#include "ui/node.h"

namespace kw::core {
struct Game;
struct Huodonginfo;
}  // namespace kw::core

namespace kw::city {

class ChongzhihuikuiPref;
class HubBadges;
class HuodongPref;
struct RechargeProgress;

/// The server's timed events: their banners, and the page of the one that was tapped.
class EventsPanel {
public:
    EventsPanel(core::Game& game, HubBadges& badges);

    void Huodong();
    /// A tap on an event of that kind leaves this page for another screen.
    void LeadTo(std::string hdtype, ui::Action open) { screens_[std::move(hdtype)] = std::move(open); }

private:
    void InitHuodong();
    void OnClick(HuodongPref& row);
    /// Redraws the current event's page, if it is one of the two recharge pages.
    void UpdateHuodong();
    void ShowRecharge(const RechargeProgress& progress);
    void UpdateDescHuodng();
    void ShowPage(ui::Node& page, std::string_view name, std::string_view period);
    void HuodongBack();

    core::Game& game_;
    HubBadges& badges_;
    ui::Page& huodong;
    ui::List<HuodongPref>& huodongGrid;
    ui::Plate& sheet_;
    ui::Label& huodongname;
    ui::Label& huodongtime;
    ui::Stack& invitation_;
    ui::Column& chongzhihuikuiInter;
    ui::Label& currentchongzhi;
    ui::List<ChongzhihuikuiPref>& chongzhihuikuiGrid;
    ui::Parchment& huodongdescInter;
    ui::Label& huodongdesc;
    std::shared_ptr<core::Huodonginfo> currenthuodong;
    std::map<std::string, ui::Action> screens_;
};

}  // namespace kw::city
