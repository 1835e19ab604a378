/*
 * Draws the portraits of the army at the left in a row, each above its troop bar. Refresh copies
 * the state of the figures into plain values and hands them to the canvas, which paints them with
 * PaintArmy. The painting code therefore reads no figure itself.
 */
#include "battle/playback/turn/army_strip.h"

#include "battle/playback/field/field.h"
#include "ui/art/pictures.h"
#include "ui/painter.h"
#include "ui/widgets/canvas.h"

namespace kw::battle {
namespace {

using namespace ui::theme;

constexpr float kSide = 56, kPitch = 63, kBarHeight = 9;

using Army = std::vector<ArmyStrip::General>;

void PaintGeneral(ui::Painter& painter, const ArmyStrip::General& general, ui::Point corner) {
    const ui::Rect face{corner.x, corner.y, kSide, kSide}, bar{corner.x, face.Bottom() + kTight, kSide, kBarHeight};
    painter.Picture(general.portrait, face.Inset(2, 2), {.tint = general.dead ? Colour{0.3f, 0.3f, 0.3f} : kWhite});
    painter.Picture("skin/rim", face, {.tint = general.acting ? kGoldLight : kGoldDark});
    painter.Picture("skin/bar-track", bar);
    painter.Picture("skin/bar-jade", bar.Inset(1.5f, 1.5f), {.share = general.troops});
}

void PaintArmy(ui::Painter& painter, ui::Extent size, const Army& army) {
    // The last portrait adds only its own side, not a whole pitch: five generals take 63 * 4 + 56
    // = 308.
    const float width = kPitch * static_cast<float>(army.size() - 1) + kSide;
    ui::Point corner{(size.width - width) / 2, (size.height - kSide - kBarHeight - kWide) / 2};
    for (const ArmyStrip::General& general : army) {
        PaintGeneral(painter, general, corner);
        corner.x += kPitch;
    }
}

/// The generals of the army at the left, as their figures show them.
Army LeftArmy(const Field& field) {
    Army army;
    for (Figure* figure : field.wujiangs) {
        // The side is judged by where the figure stands, not by its team; one exactly on the
        // centre line counts as left.
        if (figure->feet.x > ui::kScreen.Centre().x) continue;
        army.push_back({ui::picture::Portrait(figure->zdwj.GetZdWjQuanshen(), figure->zdwj.pro), figure->TroopBar(),
                        figure->IsDead(), figure == field.nwj});
    }
    return army;
}

}  // namespace

ArmyStrip::ArmyStrip(ui::Node& parent, const Field& field)
    : node(parent.Add<ui::Canvas<Army>>("army", PaintArmy).Fill()), field_(field) {}

void ArmyStrip::Refresh() { node.Draw(LeftArmy(field_)); }

}  // namespace kw::battle
