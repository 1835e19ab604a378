/*
 * Draws one cell from its ZhanqiNode and puts marks on it or takes them off. The reach mark and
 * the cost are children of the cell, while the brackets and the target arrow are placed in the
 * overlay at the cell's centre. Each mark is held by a reference that Remove empties, so showing a
 * mark again replaces the old one. UpdateShow rebuilds the cell and clears the marks of a search,
 * but the choose tag and the arrow outlast it.
 */
#include "maps/warchess/board/zhanqi_node_pref.h"

#include "base/lookup.h"
#include "maps/warchess/board/pulse.h"
#include "maps/warchess/board/terrain_look.h"
#include "maps/warchess/rules/zhanqi_node.h"
#include "ui/widgets.h"

namespace kw::maps {
namespace {

using namespace ui::theme;

constexpr Colour kReachBlue = Colour::Hex(0x4C94FF), kReachRed = Colour::Hex(0xF03A28);
constexpr float kGrowSeconds = 0.16f, kArrowSeconds = 3, kArrowTravel = 20;
constexpr int kStrongCover = 25;

// An empty reference is left alone, so callers need not check whether the mark is shown.
template <class Mark>
void Remove(ui::Ref<Mark>& mark) {
    if (ui::Node* shown = std::exchange(mark, {}).Get()) shown->Destroy();
}

/// Such a colour cannot be read on parchment.
bool IsLight(Colour colour) { return std::max({colour.r, colour.g, colour.b}) > 0.9f || colour == kGrey; }

}  // namespace

ZhanqiNodePref::ZhanqiNodePref(ZhanqiNode& cell, ui::Point centre, ui::Node& overlay)
    : Widget("ZhanqiNodePref"), node(cell), localpos(centre), overlay_(overlay) {
    Size(kCellSize).PlaceAt(centre).OwnPanel();
    // The cell points back to its view, and the view keeps a reference to the cell, so the cell
    // must outlive it.
    node.nodepref = this;
    UpdateShow();
}

void ZhanqiNodePref::UpdateShow() {
    // Must come as well as DestroyChildren: the fight tag lives in the overlay, so destroying the
    // children would leave it on the board.
    HiddenCanmove();
    DestroyChildren();
    SetSkin(TerrainPicture(node));
    const TerrainLook look = LookOf(node.nodetypename);
    if (node.GetDxingxishu() > 0) AddHalo();
    // These two terrains and an empty name get no label. A look whose label colour has zero alpha
    // falls back to the parchment text colour.
    if (!IsOneOf(node.nodetypename, "平原", "大江", "")) AddLabel(look.label.a > 0 ? look.label : kParchmentText);
    if (look.defence.a > 0) {
        Add<ui::Sprite>("deftag", "icon/shield")
            .Size(11)
            .At(ui::Anchor::TopLeft, 2, 2)
            .Tinted(look.defence.Mixed(kWhite, 0.3f));
    }
    // Beside the name, since the cost takes the top right corner; both corners stay clear of a path arrow through the
    // middle.
    if (look.rest) Add<ui::Sprite>("restag", "icon/plus").Size(11).At(ui::Anchor::BottomRight, -2, -4).Tinted(kJade);
}

void ZhanqiNodePref::AddLabel(Colour colour) {
    // A colour with red at 0.95 counts as light, so it goes on ink-dark paper and is mixed a
    // quarter towards white; a darker one stays as it is on parchment.
    const bool light = IsLight(colour);
    ui::Stack& pill = Add<ui::Stack>("pill").At(ui::Anchor::Bottom, 0, -2).Height(15).Padding(3, 0);
    pill.Add<ui::Sprite>("paper", "skin/tag").Fill().Tinted(light ? kInk : kParchment);
    pill.Add<ui::Label>("label", node.nodetypename, ui::kSmall)
        .OneLine()
        .Ink(light ? colour.Mixed(kWhite, 0.25f) : colour);
}

void ZhanqiNodePref::AddHalo() {
    ui::Sprite& bgsprite = Add<ui::Sprite>("bgsprite", "skin/reach").Fill();
    // Only exactly 25 gives yellow; another positive value, such as 10 or 30, gives white.
    bgsprite.SetTint(node.GetDxingxishu() == kStrongCover ? Colour{1, 1, 0} : kWhite);
    // The army is looked up at each step of the pulse, so the halo appears and vanishes as armies
    // come and go, with no redraw.
    Pulse(bgsprite, 2, [this, &bgsprite](float level) { bgsprite.SetOpacity(node.army ? level : 0); });
}

// A cell has one reach mark at most, blue or red. The new mark is added last and would cover a
// cost already written, so the cost takes its colour and moves to the front.
ui::Sprite& ZhanqiNodePref::AddReachMark(Colour colour) {
    Remove(sprite);
    ui::Sprite& mark = Add<ui::Sprite>("sprite", "skin/reach").Size(kCellSize - 3).Tinted(colour);
    mark.SetScale(0);
    mark.Animate(kGrowSeconds, [&mark](float progress) { mark.SetScale(progress); });
    sprite = &mark;
    if (ui::Label* cost = Gl.Get()) {
        cost->Ink(colour);
        cost->BringToFront();
    }
    return mark;
}

void ZhanqiNodePref::ShowCanmove() { AddReachMark(kReachBlue); }

void ZhanqiNodePref::ShowCost() {
    HideCost();
    // In the colour of the mark under it, or plain text where the flood passed without marking; outlined, as text
    // over a picture is.
    const ui::Node* mark = sprite.Get();
    Gl = &Add<ui::Label>("Gl", std::to_string(node.G), ui::kSmall)
              .Ink(mark ? mark->Tint() : kText)
              .Outlined()
              .At(ui::Anchor::TopRight, -5, 2);
}

void ZhanqiNodePref::HideCost() { Remove(Gl); }

void ZhanqiNodePref::ShowCanAttack() {
    AddReachMark(kReachRed);
    // Stays set until HiddenCanmove, which also takes the mark away.
    attackable_ = true;
}

void ZhanqiNodePref::HiddenCanmove() {
    Remove(sprite);
    HideCost();
    Remove(fighttag);
    attackable_ = false;
}

ui::Sprite& ZhanqiNodePref::AddBrackets(std::string name, Colour colour, float pulseSeconds) {
    ui::Sprite& brackets = overlay_.Add<ui::Sprite>(std::move(name), "skin/brackets").Size(64).PlaceAt(localpos);
    // At level 0 the brackets have their full size, at level 1 nine tenths of it.
    Pulse(brackets, pulseSeconds, [&brackets](float level) { brackets.SetScale(1 - level / 10); });
    return brackets.Tinted(colour);
}

void ZhanqiNodePref::OpenFightTag(int counterValue) {
    Remove(fighttag);
    // A positive value gives green, a negative one red, and zero yellow.
    fighttag = &AddBrackets("fighttag", counterValue > 0 ? kGreen : counterValue < 0 ? kRed : kYellow, 1);
}

void ZhanqiNodePref::OpenChooseTag() {
    CloseChooseTag();
    choosetag = &AddBrackets("choosetag", kWhite, 0.5f);
}

void ZhanqiNodePref::CloseChooseTag() { Remove(choosetag); }

// The two captions named here give a green arrow, and other captions a red one. It starts 40 above
// the cell's centre and rises up to 20 more with the pulse. A second call replaces an arrow that
// is still showing.
void ZhanqiNodePref::PlayTargetArrow(std::string_view caption) {
    Remove(targetarrow);
    const Colour colour = IsOneOf(caption, "保护", "坚守") ? kGreen : kRed;
    ui::Column& arrow = overlay_.Add<ui::Column>("targetarrow").Gap(0).OwnPanel().PlaceAt(localpos - ui::Point{0, 40});
    arrow.Add<ui::Label>("arrowmiaoshu", caption, ui::kStrong).Ink(colour.Mixed(kWhite, 0.3f)).Outlined().Centred();
    arrow.Add<ui::Sprite>("arrow", "icon/down").Size(26).Tinted(colour);
    Pulse(arrow, 2, [&arrow](float level) { arrow.SetOffset({0, -kArrowTravel * level}); });
    arrow.After(kArrowSeconds, [this] { Remove(targetarrow); });
    targetarrow = &arrow;
}

}  // namespace kw::maps
