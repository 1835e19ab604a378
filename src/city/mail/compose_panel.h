#pragma once

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::city {

/// The page on which the player writes a mail.
class ComposePanel {
public:
    explicit ComposePanel(core::Game& game);

    void BuildMail();

private:
    void InitBuilMail();
    void SengBuildMail();
    void BackBuildMail();

    core::Game& game_;
    ui::Page& buildmail;
    ui::InputField& bmailtargetid;
    ui::InputField& bmailname;
    ui::InputField& bmaildesc;
    ui::InputField& bmailitem;
};

}  // namespace kw::city
