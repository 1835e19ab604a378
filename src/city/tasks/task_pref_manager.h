#pragma once

#include "ui/fwd.h"
#include "ui/widgets/list.h"

namespace kw::core {
class ItemIcon;
struct Game;
struct Goal;
}  // namespace kw::core

namespace kw::city {

/// Shows the first item of a reward text such as "金币x500" in an icon.
void ShowRewardIcon(core::ItemIcon& icon, std::string_view reward, const core::Game& game);

/// The row of a daily task or an achievement.
class TaskPrefManager : public ui::Widget<TaskPrefManager, ui::ListRow> {
public:
    /// The word is that of the command which claims the reward.
    TaskPrefManager(core::Game& game, std::string_view claimWord);

    void UpdateShow(std::shared_ptr<core::Goal> goal);

private:
    void OnClickGet();

    core::Game& game_;
    std::string_view claimWord_;
    std::shared_ptr<core::Goal> goal_;
    core::ItemIcon& icon_;
    ui::Column& texts_;
    ui::Label& taskName;
    ui::Label& taskDesc;
    ui::Label& taskBonus;
    ui::Column& state_;
    ui::Button& claim_;
    ui::ProgressBar& progress_;
    ui::Label& taskJindu;
};

}  // namespace kw::city
