/*
 * Draws one square of the conquest map from the node it is given. UpdateShow picks the terrain
 * picture and the plaque's texts, then has ShowFrame tint the frame and the jewel by who holds the
 * node. SetChosen lays the colour of a choice over the owner's colour, and takes it off by running
 * ShowFrame afresh. Both read the node, so UpdateShow has to come before SetChosen. The mark of a
 * battle pulses by itself on a frame callback.
 */
#include "campaigns/conquest/map/taofanode_manager.h"

#include "base/lookup.h"
#include "core/state/kw_manager.h"
#include "core/widgets/grades.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::campaigns {
namespace {

constexpr Colour kOwnFrame{0, 1, 0}, kRivalFrame{0, 1, 1}, kEmptyLandFrame{1, 1, 0}, kChosenFrame{1, 0, 0};
constexpr float kFrameOpacity = 0.5f, kFaintestBlink = 0.1f, kStrongestBlink = 0.7f;

/// How a territory that yields a resource is drawn.
struct Ground {
    std::string_view resource, motif;
    Colour colour;
};

constexpr Ground kGrounds[] = {{"铜", "坡", Colour::Hex(0xC9905A)},
                               {"银", "山", Colour::Hex(0xB8C0C4)},
                               {"粮", "村", Colour::Hex(0xD9C25A)},
                               {"木", "林", Colour::Hex(0x6F9F5C)}};

std::string TerrainOf(const TaoFaNode& node) {
    // Squares next to each other in a row or column differ in this bit, which makes a
    // chequerboard: (2, 3) gives 1 and is dark, (3, 3) gives 0 and is not.
    const bool dark = (node.pos.x ^ node.pos.y) & 1;
    if (node.IsEmptyLand()) return ui::picture::Terrain("", ui::theme::kClear, dark);
    if (node.IsFortress()) return ui::picture::Terrain("城", ui::theme::kVermilion, dark);
    if (node.IsImpassable()) return ui::picture::Terrain(node.name, Colour::Hex(0x4F7F8C), dark);
    const Ground* ground = FindRow(kGrounds, &Ground::resource, node.ziyuantype);
    // A resource without a row in kGrounds leaves the node's own name as the motif.
    return ground ? ui::picture::Terrain(ground->motif, ground->colour, dark)
                  : ui::picture::Terrain(node.name, Colour::Hex(0xA9B86F), dark);
}

std::string_view GradeOf(const TaoFaNode& node) {
    if (node.IsFortress()) return "SP";
    if (node.IsImpassable()) return "W";
    // Past this test the level is at most 10: level 7 fails the first two comparisons below and
    // gives SR, level 10 gives SSR.
    if (!node.IsOrdinary() || node.lv > 10) return "";
    return node.lv <= 3 ? "N" : node.lv <= 6 ? "R" : node.lv <= 9 ? "SR" : "SSR";
}

}  // namespace

bool IsOwn(const TaoFaNode& node, const core::KWManager& state) {
    const auto lord = state.Protagonist();
    // Ownership goes by the lord's name. Without a protagonist no node is the player's.
    return lord && lord->name == node.guishu;
}

TaofanodeManager::TaofanodeManager(const core::KWManager& state)
    : Widget("TaofanodeManager"),
      state_(state),
      chooseframe(Add<ui::Sprite>("chooseframe", "skin/reach").Fill().Hidden()),
      jewel_(Add<ui::Sprite>("jewel", "skin/jewel").Size(16).At(ui::Anchor::TopLeft, 4, 4).Hidden()),
      plaque_(Add<ui::Row>().At(ui::Anchor::Bottom, 0, -3).Size(dis - 6, 18).Padding(3, 0).Gap(2).Hidden()),
      nodetype(plaque_.Add<ui::Label>("nodetype", ui::kSmall).OneLine()),
      nodelevel(plaque_.Add<ui::Label>("nodelevel", ui::kSmall).OneLine()),
      fightpoint(Add<ui::Sprite>("fightpoint", "icon/swords").Size(36).At(ui::Anchor::Top, 0, 6).Hidden()) {
    Size(dis).At(ui::Anchor::TopLeft).Skin(ui::picture::Terrain("", ui::theme::kClear));
    plaque_.Justify(ui::Align::Centre).Skin("skin/pill");
    chooseframe.SetOpacity(kFrameOpacity);
    fightpoint.SetOpacity(kStrongestBlink);
    fightpoint.EachFrame([this](float seconds) { Blink(seconds); });
}

void TaofanodeManager::UpdateShow(std::shared_ptr<TaoFaNode> tn) {
    node = std::move(tn);
    const bool named = !node->IsEmptyLand();
    SetSkin(TerrainOf(*node));
    plaque_.SetShown(named);
    nodetype.SetText(named ? node->name : "");
    nodelevel.SetText(named ? std::to_string(node->lv) : "");
    core::ChangeColor(nodetype, GradeOf(*node));
    fightpoint.SetShown(node->isfight == "1");
    ShowFrame();
}

void TaofanodeManager::SetChosen(bool chosen) {
    chosen_ = chosen;
    // ShowFrame has to come first, since it tints a held node in its owner's colour and would wipe
    // out the colour of the choice. When the choice is taken back, the same call restores the
    // owner's colour or hides the frame.
    ShowFrame();
    if (chosen) ChooseFrameColor(kChosenFrame);
}

void TaofanodeManager::ShowFrame() {
    const bool held = !node->guishu.empty();
    chooseframe.SetShown(held || chosen_);
    jewel_.SetShown(held || chosen_);
    if (!held) return;
    // Empty land is tested first, so it has a yellow frame even when the player himself holds it.
    ChooseFrameColor(node->IsEmptyLand() ? kEmptyLandFrame : IsOwn(*node, state_) ? kOwnFrame : kRivalFrame);
}

void TaofanodeManager::ChooseFrameColor(Colour colour) {
    chooseframe.SetTint(colour);
    jewel_.SetTint(colour);
}

void TaofanodeManager::Blink(float seconds) {
    // The opacity moves by 1 per second, so a sweep between 0.7 and 0.1 takes about 0.6 seconds.
    const float opacity = fightpoint.Opacity() + (isup ? seconds : -seconds);
    // Turns at the limits: falling from 0.11 by 0.03 gives 0.08, which sets isup, and the next
    // frame rises until 0.7 is reached.
    isup = isup ? opacity < kStrongestBlink : opacity <= kFaintestBlink;
    // A long frame can overshoot a limit: 0.3 less half a second is -0.2, drawn as 0.
    fightpoint.SetOpacity(std::clamp(opacity, 0.0f, 1.0f));
}

}  // namespace kw::campaigns
