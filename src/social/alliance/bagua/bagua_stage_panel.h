#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::social {

class Baguazhandoujilupref;
class LineUpFaces;
struct BaguaNode;

/// An open stage of the formation: its defenders, its prizes, its records and the attack at a chosen difficulty.
class BaguaStagePanel {
public:
    BaguaStagePanel(core::Game& game, ui::Node& page);

    void OpenGuanqiaDesc(std::shared_ptr<const BaguaNode> stage);
    /// Draws the open stage again, and keeps the difficulty.
    void Refresh();

    ui::Popup& baguaguanqiadesc;

private:
    void UpdateGuanqiaDesc();
    void SetDifficulty(std::size_t index);
    void AddPrizeRows();
    void OpenJiangliInfo();
    void OpenZhandoujilu(std::string_view text);
    void BaguaJingong();
    void BaguaJingongAction();
    void BaguaFight();

    core::Game& game_;
    std::shared_ptr<const BaguaNode> currentbn;
    std::size_t difficulty_ = 0;

    ui::Stack& field_;
    LineUpFaces& faces_;
    ui::Label &guanqiazhenrong, &zhengzaizhandounames;
    ui::ProgressBar& points_;
    ui::Label& guanqianandu;
    ui::Popup& baguajiangliinfo;
    /// The soul line, then the jade line, of each difficulty.
    std::vector<ui::Label*> prizeLabels_;
    ui::Popup& zhandoujilu;
    ui::List<Baguazhandoujilupref>& zhandoujilugrid;
};

}  // namespace kw::social
