#pragma once

#include <string_view>

#include "base/signal.h"
#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::city {

class KWGameMainTectShow;

/// The marks on the hub's buttons that say that something is waiting.
class HubBadges {
public:
    HubBadges(KWGameMainTectShow& buttons, core::Game& game);

    /// Checks the mail, the tasks and everything that `CheckTanhao` does.
    void CheckNewTip();
    /// Checks the shop, the events, the talents, the generals and the guide tasks.
    void CheckTanhao();
    void CheckFriendNewTip();

    // What the player has looked at is remembered on the device.
    void AddShopLibaoTanhao(std::string_view id2);
    void ClearShopLibaoTanhao();
    void AddHuodongLibaoTanhao(std::string_view id2);

    /// For the pages that repeat a badge on their tabs.
    Signal<bool> packsChecked;
    Signal<bool, bool> tasksAndAchievementsChecked;

    /// Its rule belongs to the story.
    ui::Badge& yindaotasktanhao;

private:
    void CheckMailNewTip();
    void CheckTaskNewtip();
    void CheckShopLibaoTanhao();
    void CheckHuodongTanhao();
    void CheckTianfutreeTanhao();
    void MarkSeen(std::string_view key, std::string_view entry);

    core::Game& game_;
    ui::Badge& wujiangtanhao;
    ui::Badge& tianfutreetanhao;
    ui::Badge& mailnewTip;
    ui::Badge& friendnewTip;
    ui::Badge& tasknewTip;
    ui::Badge& yingxiongqichengnewTip;
    ui::Badge& shoplibaotanhao;
    ui::Badge& huodongtanhao;
};

}  // namespace kw::city
