#pragma once

#include "ui/fwd.h"
#include "ui/widget.h"

namespace kw::city {

/// Invites a tap at its centre with a spreading ring and a bobbing finger. It takes no taps itself.
class ShanguangBtnManager : public ui::Widget<ShanguangBtnManager> {
public:
    ShanguangBtnManager();

private:
    void SpreadRing(float seconds);
    void BobFinger(float seconds);

    ui::Sprite& guangquan;
    ui::Sprite& tap;
    bool isup = true;
    float ringSide_;
    /// How far the finger is above its rest point, in world units.
    float lift_ = 0;
};

/// Keeps the node turning, at `rate` degrees a second.
void Rotate(ui::Node& node, float rate);

/// The intensity, from 1.5 to 1.85, of a flame at that world position and time.
float LightFlicker(ui::Point world, float seconds);

/// The glow of a flickering lamp.
class Lamp : public ui::Widget<Lamp> {
public:
    Lamp();

private:
    float seconds_ = 0;
};

}  // namespace kw::city
