#pragma once

#include "ui/fwd.h"

namespace kw::core {
struct Game;
struct YindaoTask;
}  // namespace kw::core

namespace kw::story {

class BonusView;

/// Tells of the guide tasks from outside their page: the hub's badge, and a notice for each task that was finished.
class TaskNotices {
public:
    TaskNotices(core::Game& game, ui::Node& yindaotasktanhao);

private:
    void AwaitNext(float seconds);
    void ShowOverTaskInfo(const core::YindaoTask& yt);

    core::Game& game_;
    ui::Plate& overtaskShow;
    ui::Label& overtaskname;
    BonusView& bonus_;
    float overyindaotasktimer = 0;
};

}  // namespace kw::story
