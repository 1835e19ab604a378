#pragma once

#include <string>
#include <vector>

#include "city/betting/stakes.h"
#include "core/records/zhandou_wujiang.h"
#include "ui/fwd.h"

namespace kw::core {
struct Game;
struct Reply;
}  // namespace kw::core

namespace kw::city {

class IntelligencePage;

/// The betting page: two staged teams, a bet on one of them, and the replay of their fight.
class JingcaiManager {
public:
    /// The page goes into `parent`, hidden; `jingcai` is for its owner to show and hide.
    JingcaiManager(core::Game& game, ui::Node& parent);

    /// From the reply that brings the fight. A malformed one changes nothing.
    void UpdateJingcai(const core::Reply& reply);

    ui::Panel& jingcai;

private:
    struct Team {
        std::vector<core::ZhandouWujiang> units;
        ui::Node* names = nullptr;
        ui::Sprite* champion = nullptr;
        ui::Label* gold = nullptr;
    };

    void AddField();
    void AddTeam(Team& team, int number, std::string_view title);
    void AddBetViews();
    static void ShowTeam(Team& team, std::vector<core::ZhandouWujiang> units);

    void ShowDraft(Bet draft);
    void ShowPlaced(Bet bet, std::string_view state);
    void ChangeChoosevic();
    void ChangeChoosedw();
    void YazhuSure();
    void JingcaiSureOver(std::string_view info);
    void ZhanbaoHuifang();

    core::Game& game_;
    ui::Page& jingcaimain;
    IntelligencePage& qingbao;
    Team blue_, red_;
    ui::Node *yazhuqian = nullptr, *yazhuhou = nullptr, *confirm_ = nullptr, *huifangbtn = nullptr;
    ui::Label *yazhuqianchoosevic = nullptr, *yazhuqianchoosedangwei = nullptr, *yazhuqianjiangli = nullptr;
    ui::Label *yazhuhouchoosevic = nullptr, *yazhuhouchoosedangwei = nullptr, *yazhuhouresult = nullptr;
    ui::Label *shengdian = nullptr, *shengdianjiangli = nullptr;
    std::string initstr, actionstr;
    Bet draft_;
};

}  // namespace kw::city
