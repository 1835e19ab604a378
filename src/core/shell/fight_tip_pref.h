#pragma once

#include "ui/widgets/label.h"

namespace kw::core {

/// A line that drifts while it fades in and out, and then destroys itself.
class FightTipPref : public ui::Widget<FightTipPref, ui::Label> {
public:
    FightTipPref();

    /// Rises. The type is "w", "r", "g" or "b"; any other keeps the colour and the opacity.
    void PlayAnim(std::string_view text, std::string_view type);
    /// Drifts to the left for some twenty seconds. The code is "red" or "yellow"; any other is white.
    void PlaySysAnim(std::string_view text, std::string_view code);

private:
    void Drift(ui::Point direction, float fadeOutSpeed);

    bool fadingIn_ = true;
};

}  // namespace kw::core
