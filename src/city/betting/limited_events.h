#pragma once

#include "city/betting/jingcai_manager.h"
#include "ui/node.h"

namespace kw::city {

/// The page of limited-time activities, which the departure menu opens and which leads to the betting.
class LimitedEvents {
public:
    explicit LimitedEvents(core::Game& game);

private:
    void AddBettingBanner();
    void OpenXianshihuodong(ui::Action backToDeparture);
    void Jingcai();
    void OpenJingcai(const core::Reply& reply);
    void ShowMain();
    void Leave();

    core::Game& game_;
    ui::Panel& xianshihuodong;
    ui::Page& xianshihuodongmain;
    JingcaiManager betting_;
    ui::Action backToDeparture_;
};

}  // namespace kw::city
