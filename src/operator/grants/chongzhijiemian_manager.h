#pragma once

#include <string_view>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::console {

class ChongzhijiemianMailPref;
class PlayerLookup;

/// The grant screen: credits a recharge or gems to one player, and lists and clears that player's mail.
class ChongzhijiemianManager {
public:
    explicit ChongzhijiemianManager(core::Game& game);

private:
    struct Counter;

    void AddCounter(ui::Node& forms, const Counter& counter, int& amount);
    void AddMailForm(ui::Node& forms);
    void SureUser(std::string_view text);
    void UpdateMail(std::string_view names);
    void CloseChongzhi();

    core::Game& game_;
    PlayerLookup* player_ = nullptr;
    ui::Group<ChongzhijiemianMailPref>* mailgrid = nullptr;
    int chongzhinum = 0, baoshinum = 0;
};

}  // namespace kw::console
