#pragma once

#include <string_view>

#include "ui/fwd.h"

namespace kw::core {
class Portrait;
struct ZhandouWujiang;
}  // namespace kw::core

namespace kw::battle {

/// The band of light that snaps shut across the field, behind the portrait and the skill of a highlighted strike.
class SkillBackdrop {
public:
    explicit SkillBackdrop(ui::Node& parent);

    void PlayTexiaoBg(core::ZhandouWujiang& striker);
    void Name(std::string_view skill);
    void Tick(float seconds);
    bool IsShown() const;
    void Hide();

private:
    ui::Stack& texiaobg;
    ui::Row& texiaoskill;
    core::Portrait& portrait_;
    ui::Label& texiaoskillname;
    float height_ = 0, texiaobgtimer = 0;
};

}  // namespace kw::battle
