/*
 * Shows a popup with one line for each timed bonus, its icon and time left coloured by whether the
 * bonus is running. The lines are built once from a table, and their widgets are kept so that each
 * opening only refreshes them.
 */
#include "city/economy/bonus_list.h"

#include "city/economy/economy_rules.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "ui/art/pictures.h"
#include "ui/scene.h"
#include "ui/widgets/page.h"

namespace kw::city {
namespace {

// The task is the key for looking the bonus up in the game state, the caption is the visible text
// and also selects the picture, and the label names the widget with the time left.
struct Bonus {
    const char* label;
    std::string_view task, caption;
};

constexpr Bonus kBonuses[] = {
    {"jianghunjiacheng", "将魂加成", "将魂加成"}, {"juexingjiacheng", "觉醒加成", "觉醒加成"},
    {"caijijiacheng", "资源采集", "采集加成"},    {"exp100jiacheng", "经验加成2", "经验+100%"},
    {"exp50jiacheng", "经验加成", "经验+50%"},    {"exp15jiacheng", "猛将的礼物", "经验+15%"},
    {"gold15jiacheng", "策士的礼物", "金币+15%"}};

}  // namespace

BonusList::BonusList(core::Game& game)
    : game_(game), jiachengyilan(game.screens.main.Add<ui::Popup>("jiachengyilan", "加成一览")) {
    jiachengyilan.Body().Gap(6);
    for (const Bonus& bonus : kBonuses) {
        ui::Row& row = jiachengyilan.Body().Add<ui::Row>().Padding(10, 6).Skin("skin/well");
        ui::Node& icon = row.Add<ui::Sprite>("icon", ui::picture::Skill(bonus.caption)).Size(32);
        row.Add<ui::Label>("caption", bonus.caption).OneLine().Grow();
        // The task is kept as a view; it stays valid because it points at a string literal in the
        // table.
        lines_.push_back({bonus.task, &icon, &row.Add<ui::Label>(bonus.label).OneLine()});
    }
    jiachengyilan.Body().Add<ui::Label>("hint", "点击任意处关闭", ui::kCaption).Muted().Centred();
    // Polls the pointer on each frame, so a press closes the popup wherever it lands.
    jiachengyilan.EachFrame([this](float) {
        if (game_.scene.PointerHeld()) jiachengyilan.Hide();
    });
}

void BonusList::OnClickJiachengyilan() {
    jiachengyilan.Show();
    // The times are worked out at opening only and do not count down while the popup stays up.
    UpdateJiachengyilan();
}

void BonusList::UpdateJiachengyilan() {
    for (const auto& [task, icon, timeLeft] : lines_) {
        const bool active = IsBonusActive(game_.state, task);
        icon->SetTint(active ? ui::theme::kWhite : ui::theme::kGrey);
        timeLeft->SetColour(active ? ui::theme::kGood : ui::theme::kMuted);
        timeLeft->SetText(BonusTimeLeft(game_.state, task));
    }
}

}  // namespace kw::city
