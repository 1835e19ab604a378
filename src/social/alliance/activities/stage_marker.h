#pragma once

#include <string_view>

#include "ui/fwd.h"
#include "ui/widgets/pressable.h"

namespace kw::social {

/// A stage on an activity's map: a question mark while it is closed, a pulsing glow once it is open.
/// Its owner adds what stands on it.
class StageMarker : public ui::Widget<StageMarker, ui::Pressable> {
public:
    StageMarker(std::string className, float side, ui::Action onTap);

    void ShowGuangdian(Colour colour);
    void ShowWenhao(Colour colour);

protected:
    /// Holds what is seen only while the stage is open.
    ui::Stack& OpenFace() { return openFace_; }

private:
    void Pulse(float seconds);

    ui::Sprite& guangdian;
    ui::Stack &openFace_, &closedFace_;
    ui::Label& wenhao;
    bool isup = false;
};

/// Ends the band over an activity's map with the season's clock, and gives the clock's label.
ui::Label& AddSeasonClock(ui::Row& band, std::string name);

}  // namespace kw::social
