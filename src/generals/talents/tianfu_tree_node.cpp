/*
 * Draws one talent as a cell and redraws it from the store by name. The name lives in the label n,
 * so that label is both the visible text and the key for lookups and requests. UpdateShow derives
 * lock, badge and tint from the talent rules. A tap on the box only sends a request, and the tick
 * follows when UpdateShow runs on the updated store.
 */
#include "generals/talents/tianfu_tree_node.h"

#include "core/channel/kw_game_manager.h"
#include "core/records/zhujue_tianfu_tree_node.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "ui/art/pictures.h"

namespace kw::generals {
namespace {

constexpr Colour kLockedTint{0.1f, 0.1f, 0.1f};
constexpr float kBoxSide = 22;

ui::Sprite& AddTick(ui::Node& box) {
    // The box is added before its tick, and the tick is what is returned because it alone is
    // switched on and off.
    box.Add<ui::Sprite>("box", "skin/box").Size(kBoxSide);
    return box.Add<ui::Sprite>("checkboxchoose", "skin/box-on").Size(kBoxSide);
}

}  // namespace

TianfuTreeNode::TianfuTreeNode(core::Game& game, const std::string& talentName)
    : Widget("TianfuTreeNode"),
      game_(game),
      disc_(Add<ui::Stack>().Size(kDiameter)),
      halo_(disc_.Add<ui::Sprite>("halo", "skin/halo").Size(kDiameter + 14).At(ui::Anchor::Centre)),
      icon_(disc_.Add<ui::Sprite>("icon", ui::picture::Skill(talentName)).Size(kDiameter)),
      locker(disc_.Add<ui::Sprite>("locker", "icon/lock").Size(24)),
      tanhao(disc_.Add<ui::Badge>("tanhao")),
      n(Add<ui::Label>("n", talentName, ui::Font{13}).Centred().OneLine()),
      lv(Add<ui::Label>("lv", ui::kSmall).Accent().Centred().OneLine()),
      checkboxbg(Add<ui::Pressable>("checkboxbg", [this] { OnClickXuanzhong(); })),
      checkboxchoose(AddTick(checkboxbg)) {
    Size(kSize.width, kSize.height).AsColumn(0).OwnPanel();
    n.Skin("skin/pill").Height(21);
    lv.Skin("skin/pill").Width(52);
    checkboxbg.Size(32).SmallOnPurpose().At(ui::Anchor::TopLeft, 0, -6).Hidden();
}

void TianfuTreeNode::UpdateShow() {
    const auto talent = game_.state.GetTianfutree(TalentName());
    // A name that the store lacks leaves the cell as it was last drawn.
    if (!talent) return;
    const bool locked = IsLocked(*talent, game_.state);
    // IsCanLvup is false for a locked talent, so the badge and the lock never show together.
    tanhao.SetShown(IsCanLvup(*talent, game_.state));
    lv.SetText(LevelText(talent->lv, talent->lvmax));
    lv.SetShown(!locked);
    locker.SetShown(locked);
    halo_.SetShown(talent->lv >= talent->lvmax);
    icon_.SetTint(locked ? kLockedTint : ui::theme::kWhite);
    n.SetColour(locked ? ui::theme::kMuted : ui::theme::kText);
    // A talent must be learnt and have a skill before it offers the box, which is built hidden.
    if (talent->lv > 0 && !talent->skill.empty()) checkboxbg.Show();
    checkboxchoose.SetShown(talent->isxuanzhong);
}

void TianfuTreeNode::OnClickXuanzhong() { game_.channel.SetAction2000("tianfutreeskillchoose", TalentName()); }

}  // namespace kw::generals
