/*
 * Builds the top of a page as a stage with the hero on the left and an empty plate on the right,
 * which the caller fills.
 */
#include "story/guide/hero_banner.h"

#include "core/widgets/figure_frames.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::story {

ui::Plate& AddHeroBanner(ui::Page& page, std::string_view hero, std::string_view profession, std::string_view sky) {
    constexpr float kHeight = 172, kPlateWidth = 226;
    ui::Stack& stage = page.Top().Add<ui::Stack>("stage").Height(kHeight).Skin(ui::picture::Stage(sky)).Clipped();
    // The offset moves the figure past the left edge, where the clipped stage cuts it off.
    stage.Add<ui::Sprite>("hero", core::FigurePicture(hero, profession)).At(ui::Anchor::BottomLeft, -16, 0);
    page.Top().Add<ui::Divider>();
    ui::Plate& plate = stage.Add<ui::Plate>().Fretted().Width(kPlateWidth).Padding(16, 14).Gap(ui::theme::kTight);
    return plate.At(ui::Anchor::Right, -ui::theme::kMargin);
}

}  // namespace kw::story
