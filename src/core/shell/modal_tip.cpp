/*
 * Shows a message that closes on a press anywhere in the scene, not just on the pop-up itself.
 */
#include "core/shell/modal_tip.h"

#include "ui/scene.h"

namespace kw::core {
namespace {

ui::Parchment& AddSheet(ui::Node& body) {
    ui::Parchment& sheet = body.Add<ui::Parchment>();
    sheet.MinHeight(110).MaxHeight(600).Clipped().Justify(ui::Align::Centre);
    return sheet;
}

}  // namespace

ModalTip::ModalTip(std::string name, ui::Scene& scene, std::string_view title, std::string_view hint,
                   ui::Action onPress)
    : Widget(std::move(name), title), tip(AddSheet(Body()).Add<ui::Label>("tip").Centred()) {
    Body().Add<ui::Label>("hint", hint, ui::kCaption).Muted().Centred();
    scene.pressed.Connect(Life(), [this, onPress = std::move(onPress)](ui::Point) {
        // The connection outlasts each showing, so presses made while the tip is hidden must be
        // ignored.
        if (!IsShown()) return;
        // Hiding comes first so that the action can open this tip again and have it stay open.
        Hide();
        if (onPress) onPress();
    });
}

void ModalTip::Open(std::string_view text) {
    tip.SetText(text);
    Show();
}

}  // namespace kw::core
