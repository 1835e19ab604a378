#pragma once

#include <memory>

#include "social/arena/tuning_rules.h"
#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::generals {
class GeneralList;
}

namespace kw::social {

class PvpTeamManager;
class pvpjianghuntiaozhengshuxingpref;

/// The page on which the player spreads a general's arena points and picks his arena soul sets.
class SoulTuning {
public:
    SoulTuning(core::Game& game, PvpTeamManager& screen);

private:
    void AddAttributeRows();
    void AddSetChoice();

    void OpenPvpJhtzInter();
    void ClosePvpJhtzInter();
    void UpdatePvpJHTZwj();
    void PvpTzChooseWj(std::shared_ptr<core::Wujiang> wj);
    /// A negative count takes points back.
    void MovePoints(int attribute, int count);
    void ShowBudgets();

    core::Game& game_;
    ui::Page& pvpjianghuntiaozhengInter;
    generals::GeneralList& pvpjhtzwjGrid;
    ui::Column& pvpjhtzInter;
    ui::Row& heading_;
    ui::Label& choosewjname;
    ui::Label& shengyushuxingpoint;
    ui::Group<pvpjianghuntiaozhengshuxingpref>& rows_;
    ui::Row& setLine_;
    ui::Label& pvpjhtztaozhuang;
    ui::Label& shengyujianghunpoint;
    std::shared_ptr<core::Wujiang> currenttzwj;
    Tuning tuning_;
};

}  // namespace kw::social
