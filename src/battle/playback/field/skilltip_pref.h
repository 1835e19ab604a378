#pragma once

#include "ui/widgets/label.h"

namespace kw::battle {

/// A skill's name over a figure. It fades in and out at the battle's speed, and then destroys itself.
class SkilltipPref : public ui::Widget<SkilltipPref> {
public:
    explicit SkilltipPref(const float& speed);

    void PlayAnim(std::string_view text);

private:
    void Step(float battleSeconds);

    ui::Label& label;
    float ctimer = 0;
};

}  // namespace kw::battle
