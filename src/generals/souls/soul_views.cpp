#include "generals/souls/soul_views.h"

#include "base/lookup.h"
#include "base/text.h"
#include "core/records/jianghun.h"
#include "core/records/soul_tables.h"
#include "core/widgets/grades.h"
#include "generals/souls/soul_rules.h"
#include "ui/art/pictures.h"
#include "ui/widgets/boxes.h"
#include "ui/widgets/label.h"

namespace kw::generals {

AttributeLines::AttributeLines(const std::string& namesName, const std::string& valuesName, int count, ui::Font font) {
    constexpr float kLinePitch = 1.5f;
    AsColumn(0);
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
    SetStars(most == 1 ? level == 1 : std::clamp(level, 0, most), most);
}

std::string_view EffectGrade(std::string_view effectName) { return core::IsTexiao1(effectName) ? "SSR" : "SP"; }

std::string SoulPicture(const core::Jianghun& soul) {
    return ui::picture::Soul(soul.type, core::FrameColour(soul.IsSp() ? "SP" : soul.ColourGrade()));
}

std::string SoulTitle(const core::Jianghun& soul) {
    return soul.level > 0 ? fmt::format("{}+{}", soul.type, soul.level) : soul.type;
}

ui::Stack& AddCentredStage(ui::Node& parent, std::string_view sky, float height) {
    // The picture has its sun a quarter of the way across, so the left half of a doubled one has it in the middle.
    constexpr float kPictureWidth = 820;
    auto& stage = parent.Add<ui::Stack>("stage").Height(height).Clipped();
    stage.Add<ui::Sprite>("sky", ui::picture::Stage(sky)).Size(kPictureWidth, height).At(ui::Anchor::Left);
    return stage;
}

}  // namespace kw::generals
