#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/fwd.h"
#include "ui/text/font.h"
#include "ui/widgets/sprite.h"

namespace kw::core {
struct EffectCatalogue;
struct Jianghun;
struct SoulAttribute;
}  // namespace kw::core

namespace kw::generals {

/// Lines of an attribute's name and its value. A line without an attribute keeps its room.
class AttributeLines : public ui::Widget<AttributeLines> {
public:
    AttributeLines(const std::string& namesName, const std::string& valuesName, int count, ui::Font font);

    /// Fills the lines from the top with the soul's sub-attributes 1 to 4, and empties the rest. Null empties all.
    void ShowSubAttributes(const core::Jianghun* soul);
    void ShowLine(int line, const core::SoulAttribute& attribute);

private:
    struct Line {
        ui::Label* name;
        ui::Label* value;
    };

    std::vector<Line> lines_;
};

/// The stars of a special effect: one for an effect of the first tier, three for any other.
class EffectStars : public ui::Widget<EffectStars, ui::Stars> {
public:
    using Widget::Widget;

    void UpdateShow(std::string_view effectName, int level);
};

/// The soul that a pop-up works on: its hexagon, name and main attribute. More may be added at its right.
class SoulHeading : public ui::Widget<SoulHeading> {
public:
    SoulHeading();

    void UpdateShow(const core::Jianghun& soul);

private:
    ui::Sprite& icon_;
    ui::Column& texts_;
    ui::Row& titleLine_;
    ui::Label& title_;
    ui::Stars& stars_;
    ui::Label& main_;
};

/// The colour grade of a special effect.
std::string_view EffectGrade(std::string_view effectName);
/// Writes an effect's name without its level, in that grade.
void ShowEffectName(ui::Label& label, std::string_view effectName);
/// What the catalogue says of an effect item; "" when it does not know it.
std::string EffectDescription(std::string_view itemName, const core::EffectCatalogue& effects);
/// The soul's hexagon, in the glow of its grade.
std::string SoulPicture(const core::Jianghun& soul);
/// "白虎+12", or the bare set type at level 0.
std::string SoulTitle(const core::Jianghun& soul);

/// A band from edge to edge under a sky ("night", "dusk"…), with the sun or the moon at `sunX`, 100 or more.
ui::Stack& AddStage(ui::Node& parent, std::string_view sky, float height, float sunX = ui::kScreen.Centre().x);

}  // namespace kw::generals
