#pragma once

#include <string>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::social {

class LianmengzhanBufangpref;

/// The moving of line-ups between the main camp and a stronghold that has just been taken.
class DeploymentPanel {
public:
    DeploymentPanel(core::Game& game, ui::Node& page);

    /// Asks for the line-ups; the answer opens the panel.
    void Ask(int strongholdId);

private:
    using Rows = ui::List<LianmengzhanBufangpref>;

    void UpdateShowBufang(std::string_view text);
    /// Null chooses none.
    void ChooseCurrentbufang(const LianmengzhanBufangpref* currentbfpref);
    void Move(std::string_view word);

    core::Game& game_;
    int strongholdId_ = 0;
    std::string chosenId_;
    ui::Popup& bufanginter;
    Rows& lmzvfjudiangrid;
    ui::Stack& buttons_;
    Rows& lmzbfgrid;
    ui::Label& hint_;
    ui::Button &bfupbtn, &bfdownbtn;
};

}  // namespace kw::social
