#pragma once

#include "ui/widgets/page.h"

namespace kw::core {

/// A message that the player must acknowledge: any press closes it.
class ModalTip : public ui::Widget<ModalTip, ui::Popup> {
public:
    /// `hint` says what the press will do; `onPress` runs once the tip is hidden.
    ModalTip(std::string name, ui::Scene& scene, std::string_view title, std::string_view hint,
             ui::Action onPress = {});

    void Open(std::string_view text);

private:
    ui::Label& tip;
};

}  // namespace kw::core
