#pragma once

#include "operator/common/commands.h"

namespace kw::console {

class GuanliManager;

/// The console's page that drives the fights on which players bet. The server's answers are not shown.
class BetFightPage {
public:
    BetFightPage(core::Game& game, GuanliManager& console);

private:
    void AddFightForm(ui::Node& forms, GuanliManager& console);
    void AddScheduleForm(ui::Node& forms);
    void AddStoreForm(ui::Node& forms);

    core::Game& game_;
    ui::Page& jingcai;
};

}  // namespace kw::console
