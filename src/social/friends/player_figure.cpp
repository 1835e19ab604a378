/*
 * Loops a player's idle animation, whose three frames are pictures found by his name, on a widget
 * set down by its feet.
 */
#include "social/friends/player_figure.h"

#include "core/widgets/figure_frames.h"
#include "ui/art/pictures.h"

namespace kw::social {
namespace {

namespace picture = ui::picture;

constexpr int kFrames = 3;
constexpr float kFramesPerSecond = 4;

}  // namespace

PlayerFigure::PlayerFigure(ui::Point feet, float scale) : Widget("figure") {
    const ui::Extent size = picture::kFigureSize * scale;
    // The widget is placed by its top left corner, so the feet's offset within the picture is
    // scaled too and then taken off.
    const ui::Point corner = feet - picture::kFigureFeet * scale;
    Size(size.width, size.height).At(ui::Anchor::TopLeft, corner.x, corner.y);
}

void PlayerFigure::UpdateShow(std::string_view playerName) {
    std::vector<std::string> frames;
    for (int frame = 1; frame <= kFrames; ++frame) {
        frames.push_back(core::FigurePicture(playerName, "", picture::Motion::kIdle, frame, kFrames));
    }
    Loop(std::move(frames), kFramesPerSecond);
}

}  // namespace kw::social
