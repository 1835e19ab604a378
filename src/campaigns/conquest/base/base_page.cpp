/*
 * Builds the base's page and switches between its tabs. AddTab appends to the tab bar and to tabs_
 * together, so that one index serves both, and shown_ keeps the index of the tab on view. A tap
 * runs the tab's own action, which calls ShowTab at once or after a reply. The first tab must have
 * been added before EnterDabenying runs.
 */
#include "campaigns/conquest/base/base_page.h"

#include "campaigns/conquest/status_bar.h"
#include "ui/widgets.h"

namespace kw::campaigns {

ConquestBase::ConquestBase(TaofaManager& manager)
    : dabenying(manager.AddPage("dabenying", "大本营", "CloseDabenying")) {
    auto& bar = dabenying.Top().Padding({.top = ui::theme::kGap}).Add<ConquestStatusBar>();
    manager.statusChanged.Connect([&] { bar.UpdateShow(manager.status); });
    manager.AddControl("EnterDabenying", "大本营", [this] { EnterDabenying(); }).Reward();
}

ui::Column& ConquestBase::AddTab(std::string name, std::string buttonName, std::string_view caption, ui::Action onTap) {
    dabenying.TabBar().AddTab(std::move(buttonName), caption, [this, onTap = std::move(onTap)] {
        // Keeps the mark on the tab on view: with tab 0 shown, a tap on tab 2 leaves 0 marked
        // until ShowTab is called.
        dabenying.TabBar().Select(shown_);
        onTap();
    });
    return *tabs_.emplace_back(&dabenying.Body().Add<ui::Column>(std::move(name)).Grow().Hidden());
}

void ConquestBase::ShowTab(const ui::Column& tab) {
    for (int index = 0; index < std::ssize(tabs_); ++index) {
        tabs_[index]->SetShown(tabs_[index] == &tab);
        if (tabs_[index] == &tab) shown_ = index;
    }
    dabenying.TabBar().Select(shown_);
}

void ConquestBase::EnterDabenying() {
    dabenying.TabBar().Tab(0).Tap();
    dabenying.Show();
}

}  // namespace kw::campaigns
