#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/colour.h"
#include "ui/geometry.h"

/// The names of pictures. A name reads "path" or "path#hints"; the file assets/<path>.png replaces the drawing.
///
/// Skins stretch to any size and draw nothing outside it:
///   skin/button-main, -plain, -reward, -locked      the face leaves 2 below it for the shadow
///   skin/round, -red, -jade, -grand                 buttons and rounds also come with the suffix "-down"
///   skin/chip, chip-on, tab, tab-on, tab-bar, title-bar, page, plate, plate-on, frame, popup, ribbon, parchment,
///   skin/well, input, input-on, pill, tip, bubble, shade, badge, seal, plaque, plaque-locked, selection, knob,
///   skin/box, box-on, bar-track, bar-jade, bar-red, bar-gold, bar-grey, bar-blue, card, mark, halo
///   skin/tag, disc, ring, rim, glow, brackets, reach, jewel     white, for tinting
///
/// Icons keep their proportions; each is a file in assets/art/icon:
///   icon/back, close, check, plus, minus, lock, diamond, diamond-dim, star, star-dim, coin, gem, grain, chest,
///   icon/chest-open, flag, swords, pointer (the fingertip is at the top), cloud, pine, hall, house, slash, bagua,
///   icon/sound-on, sound-off, person, alert, up, down, left, right, arrow (points right; these five take a tint)
///
/// Scenes cover their size: scene/start (405 × 876) and scene/city (405 × 550).
///
/// The game's own names work too: "Image/kelwanman/关羽_melee_01", "关羽_01", "关羽icon", "star_03",
/// "btn_circle_red", "result_star", "气黄改" and the like. Any other name gives a disc with its first character.
namespace kw::ui::picture {

/// The native size of a figure (scale 1; about 140 tall), and the point in it between the feet. It faces right.
constexpr Extent kFigureSize{200, 170};
constexpr Point kFigureFeet{100, 160};

/// Where the four halls of scene/city stand: the middle of each doorstep. A hall is about 100 wide and 56 tall.
inline constexpr std::array kCityHalls{Point{64, 372}, Point{341, 372}, Point{64, 472}, Point{341, 472}};

enum class Motion { kIdle, kAttack };
enum class Influence { kNeutral, kHelpful, kHarmful };

/// Frame `frame` (from 1) of `frames` of a general or beast. Without a profession the name decides. The profession
/// dresses and arms it; whether it rides on a horse the caller says.
std::string Figure(std::string_view name, std::string_view profession = "", Motion motion = Motion::kIdle,
                   int frame = 1, int frames = 3, bool rides = false);
/// The hint of a figure on horseback.
constexpr std::string_view kRides = "horse";
/// Head and shoulders, filling any size. The name may end in "icon" already.
std::string Portrait(std::string_view name, std::string_view profession = "");
/// The coloured disc of a profession, with its character.
std::string Profession(std::string_view profession);

/// An item's shape and first character, on nothing: lay it over a GradeFrame. Currencies have their own icons.
std::string Item(std::string_view name);
/// The rimmed, glowing tile behind an item.
std::string GradeFrame(Colour grade);
/// A soul's hexagon; without a name, the outline of an empty slot.
std::string Soul(std::string_view name, Colour glow);
std::string Skill(std::string_view name);
/// The server's picture of a buff. Without its file, a square in the colour of its influence bears the character.
std::string Buff(std::string_view picture, std::string_view character, Influence influence = Influence::kNeutral);
/// Frame `frame` (from 1) of `frames` of a growing, fading ring.
std::string Effect(std::string_view name, int frame, int frames);

/// A map cell without its label. White or a clear colour leaves the ground bare; `dark` is the other chequer tone.
std::string Terrain(std::string_view name, Colour colour, bool dark = false);
/// The same as an isometric block. Its top is a diamond of kPlotTop in the middle of kPlotSize. "雾" gives fog.
std::string Plot(std::string_view name, Colour colour, bool dark = false);
constexpr Extent kPlotTop{108, 72}, kPlotSize{108, 96};
/// Sky, sun and ridges. "dawn", "day", "dusk" and "night" choose the sky, here and below; else the name's hash does.
std::string Background(std::string_view name);
/// A background with pennants on the horizon, which is at y 250 when 405 wide, and open ground below.
std::string Battlefield(std::string_view name);
/// The band behind a general on show: 405 × 220, with the sun at (100, 75).
std::string Stage(std::string_view name);

}  // namespace kw::ui::picture
