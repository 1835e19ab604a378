/*
 * Builds the strings by which pictures are requested, and draws nothing itself. Hints are
 * separated by commas and read by position, so their order must match the drawing code. Colours
 * become six hexadecimal digits, without their alpha.
 */
#include "ui/art/pictures.h"

#include <fmt/format.h>

namespace kw::ui::picture {

std::string Figure(std::string_view name, std::string_view profession, Motion motion, int frame, int frames,
                   bool rides) {
    const std::string_view cycle = motion == Motion::kAttack ? "_melee" : "";
    std::string picture =
        fmt::format("Image/kelwanman/{}{}_{:02}#{},{}", name, cycle, std::max(frame, 0), frames, profession);
    // An empty profession still keeps its comma, as in "#3,,horse", so the riding mark stays the
    // third hint.
    if (rides) picture += fmt::format(",{}", kRides);
    return picture;
}

std::string Portrait(std::string_view name, std::string_view profession) {
    return fmt::format("{}{}#{}", name, name.ends_with("icon") ? "" : "icon", profession);
}

std::string Profession(std::string_view profession) { return fmt::format("profession/{}", profession); }

std::string Item(std::string_view name) { return fmt::format("item/{}", name); }

std::string GradeFrame(Colour grade) { return fmt::format("grade/{:06X}", grade.Rgb()); }

std::string Soul(std::string_view name, Colour glow) { return fmt::format("soul/{}#{:06X}", name, glow.Rgb()); }

std::string Skill(std::string_view name) { return fmt::format("skill/{}", name); }

std::string Buff(std::string_view picture, std::string_view character, Influence influence) {
    const int hue = static_cast<int>(influence);
    // Without a picture the character also serves as the path: "毒" with kHarmful gives
    // "buff/毒#buff,2,毒".
    if (picture.empty()) return fmt::format("buff/{0}#buff,{1},{0}", character, hue);
    return fmt::format("{}#buff,{},{}", picture, hue, character);
}

std::string Effect(std::string_view name, int frame, int frames) {
    return fmt::format("effect/{}_{:02}#{}", name, std::max(frame, 0), frames);
}

std::string Terrain(std::string_view name, Colour colour, bool dark) {
    // Rgb drops the alpha, so a clear red would be named like a solid one. All colours with no
    // alpha are first replaced by the same default.
    return fmt::format("terrain/{}#{:06X},{:d}", name, (colour.a > 0 ? colour : Colour{}).Rgb(), dark);
}

std::string Plot(std::string_view name, Colour colour, bool dark) {
    return fmt::format("plot/{}#{:06X},{:d}", name, colour.Rgb(), dark);
}

std::string Background(std::string_view name) { return fmt::format("background/{}", name); }

std::string Battlefield(std::string_view name) { return fmt::format("battlefield/{}", name); }

std::string Stage(std::string_view name) { return fmt::format("stage/{}", name); }

}  // namespace kw::ui::picture
