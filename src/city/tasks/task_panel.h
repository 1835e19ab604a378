#pragma once

#include <string_view>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::city {

class HubBadges;
class TaskPrefManager;

/// The page of the daily tasks and the achievements.
class TaskPanel {
public:
    TaskPanel(core::Game& game, HubBadges& badges);

    /// Opens the page in place of the hub.
    void Task();

private:
    void TaskBack();
    void UpdateShowTask();
    void UpdateShowAchieve();
    void ShowTab(int tab, std::string_view title);

    core::Game& game_;
    ui::Page& task;
    ui::List<TaskPrefManager>& taskGrid;
};

}  // namespace kw::city
