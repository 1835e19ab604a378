#pragma once

#include "campaigns/conquest/taofa_manager.h"

namespace kw::campaigns {

/// The page of the player's base. Its tabs add themselves, and the first is the one that it opens on.
class ConquestBase {
public:
    explicit ConquestBase(TaofaManager& manager);

    /// Adds a tab and gives its content. A tap only calls the action, which shows the tab when it is ready.
    ui::Column& AddTab(std::string name, std::string buttonName, std::string_view caption, ui::Action onTap);
    void ShowTab(const ui::Column& tab);

private:
    void EnterDabenying();

    ui::Page& dabenying;
    std::vector<ui::Column*> tabs_;
    int shown_ = 0;
};

}  // namespace kw::campaigns
