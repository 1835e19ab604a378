/*
 * Draws a story scene as a strip of sprites: a backdrop, two pines, and for a real scene two
 * houses, a central building and up to three people. ShowPlace starts from nothing each time, so
 * AddPeople has to follow it.
 */
#include "story/scenes/scenery.h"

#include "base/text.h"
#include "core/records/kw_changjing.h"
#include "core/widgets/figure_frames.h"
#include "ui/art/pictures.h"
#include "ui/widgets/boxes.h"

namespace kw::story {
namespace {

constexpr std::pair<std::string_view, const char*> kPlaces[] = {
    {"城", "icon/hall"}, {"府", "icon/hall"}, {"营", "icon/flag"}, {"林", "icon/pine"}, {"山", "icon/pine"}};

constexpr float kMiddle = ui::kScreen.width / 2;

}  // namespace

std::string PlacePicture(std::string_view type) {
    // The first keyword found wins, so a type with both 城 and 山 gets the hall.
    for (const auto& [keyword, picture] : kPlaces) {
        if (Contains(type, keyword)) return picture;
    }
    return "icon/house";
}

Scenery::Scenery(float height, float ground) : Widget("scenery"), height_(height), ground_(ground) {
    Height(height).Clipped();
    ShowPlace(nullptr);
}

void Scenery::ShowPlace(const core::KWChangjing* scene) {
    DestroyChildren();
    SetSkin(ui::picture::Battlefield(scene ? scene->name : "day"));
    Stand("icon/pine", {30, ground_}, 64);
    Stand("icon/pine", {376, ground_}, 60);
    if (!scene) return;
    Stand("icon/house", {kMiddle - 112, ground_ + 6}, 80);
    Stand("icon/house", {kMiddle + 112, ground_ + 6}, 80);
    Stand(PlacePicture(scene->type), {kMiddle, ground_ + 14}, 136);
}

void Scenery::AddPeople(const core::KWChangjing& scene) {
    constexpr int kMostPeople = 3;
    constexpr float kPitch = 120, kScale = 0.85f;
    // A scene of places gets no people, whatever ownnpcs holds.
    const int count = scene.isnpcchangjing ? std::min<int>(std::ssize(scene.ownnpcs), kMostPeople) : 0;
    const ui::Extent size = ui::picture::kFigureSize * kScale;
    for (int index = 0; index < count; ++index) {
        // Centres the row: three people stand at -120, 0 and +120 from the middle, two at -60 and
        // +60.
        const float x = kMiddle + kPitch * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
        ui::Sprite& person = Add<ui::Sprite>("person", core::FigurePicture(scene.ownnpcs[index]->name));
        person.Size(size.width, size.height).PlaceAt({x, height_ - size.height / 2}).SetMirrored(x > kMiddle);
    }
}

void Scenery::Stand(std::string picture, ui::Point foot, float side) {
    // PlaceAt is given the sprite's centre, half a side above the foot: a foot at 256 with side 64
    // gives 224.
    Add<ui::Sprite>("prop", std::move(picture)).Size(side).PlaceAt(foot - ui::Point{0, side / 2});
}

}  // namespace kw::story
