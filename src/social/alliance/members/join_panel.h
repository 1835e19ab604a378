#pragma once

#include <string_view>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::social {

class LianmengManager;
class LianmengPref;

/// The pages of a player without an alliance: those that he may join, and the founding of his own.
class AllianceJoinPanel {
public:
    AllianceJoinPanel(core::Game& game, LianmengManager& manager);

private:
    void OpenNoLianmeng(std::string_view info);
    void OpenNewLianmeng();
    void CloseNewLianmeng();
    void NewLianmeng();

    core::Game& game_;
    LianmengManager& manager_;
    ui::Page& nolianmeng;
    ui::List<LianmengPref>& alliances_;
    ui::Page& buildlianmeng;
    ui::InputField& newlianmengname;
};

}  // namespace kw::social
