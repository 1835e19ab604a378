/*
 * Draws a soul's picture, title, stars, attributes and effects for the panels that show souls. The
 * widgets keep no record: each update call reads the soul it is given and overwrites the labels.
 * Colours come from grades, and the text helpers at the end are shared so that a soul is named and
 * framed alike wherever they are used.
 */
#include "generals/souls/soul_views.h"

#include "base/lookup.h"
#include "base/text.h"
#include "core/records/jianghun.h"
#include "core/records/soul_tables.h"
#include "core/state/effect_catalogue.h"
#include "core/widgets/grades.h"
#include "core/widgets/item_names.h"
#include "generals/souls/soul_rules.h"
#include "ui/art/pictures.h"
#include "ui/widgets/boxes.h"
#include "ui/widgets/label.h"

namespace kw::generals {

AttributeLines::AttributeLines(const std::string& namesName, const std::string& valuesName, int count, ui::Font font) {
    constexpr float kLinePitch = 1.5f;
    AsColumn(0);
    // The number of lines is fixed here. Lines in a list share the same two widget names and are
    // told apart by their index in `lines_`.
    for (int line = 0; line < count; ++line) {
        auto& row = Add<ui::Row>().Height(font.size * kLinePitch).Justify(ui::Align::Stretch);
        lines_.push_back(
            {&row.Add<ui::Label>(namesName, font).OneLine(), &row.Add<ui::Label>(valuesName, font).Accent().OneLine()});
    }
}

void AttributeLines::ShowSubAttributes(const core::Jianghun* soul) {
    const std::vector<int> numbers = soul ? ShownSubAttributes(*soul) : std::vector<int>();
    for (int line = 0; line < std::ssize(lines_); ++line) {
        const int* number = ElementAt(numbers, line);
        // Every line is blanked first, so a soul with fewer sub-attributes leaves nothing of the
        // last one behind, and a null soul clears them all. Shown values close up: with only 1 and
        // 3 set, they fill the first two lines.
        lines_[line].name->SetText("");
        lines_[line].value->SetText("");
        if (number) ShowLine(line, soul->Attribute(*number));
    }
}

void AttributeLines::ShowLine(int line, const core::SoulAttribute& attribute) {
    lines_.at(line).name->SetText(attribute.name);
    lines_.at(line).value->SetText(core::AttributeText(attribute.name, attribute.value));
}

void EffectStars::UpdateShow(std::string_view effectName, int level) {
    const int most = MaxEffectLevel(effectName);
    // A first-tier effect has one star, lit only at level 1. Others have three, and the level is
    // held within them: 5 lights three, -1 none.
    SetStars(most == 1 ? level == 1 : std::clamp(level, 0, most), most);
}

SoulHeading::SoulHeading()
    : Widget("SoulHeading"),
      icon_(Add<ui::Sprite>("icon").Size(ui::theme::kCellSize)),
      texts_(Add<ui::Column>().Grow().Gap(0)),
      titleLine_(texts_.Add<ui::Row>()),
      title_(titleLine_.Add<ui::Label>("title", ui::kHeading).OneLine()),
      stars_(titleLine_.Add<ui::Stars>("starlist", 12)),
      main_(texts_.Add<ui::Label>("main", ui::kCaption).Muted().OneLine()) {
    AsRow();
}

void SoulHeading::UpdateShow(const core::Jianghun& soul) {
    icon_.SetPicture(SoulPicture(soul));
    core::ShowGraded(title_, SoulTitle(soul), soul.ColourGrade());
    stars_.SetStars(soul.star);
    main_.SetText(fmt::format("{}号位  {}{}", soul.GetPosStr(), soul.mpro, soul.GetPro("m")));
}

std::string_view EffectGrade(std::string_view effectName) { return core::IsTexiao1(effectName) ? "SSR" : "SP"; }

void ShowEffectName(ui::Label& label, std::string_view effectName) {
    core::ShowGraded(label, core::WithoutEffectLevel(effectName), EffectGrade(effectName));
}

std::string EffectDescription(std::string_view itemName, const core::EffectCatalogue& effects) {
    // The description is the third part of the catalogue's text, split at underscores: "a_b_c"
    // gives "c".
    return ElementOr(Split(effects.GetTexiaoinfo(itemName), '_'), 2);
}

std::string SoulPicture(const core::Jianghun& soul) {
    // An SP soul takes the SP frame whatever its colour grade, whereas its title in SoulHeading is
    // still coloured by that grade.
    return ui::picture::Soul(soul.type, core::FrameColour(soul.IsSp() ? "SP" : soul.ColourGrade()));
}

std::string SoulTitle(const core::Jianghun& soul) {
    // Level 0 adds nothing to the name; level 3 adds "+3".
    return soul.level > 0 ? fmt::format("{}+{}", soul.type, soul.level) : soul.type;
}

ui::Stack& AddStage(ui::Node& parent, std::string_view sky, float height, float sunX) {
    // The picture has its sun a quarter of the way across, so it is stretched and cut off at the right.
    constexpr float kSunShare = 0.247f;
    auto& stage = parent.Add<ui::Stack>("stage").Height(height).Clipped();
    // Dividing by the share gives the width that puts the sun at `sunX`: 74.1 / 0.247 = 300.
    // Anchoring at the left keeps it there, and the clipped stage hides what is too wide.
    stage.Add<ui::Sprite>("sky", ui::picture::Stage(sky)).Size(sunX / kSunShare, height).At(ui::Anchor::Left);
    return stage;
}

}  // namespace kw::generals
