#pragma once

#include <memory>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
struct Suipian;
template <class View>
class RecyclingGrid;
}  // namespace kw::core

namespace kw::generals {

class GeneralStage;
class WujiangSuipianManager;

/// The fragments that the player holds, and recruiting a general from them.
class FragmentsTab {
public:
    FragmentsTab(core::Game& game, ui::Node& parent);

    /// Lists the fragments and selects the first.
    void UpdateShowMysuipians();

    ui::Column& suipianscrow;

private:
    void Select(std::shared_ptr<core::Suipian> fragments);
    void SuipianZhaomu();

    core::Game& game_;
    GeneralStage& stage_;
    ui::ProgressBar& spnum;
    std::shared_ptr<core::Suipian> seletedSP;
    core::RecyclingGrid<WujiangSuipianManager>& mysuipiansGrid;
};

}  // namespace kw::generals
