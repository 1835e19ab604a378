/*
 * Builds the scenes, bars, titles and small widgets from which the alliance pages are put
 * together. The free functions add a ready-styled piece to a parent and return the part that
 * callers go on to fill or place. The widget classes create their children once, in the
 * constructor, and their UpdateShow only changes what those children display, so it can be called
 * repeatedly.
 */
#include "social/alliance/scenery.h"

#include "base/fields.h"
#include "base/lookup.h"
#include "base/text.h"
#include "core/state/kw_manager.h"
#include "core/widgets/wujiang_ui_pref.h"
#include "ui/art/pictures.h"

namespace kw::social {
namespace {

namespace theme = ui::theme;

// Indexed by city level minus one: the first tint is for level 1, the last for level 5.
constexpr Colour kCityLevelTints[] = {{0.6f, 0.6f, 0.6f}, {0.01f, 0.38f, 1}, {0.8f, 0, 1}, {1, 0.56f, 0}, {1, 0, 0}};
constexpr std::string_view kMedals[] = {"skin/round-red", "skin/round-jade", "skin/round"};

}  // namespace

ui::Stack& AddScenery(ui::Node& parent, std::string picture) {
    return parent.Add<ui::Stack>("scenery").Skin(std::move(picture)).Clipped();
}

ui::Column& EdgeToEdge(ui::Page& page) {
    // Whatever is in the Body disappears with it, so content for such a page belongs in Top.
    page.Body().Hide();
    return page.Top().Grow();
}

ui::Column& AddMarginColumn(ui::Node& parent) {
    return parent.Add<ui::Column>().Grow().Padding(theme::kMargin, theme::kGap);
}

ui::Sprite& AddProp(ui::Node& scenery, std::string picture, ui::Point foot, ui::Extent size) {
    ui::Sprite& prop = scenery.Add<ui::Sprite>("prop", std::move(picture));
    // Callers give the point where the prop touches the ground, while PlaceAt gets a point half
    // the height above it. A foot at y 158 with a height of 120 is placed at y 98.
    return prop.Size(size.width, size.height).PlaceAt({foot.x, foot.y - size.height / 2});
}

void AddExtra(ui::Node& scenery, Extra general, ui::Point feet, float scale, bool facingLeft) {
    // The figure is a record made up from a name and a profession, not one of the player's
    // generals. The profession must be set before Init receives the record.
    core::Wujiang figure = core::Wujiang::Figure(general.name, facingLeft);
    figure.pro = general.profession;
    scenery.Add<core::WujiangUIPref>("extra", scale).StandAt(feet).Init(figure, "onlyidle");
}

ui::Row& AddToolBar(ui::Node& parent) {
    ui::Row& bar = parent.Add<ui::Row>("tools").Even().Padding(theme::kMargin, 6);
    return bar.Background(theme::kLacquer);
}

ui::RoundButton& AddTool(ui::Row& bar, std::string name, std::string_view glyph, std::string_view caption,
                         ui::Action onTap) {
    return bar.Add<ui::RoundButton>(std::move(name), glyph, std::move(onTap)).Captioned(caption);
}

// Both dividers grow, which keeps the caption in the middle.
ui::Row& AddSectionTitle(ui::Node& parent, std::string_view caption) {
    ui::Row& row = parent.Add<ui::Row>();
    row.Add<ui::Divider>().Grow();
    row.Add<ui::Label>("caption", caption).Accent().Bold();
    row.Add<ui::Divider>().Grow();
    return row;
}

ui::Label& AddFigureCell(ui::Node& row, std::string name, std::string_view caption) {
    ui::Column& cell = row.Add<ui::Column>().Gap(0);
    cell.Add<ui::Label>("caption", caption, ui::kSmall).Muted().OneLine().Centred();
    return cell.Add<ui::Label>(std::move(name)).Accent().Bold().OneLine().Centred();
}

ui::Popup& AddListPopup(ui::Node& parent, std::string name, std::string_view title, std::string closeName) {
    // Room for a row for each of an alliance's five members.
    constexpr float kHeight = 440;
    // The pop-up is created with an empty action because its closing action needs the pop-up
    // itself. `popup` is a reference, so the capture below refers to the widget and stays valid
    // after this function returns.
    ui::Popup& popup = parent.Add<ui::Popup>(std::move(name), title, std::move(closeName), ui::Action());
    popup.CloseButton()->OnTap([&popup] { popup.Hide(); });
    return popup.Wide().WindowHeight(kHeight);
}

AllianceEmblem::AllianceEmblem()
    : Widget("emblem"),
      disc_(Add<ui::Sprite>("bg", "skin/disc").Size(56).Tinted(theme::kGoldDark)),
      initial_(Add<ui::Stack>().Size(46).Skin("skin/round").Add<ui::Label>("initial", ui::kHeading).Accent()) {}

void AllianceEmblem::UpdateShow(std::string_view allianceName, int cityLevel) {
    initial_.SetText(FirstCharacter(allianceName));
    // Widened before the subtraction so that even the smallest int cannot overflow. A level
    // without a tint leaves the ring in the colour it had.
    if (const Colour* tint = ElementAt(kCityLevelTints, std::int64_t{cityLevel} - 1)) disc_.SetTint(*tint);
}

// Creates `most` hidden faces up front; UpdateShow shows and hides these and adds none.
LineUpFaces::LineUpFaces(const core::KWManager& state, int most, float side) : Widget("faces"), state_(state) {
    AsRow(3).Height(side);
    for (int place = 0; place < most; ++place) {
        ui::Sprite& face = Add<ui::Sprite>("face").Size(side).Hidden();
        face.Add<ui::Sprite>("frame", "skin/rim").Fill().Tinted(theme::kGoldDark);
        faces_.push_back(&face);
    }
}

void LineUpFaces::UpdateShow(std::string_view lineUp) {
    const auto names = SplitNonEmpty(lineUp, ' ');
    // Walks the faces, not the names: with three faces and two names the third face is hidden, and
    // names beyond the last face are ignored.
    for (int place = 0; place < std::ssize(faces_); ++place) {
        const std::string* name = ElementAt(names, place);
        faces_[place]->SetShown(name != nullptr);
        if (name) faces_[place]->SetPicture(ui::picture::Portrait(*name, state_.GetProByName(*name)));
    }
}

RankMedal::RankMedal() : Widget("medal"), rank(Add<ui::Label>("rank", ui::kStrong).Accent().OneLine()) { Size(36); }

void RankMedal::UpdateShow(int place) {
    rank.SetText(place);
    // Place 1 takes the first skin and place 3 the last; from place 4 on ElementOr supplies its
    // fallback.
    SetSkin(std::string(ElementOr(kMedals, place - 1)));
}

}  // namespace kw::social
