#pragma once

#include <memory>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
struct KWChangjing;
struct KWNPC;
}  // namespace kw::core
namespace kw::city {
class GatheringPlace;
class Hub;
}  // namespace kw::city

namespace kw::story {

class KWChangjingBtnPref;
class Scenery;

/// The story hub: one scene at a time, with the places or the people in it. It leaves the city's dock in reach.
class KWZhujiemianManager {
public:
    KWZhujiemianManager(core::Game& game, city::Hub& hub, city::GatheringPlace& gathering);

    /// Shows the scene that was last entered, or at first the one in which the story stands.
    void OpenKWzhujiemian();
    /// Makes way for a dialogue.
    void CloseKWzhujiemian();
    /// Back to the city's own view.
    void Leave();
    void EnterChangjing(int posnum);
    void OnClick(const KWChangjingBtnPref& button);

    /// Null until a scene is entered.
    std::shared_ptr<core::KWChangjing> currentcj;
    ui::Page& kwzhujiemian;
    ui::List<KWChangjingBtnPref>& BtnGrid;

private:
    void Init();
    void Back();
    void TalkTo(const core::KWNPC& npc);
    void ShowMarks();

    core::Game& game_;
    city::Hub& hub_;
    city::GatheringPlace& gathering_;
    Scenery& scenery_;
    ui::Label& changjingdesc;
    ui::Label& zhuxiandesc;
    ui::Button& backbtn;
    ui::Badge& backtanhao;
    ui::Badge& shichangtanhao;
    ui::Badge& chuzhengTanhao;
};

}  // namespace kw::story
