#include "battle/playback/turn/army_strip.h"

#include "battle/playback/field/field.h"
#include "ui/art/pictures.h"
#include "ui/painter.h"
#include "ui/widgets/boxes.h"

namespace kw::battle {
namespace {

using namespace ui::theme;

constexpr float kSide = 56, kPitch = 63, kBarHeight = 9;

void PaintGeneral(ui::Painter& painter, Figure& figure, bool acting, ui::Point corner) {
    const ui::Rect face{corner.x, corner.y, kSide, kSide}, bar{corner.x, face.Bottom() + kTight, kSide, kBarHeight};
    const std::string portrait = ui::picture::Portrait(figure.zdwj.GetZdWjQuanshen(), figure.zdwj.pro);
    painter.Picture(portrait, face.Inset(2, 2), {.tint = figure.IsDead() ? Colour{0.3f, 0.3f, 0.3f} : kWhite});
    painter.Picture("skin/rim", face, {.tint = acting ? kGoldLight : kGoldDark});
    painter.Picture("skin/bar-track", bar);
    painter.Picture("skin/bar-jade", bar.Inset(1.5f, 1.5f), {.share = figure.TroopBar()});
}

std::vector<Figure*> LeftArmy(const Field& field) {
    std::vector<Figure*> army = field.wujiangs;
    std::erase_if(army, [](const Figure* figure) { return figure->feet.x > ui::kScreen.Centre().x; });
    return army;
}

/// What the strip shows of each general: the troop bar, and whether they are dead or acting.
std::vector<float> Shown(const Field& field) {
    std::vector<float> shown;
    for (const Figure* figure : LeftArmy(field)) {
        shown.insert(shown.end(),
                     {figure->TroopBar(), figure->IsDead() ? 1.0f : 0.0f, figure == field.nwj ? 1.0f : 0.0f});
    }
    return shown;
}

void PaintArmy(ui::Painter& painter, const Field& field, ui::Extent size) {
    const std::vector<Figure*> army = LeftArmy(field);
    const float width = kPitch * static_cast<float>(army.size() - 1) + kSide;
    ui::Point corner{(size.width - width) / 2, (size.height - kSide - kBarHeight - kWide) / 2};
    for (Figure* figure : army) {
        PaintGeneral(painter, *figure, figure == field.nwj, corner);
        corner.x += kPitch;
    }
}

}  // namespace

ArmyStrip::ArmyStrip(ui::Node& parent, const Field& field)
    : node(parent
               .Add<ui::Canvas>("army",
                                [&field](ui::Painter& painter, ui::Extent size) { PaintArmy(painter, field, size); })
               .Fill()),
      field_(field) {}

void ArmyStrip::Refresh() {
    if (std::vector<float> now = Shown(field_); now != drawn_) {
        drawn_ = std::move(now);
        node.Redraw();
    }
}

}  // namespace kw::battle
