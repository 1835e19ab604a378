#pragma once

#include "ui/fwd.h"
#include "ui/widget.h"

namespace kw::core {
class ItemIcon;
struct EffectCatalogue;
}  // namespace kw::core

namespace kw::story {

/// A guide reward in one line: its icon, its name in the colour of its grade, and its count.
class BonusView : public ui::Widget<BonusView> {
public:
    BonusView(std::string itemLabel, std::string countLabel, const core::EffectCatalogue& effects, float iconSide);

    /// From "金币x500".
    void UpdateShow(std::string_view bonus);

private:
    const core::EffectCatalogue& effects_;
    core::ItemIcon& icon_;
    ui::Label& item_;
    ui::Label& count_;
};

}  // namespace kw::story
