#pragma once

#include <vector>

#include "campaigns/storyline/capture_show.h"
#include "campaigns/storyline/difficulty_panel.h"

namespace kw::campaigns {

class DepartureMenu;
class GuanqiaDescManager;
class StageRoad;

/// The storyline (zhuxian): the road of its volumes, and each volume's road of chapters.
class Storyline {
public:
    Storyline(core::Game& game, DepartureMenu& departure, GuanqiaDescManager& description, const ui::Node& challenges);

    /// Opens the volumes in place of the departure menu, and tells whether it did.
    bool Zhuxian();
    void Huangjin() { OpenVolume(1); }
    /// The shortcut from the hub into the very first battle.
    void Jiaocheng();
    void OnClickOpenZhuojiangShow();

private:
    void AddVolume(int number, GuanqiaDescManager& description);
    void UpdatezhuxianPian();
    void OpenVolume(int number);
    void OpenPianToZhangjie();
    void UpdateZhangjie();
    void ShowVolumes();
    void Leave();

    core::Game& game_;
    DepartureMenu& departure_;
    ui::Panel& zhuxian;
    ui::Page &zhuxianMain, &chapters_;

public:
    StageRoad& pians;
    ui::RoundButton& zhuojiangshowbtn;

private:
    std::vector<StageRoad*> zhangjies;
    DifficultyPanel difficulty_;
    CaptureShow captures_;
};

}  // namespace kw::campaigns
