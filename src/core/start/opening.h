#pragma once

#include <vector>

#include "ui/fwd.h"

namespace kw::core {

class WujiangUIPref;

/// The picture behind the start screen's controls. A flash and four strikes play on a night stage, then dawn breaks.
class Opening {
public:
    explicit Opening(ui::Node& parent);

    /// Plays the current step; each step leads to the next by itself.
    void KaichangDonghuaBofang();

private:
    void NextStep();
    void PlayTexiaoBg();
    void ShrinkFlash(float seconds);
    void ShowDawn();

    ui::Panel& stage_;
    ui::Stack& texiaobg;
    ui::Sprite& kwbg;
    ui::Panel& kaichangbg;
    std::vector<WujiangUIPref*> images;
    int kaichangdonghuaindex = 0;
    float texiaobgtimer = 0;
};

}  // namespace kw::core
