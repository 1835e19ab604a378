#include "ui/art/catalogue.h"

#include "base/lookup.h"
#include "ui/art/emblems.h"
#include "ui/art/figures.h"
#include "ui/art/landscape.h"
#include "ui/art/pictures.h"
#include "ui/art/scenes.h"
#include "ui/art/shapes.h"
#include "ui/art/skins.h"

namespace kw::ui::art {
namespace {

/// Names that the game uses for pictures which we have under another.
struct Alias {
    std::string_view name, ours;
};
constexpr Alias kAliases[] = {
    {"btn_circle_red", "profession/剑#bare"},
    {"btn_circle_green", "profession/枪#bare"},
    {"btn_circle_blue", "profession/骑#bare"},
    {"btn_circle_dark", "profession/弓#bare"},
    {"btn_circle_drak", "profession/弓#bare"},
    {"btn_circle_purple", "profession/策#bare"},
    {"result_star", "icon/star"},
    {"result_star_dim", "icon/star-dim"},
    {"气黄改", "icon/diamond"},
    {"气灰改", "icon/diamond-dim"},
    {"icon_media_7", "icon/sound-on"},
    {"icon_media_8", "icon/sound-off"},
    {"icon_app_1", "icon/person"},
    {"button_circle_3", "icon/check"},
    {"icon_common_27", "icon/close"},
    {"村庄", "icon/house"},
};
/// The mark over a startled character's head is the same in all its frames.
constexpr std::string_view kStartled = "C_EMOTIO";

/// A family of pictures that one function draws.
struct Family {
    std::string_view key;
    Extent size;
    void (*draw)(Canvas&, const Subject&);
};

constexpr Extent kCell{kCellSize, kCellSize};
constexpr Family kSkill{"skill", kCell, DrawSkill}, kEffect{"effect", {90, 90}, DrawEffect};
constexpr Family kBuff{"buff", {18, 18}, DrawBuff};
constexpr Family kPortrait{"", kCell, DrawPortrait}, kFigure{"", picture::kFigureSize, DrawFigure};
constexpr Family kSheetFigure{"", picture::kFigureSize, DrawSheetFigure};

constexpr Family kByPath[] = {{"scene/start", kScreen.Size(), DrawStartScene},
                              {"scene/city", kCitySize, DrawCityScene}};

constexpr Family kByFolder[] = {
    kSkill,
    kEffect,
    {"item", kCell, DrawItem},
    {"grade", kCell, DrawGradeFrame},
    {"soul", {54, 54}, DrawSoul},
    kBuff,
    {"profession", {21, 21}, DrawProfession},
    {"terrain", kCell, DrawTerrain},
    {"plot", picture::kPlotSize, DrawPlot},
    {"background", kScreen.Size(), DrawBackground},
    {"battlefield", kScreen.Size(), DrawBattlefield},
    {"stage", {kScreen.width, 220}, DrawStage},
};

bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

const Family& FamilyOf(const Subject& subject) {
    // A buff's picture is named by the server, and only the hints tell what stands in for its file.
    if (subject.Hint(0) == kBuff.key) return kBuff;
    if (const Family* family = FindRow(kByPath, &Family::key, subject.path)) return *family;
    if (const Family* family = FindRow(kByFolder, &Family::key, subject.folder)) return *family;
    if (subject.portrait) return kPortrait;
    if (subject.frame < 0) return kSkill;
    if (!subject.folder.empty()) return kFigure;
    // Loose frames: generals are named in Chinese, effects in Latin letters.
    return IsAscii(subject.name) ? kEffect : kSheetFigure;
}

Subject SubjectOf(std::string_view name) {
    const Alias* alias = FindRow(kAliases, &Alias::name, name);
    return Subject(alias ? alias->ours : name.starts_with(kStartled) ? "icon/alert" : name);
}

/// A drawing that is one file: an icon keeps its proportions, a scene covers its size.
Drawing WholeShape(std::string_view shape, Rect bounds, bool covers) {
    return {bounds.Size(), [=](Canvas& canvas) {
                covers ? canvas.Cover(bounds) : canvas.Fit(bounds);
                canvas.Shape(shape);
            }};
}

}  // namespace

Drawing ChooseDrawing(std::string_view name, Shapes& shapes) {
    const Subject subject = SubjectOf(name);
    if (subject.folder == "skin") {
        if (const Skin* skin = FindSkin(subject.name)) return {skin->size, skin->draw};
    }
    // Only plain names reach the shapes, so that "icon//star" and its endless kin cannot fill their cache.
    const bool plainScene = subject.folder == "scene" && !FindRow(kByPath, &Family::key, subject.path);
    if ((subject.folder == "icon" || plainScene) && subject.path.substr(subject.folder.size() + 1) == subject.name) {
        if (const auto bounds = shapes.Bounds(subject.path)) return WholeShape(subject.path, *bounds, plainScene);
    }
    const Family& family = FamilyOf(subject);
    return {family.size, [draw = family.draw, subject](Canvas& canvas) { draw(canvas, subject); }};
}

}  // namespace kw::ui::art
