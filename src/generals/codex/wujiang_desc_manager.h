#pragma once

#include <memory>
#include <vector>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
struct Wujiang;
}  // namespace kw::core

namespace kw::generals {

class DetailStage;
class SkillBar;
class StatTable;

/// The page of one general of the codex.
class WujiangDescManager {
public:
    explicit WujiangDescManager(core::Game& game);

    /// Shows the page with that general.
    void UpdateShowWujiangQingbao(std::shared_ptr<core::Wujiang> general);
    void CloseWujiangDesc();

private:
    void SkillClick(int num);

    ui::Page& wujiangdescInter;
    DetailStage& stage_;
    StatTable& stats_;
    SkillBar& skills_;
    ui::ScrollView& description_;
    ui::Label& skilldesclevel;
    std::vector<ui::Label*> lines_;
    std::shared_ptr<core::Wujiang> selectedWJ;
};

}  // namespace kw::generals
