#pragma once

#include <vector>

#include "ui/widgets/page.h"

namespace kw::core {
struct ZhandouSkill;
struct ZhandouWujiang;
}  // namespace kw::core

namespace kw::city {

/// The figures and skills of one team of a staged fight.
class IntelligencePage : public ui::Page {
public:
    explicit IntelligencePage(ui::Action onBack);

    void UpdateJingcaiInfolist(std::string_view title, const std::vector<core::ZhandouWujiang>& zwlist);
    void ShowSkillDesc(const core::ZhandouSkill& zs);

private:
    ui::Node& jingcaiinfolist;
    ui::Popup& desc;
    ui::Label *needcp = nullptr, *needcd = nullptr, *skilldesc = nullptr;
};

}  // namespace kw::city
