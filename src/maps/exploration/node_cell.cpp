/*
 * Draws one cell of the isometric map: its ground, name, fog, village smoke, and the alert with
 * the enemy's figure. The free functions choose colour and picture from the node, and the
 * neighbour view uses them too. The long UpdateShow binds a node to the cell, and the short one
 * redraws it whenever the node or the protagonist's position changes.
 */
#include "maps/exploration/node_cell.h"

#include <numbers>

#include "base/lookup.h"
#include "base/text.h"
#include "core/widgets/figure_frames.h"
#include "maps/exploration/exploration_rules.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::maps {
namespace {

namespace picture = ui::picture;

struct Ground {
    std::string_view type;
    std::uint32_t rgb;
};
constexpr Ground kGrounds[] = {{"森林", 0x5E9A54},         {"山地", 0x6B665A},    {"江河", 0x1F7AF0},
                               {"营寨", 0xF2D03C},         {"城池", 0xD9784A},    {"村庄", 0xE8B866},
                               {"被拯救的村庄", 0x7FD6A8}, {"废弃村庄", 0x3A3430}};
constexpr Colour kFog = Colour::Hex(0x55626B), kDarkFog = Colour::Hex(0x4D5962);
constexpr float kAlertSeconds = 1.25f, kAlertHops = 3, kHopHeight = 8;
constexpr int kVillageFrames = 4;
constexpr float kVillageFrameSeconds = 0.5f;
constexpr ui::Point kSmokeDrift{2, -3};

// Gives a checkerboard: (2, 3) is dark, (2, 4) is not. Comparing with 0 also works for negative
// sums, whose remainder is -1.
bool IsDark(const core::Node& node) { return (node.x + node.y) % 2 != 0; }

}  // namespace

Colour GroundColour(const core::Node& node) {
    // A name containing "桥" takes the river's colour whatever the type; a type not in the table
    // gives white.
    const Ground* ground = FindRow(kGrounds, &Ground::type, Contains(node.name, "桥") ? "江河" : node.type);
    return ground ? Colour::Hex(ground->rgb) : ui::theme::kWhite;
}

// The result refers to a string inside the node, so it must not outlive it.
const std::string& PictureName(const core::Node& node) {
    return IsRestingPlace(node) || IsVillage(node) || !IsWalkable(node) ? node.type : node.name;
}

ui::Label& AddNodeLabel(ui::Node& cell, std::string name) {
    auto& pill = cell.Add<ui::Stack>("pill").Padding(4, 0).Background(ui::theme::kParchment.WithAlpha(0.9f));
    return pill.OnParchment().OwnPanel().At(ui::Anchor::Bottom, 0, -2).Add<ui::Label>(std::move(name), ui::kSmall);
}

// The fog is added after nodef, so it lies over the ground and everything on it.
mapnodenewpref::mapnodenewpref()
    : Widget("mapnodenewpref"),
      nodef(Add<ui::Sprite>("nodef")),
      host_(nodef.Add<ui::Sprite>("host").Size(84, 71).At(ui::Anchor::Centre, 22, -24).Hidden()),
      nodel(AddNodeLabel(nodef.Add<ui::Stack>().Size(picture::kPlotTop.width, 56).At(ui::Anchor::Centre), "nodel")),
      tanhao(nodef.Add<ui::Sprite>("tanhao", "icon/alert").Size(20, 23).At(ui::Anchor::Centre, -2, -48).Hidden()),
      miwu(Add<ui::Sprite>("miwu")) {
    Size(picture::kPlotSize.width, picture::kPlotSize.height);
    host_.SetMirrored(true);
}

void mapnodenewpref::UpdateShow(std::shared_ptr<core::Node> n, core::MapCell protagonist) {
    node = std::move(n);
    nodel.SetText(node->name);
    miwu.SetPicture(picture::Plot("雾", IsDark(*node) ? kDarkFog : kFog));
    // Each call adds a smoke sprite, so this form is meant to run once per cell; later redraws use
    // the short one.
    if (IsVillage(*node)) AddSmoke();
    UpdateShow(protagonist);
}

void mapnodenewpref::AddSmoke() {
    auto& smoke = nodef.Add<ui::Sprite>("smoke", "icon/cloud").Size(24, 6).At(ui::Anchor::Centre, 8, -30);
    // The offset runs through (2, -3), (4, -6), (6, -9) and back to (0, 0), a loop of two seconds.
    // The type is read on every tick, so the tint follows a village that becomes abandoned later.
    smoke.Every(kVillageFrameSeconds, [this, &smoke, frame = 0]() mutable {
        frame = (frame + 1) % kVillageFrames;
        smoke.SetOffset(kSmokeDrift * frame);
        smoke.SetTint(node->type == "废弃村庄" ? ui::theme::kInk : ui::theme::kWhite);
    });
}

void mapnodenewpref::UpdateShow(core::MapCell protagonist) {
    miwu.SetShown(!node->istansuo);
    nodef.SetOpacity(node->istansuo ? 1 : 0);  // Trees and walls would stand out of the fog.
    // An unexplored cell keeps its old picture and alert until it is revealed and redrawn.
    if (!node->istansuo) return;
    nodef.SetPicture(picture::Plot(PictureName(*node), GroundColour(*node), IsDark(*node)));
    // The alert starts when the protagonist is at most one cell away, and then stays on until the
    // enemies are gone. The test for IsSwitchedOn keeps a redraw from restarting the hops.
    if (node->enemylist->empty()) {
        tanhao.Hide();
    } else if (!tanhao.IsSwitchedOn() && Distance(*node, protagonist) <= 1) {
        PlayTanhaoAnim();
    }
    ShowHost();
}

void mapnodenewpref::ShowHost() {
    // Must follow the alert's update: an alert that is on means the enemy list is not empty, which
    // front() requires.
    const auto leader = tanhao.IsSwitchedOn() ? ElementOr(node->enemylist->front()->enemys, 0) : nullptr;
    host_.SetShown(leader != nullptr);
    if (leader) host_.SetPicture(core::FigurePicture(leader->GetZdWjQuanshen(), leader->pro));
}

void mapnodenewpref::PlayTanhaoAnim() {
    tanhao.Show();
    tanhao.Animate(kAlertSeconds, [this](float progress) {
        // The absolute sine over three half waves makes three hops. At a progress of 1/6 the mark
        // is 8 pixels up, at 1/3 it is down again, and it ends at rest.
        tanhao.SetOffset({0, -kHopHeight * std::abs(std::sin(progress * kAlertHops * std::numbers::pi_v<float>))});
    });
}

}  // namespace kw::maps
