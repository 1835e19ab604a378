/*
 * Builds the stepper and the captioned line that SoulOptions puts together; the value and its
 * index stay with the caller, whose actions run on each tap.
 */
#include "city/stepper.h"

#include "ui/widgets/button.h"

namespace kw::city {
namespace {

constexpr float kDiscSize = 30, kLineHeight = 52;

void AddStep(ui::Node& row, Step step) {
    auto& button = row.Add<ui::RoundButton>(std::move(step.name), step.icon, std::move(step.onTap));
    // The disc is 30 across, while the button itself takes the size meant for tapping.
    button.Diameter(kDiscSize).Size(ui::theme::kTapSize).Justify(ui::Align::Centre);
}

}  // namespace

ui::Label& AddStepper(ui::Node& parent, std::string name, Step back, Step forth) {
    ui::Row& row = parent.Add<ui::Row>().Gap(0).Grow();
    AddStep(row, std::move(back));
    // The label grows to fill the row, which keeps the buttons at its two ends.
    ui::Label& value = row.Add<ui::Label>(std::move(name), ui::kStrong).OneLine().Centred().Grow();
    AddStep(row, std::move(forth));
    return value;
}

ui::Row& AddChoiceLine(ui::Node& parent, std::string_view caption) {
    ui::Row& line = parent.Add<ui::Row>().Height(kLineHeight).Padding(ui::theme::kWide, 0);
    // The caption takes the spare width and so pushes whatever is added later to the right.
    line.Add<ui::Label>("caption", caption).Muted().OneLine().Grow();
    return line.Skin("skin/well");
}

}  // namespace kw::city
