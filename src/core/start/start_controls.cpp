/*
 * Builds the block of controls at the bottom of a start panel. The constructor creates the empty
 * containers from top to bottom, and the Add methods then fill the pill, the middle or the lesser
 * row with whatever the panel needs.
 */
#include "core/start/start_controls.h"

#include "ui/widgets/button.h"

namespace kw::core {
namespace {

// The label grows to fill the pill after the disc, which pushes a switch added later to the right
// end.
ui::Label& AddServerName(ui::Row& pill, std::string name) {
    pill.Add<ui::Sprite>("light", "skin/disc").Size(10).Tinted(ui::theme::kJade);
    return pill.Add<ui::Label>(std::move(name)).Grow().Excerpt();
}

}  // namespace

// Members are initialised in the order of their declaration, and each container hangs from an
// earlier one; declaring pill before column would use an unbound reference.
StartControls::StartControls(ui::Node& panel, std::string serverLabelName)
    : column(panel.Add<ui::Column>().Dock(ui::Anchor::Bottom, -30).Padding(ui::theme::kMargin, 0).Gap(15)),
      pill(column.Add<ui::Row>().Size(302, ui::theme::kTapSize).Padding({.left = 20}).Gap(10).Skin("skin/pill")),
      serverName(AddServerName(pill, std::move(serverLabelName))),
      middle(column.Add<ui::Stack>().Padding({.bottom = 15})),
      lesser(column.Add<ui::Row>().Height(ui::theme::kTapSize + 2).Even().Gap(ui::theme::kTight)) {}

ui::Pressable& StartControls::AddServerSwitch(std::string name, ui::Action onTap) {
    ui::Pressable& button = pill.Add<ui::Pressable>(std::move(name), std::move(onTap)).Size(72, ui::theme::kTapSize);
    button.Add<ui::Label>("caption", "换区").Ink(ui::theme::kGold);
    return button;
}

void StartControls::AddMainButton(std::string name, std::string_view caption, ui::Action onTap) {
    ui::Button& button = middle.Add<ui::Button>(std::move(name), caption, std::move(onTap)).Main().Size(242, 62);
    button.Caption().SetFont(ui::kTitle);
    // The two ornaments mirror each other, so their x offsets must stay opposite: 14 and -14.
    button.Add<ui::Sprite>("ornament", "icon/diamond").Size(9).At(ui::Anchor::Left, 14, -1);
    button.Add<ui::Sprite>("ornament", "icon/diamond").Size(9).At(ui::Anchor::Right, -14, -1);
}

ui::Button& StartControls::AddLesserButton(std::string name, std::string_view caption, ui::Action onTap) {
    ui::Button& button = lesser.Add<ui::Button>(std::move(name), caption, std::move(onTap)).Padding(ui::theme::kGap, 0);
    button.Caption().SetFont({ui::kBody.size, true});
    return button;
}

}  // namespace kw::core
