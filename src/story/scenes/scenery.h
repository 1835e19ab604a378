#pragma once

#include <string_view>

#include "ui/widgets/sprite.h"

namespace kw::core {
struct KWChangjing;
}

namespace kw::story {

/// The picture that stands for a kind of place.
std::string PlacePicture(std::string_view type);

/// A story scene as a picture: its sky, its buildings and whoever stands before them.
class Scenery : public ui::Widget<Scenery> {
public:
    /// `ground` is how far below the top the buildings stand.
    Scenery(float height, float ground);

    /// Without a scene it shows open country.
    void ShowPlace(const core::KWChangjing* scene);
    /// Stands the first few of the scene's people in a row.
    void AddPeople(const core::KWChangjing& scene);

private:
    void Stand(std::string picture, ui::Point foot, float side);

    float height_, ground_;
};

}  // namespace kw::story
