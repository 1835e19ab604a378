#pragma once

#include "ui/widgets/label.h"

namespace kw::core {

/// A number or an effect over a figure or an army. It swells, settles, fades at the battle's speed and destroys itself.
class ZhandouHpTipPref : public ui::Widget<ZhandouHpTipPref, ui::Label> {
public:
    explicit ZhandouHpTipPref(const float& speed);

    /// The codes are "w", "r", "g", "b", "y", "z" and "c", which marks a critical hit; any other keeps the colour.
    void PlayAnim(std::string_view text, std::string_view code, bool rises = true);

private:
    void Step(float battleSeconds);

    int ctimer = 0;
    /// Falls from 1 to 0 while it fades.
    float life_ = 1;
    /// World units a second at speed 1.
    float riseSpeed_ = 0;
};

}  // namespace kw::core
