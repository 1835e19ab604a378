#pragma once

#include "ui/widgets/list.h"
#include "ui/widgets/sprite.h"

namespace kw::core {

/// One skill of an ancient beast in its guide.
class BossInfoSkillPref : public ui::Widget<BossInfoSkillPref, ui::ListRow> {
public:
    BossInfoSkillPref();

    /// From "name,description".
    void UpdateShow(std::string_view text);

private:
    ui::Sprite& icon_;
    ui::Node& texts_;
    ui::Label& skillname;
    ui::Label& skilldes;
};

}  // namespace kw::core
