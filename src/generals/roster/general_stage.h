#pragma once

#include "ui/fwd.h"
#include "ui/widget.h"

namespace kw::core {
class ProfessionBadge;
class WujiangUIPref;
struct Wujiang;
}  // namespace kw::core

namespace kw::generals {

/// A general on show before a landscape. At his side hangs a framed plate, with room for buttons beneath.
class GeneralStage : public ui::Widget<GeneralStage> {
public:
    static constexpr float kHeight = 222;

    /// The plate opens with a line of his name (in a label so named), profession and rarity.
    GeneralStage(std::string_view sky, std::string nameLabel, std::string professionLabel = "zhiye",
                 float height = kHeight);

    void UpdateShow(const core::Wujiang& general, std::string_view afterName = "");

    /// A further line of the plate, with its contents spread from end to end.
    ui::Row& AddLine();
    ui::Plate& Plate() { return plate_; }
    ui::Row& Buttons();

private:
    core::WujiangUIPref& wjui;
    ui::Column& side_;
    ui::Plate& plate_;
    ui::Row& buttons_;
    ui::Row& heading_;
    ui::Label& name_;
    core::ProfessionBadge& profession_;
    ui::Label& wjqbur;
};

}  // namespace kw::generals
