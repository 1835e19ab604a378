/*
 * Applies the colours of grades to labels, sprites and frames. Rarity codes and stat grades are
 * looked up in separate tables, and a label gets a main colour and a gradient from either. Codes
 * without colours are left alone when painting, whereas a frame falls back to the colour of N.
 */
#include "core/widgets/grades.h"

#include "base/lookup.h"
#include "core/state/grade_colours.h"
#include "ui/art/pictures.h"
#include "ui/widgets/label.h"

namespace kw::core {
namespace {

struct ProfessionName {
    std::string_view profession, grade;
};
// The grade is borrowed for its colours alone: 剑 is written like SP, 骑 like R.
constexpr ProfessionName kProfessionNames[] = {
    {"剑", "SP"}, {"枪", "SSR"}, {"骑", "R"}, {"弓", "SILVER"}, {"策", "SR"}};

// Without colours the label keeps what it had; ShowGraded resets it first for that reason.
void Paint(ui::Label& label, const std::optional<GradeColours>& colours) {
    if (!colours) return;
    label.SetColour(colours->main);
    label.SetGradient(colours->top, colours->bottom);
}

}  // namespace

void ChangeColor(ui::Label& label, std::string_view code, bool writeCode) {
    if (writeCode) label.SetText(code);
    Paint(label, RarityColours(code));
}

void ChangeSpriteColor(ui::Node& sprite, std::string_view code) {
    if (const auto colours = RarityColours(code)) sprite.SetTint(colours->main);
}

void ChangeSlevelColor(ui::Label& label, std::string_view grade) {
    label.SetText(grade);
    Paint(label, StatGradeColours(grade));
}

void ShowGraded(ui::Label& label, std::string_view text, std::string_view code) {
    label.SetText(text);
    // Comes before the painting, since an unknown code paints nothing and a reused label would
    // keep the colour of its last text.
    label.SetColour(ui::theme::kText);
    ChangeColor(label, code);
}

std::string_view ProfessionGrade(std::string_view profession) {
    const ProfessionName* row = FindRow(kProfessionNames, &ProfessionName::profession, profession);
    return row ? row->grade : "";
}

Colour FrameColour(std::string_view code) {
    const auto colours = RarityColours(code);
    // The entry for N is read unchecked, so the rarity table must keep it.
    return colours ? colours->main : RarityColours("N")->main;
}

std::string GradeFrame(std::string_view code) { return ui::picture::GradeFrame(FrameColour(code)); }

}  // namespace kw::core
