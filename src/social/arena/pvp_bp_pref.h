#pragma once

#include "ui/fwd.h"
#include "ui/widgets/pressable.h"

namespace kw::core {
class ProfessionBadge;
}

namespace kw::social {

/// One of the ten places of a draft. It blinks while it waits for the general of the current step.
class PvpBpPref : public ui::Widget<PvpBpPref, ui::Pressable> {
public:
    PvpBpPref();

    /// The general's name, profession and catalogue id; without an id the place is empty.
    void UpdateShow(std::string_view n, std::string_view p, std::string_view id);
    void SetBanned(bool banned);

    std::string wjid;
    /// The current step fills this place.
    bool ishuodong = false;

private:
    void Blink(float seconds);

    ui::Sprite& wjicon;
    ui::Sprite& beijingcolor;
    ui::Label& wjname;
    ui::Sprite& bd;
    core::ProfessionBadge& probg;
    ui::Sprite& shanshuo;
    ui::Stack& ban;
    bool isup = false;
};

}  // namespace kw::social
