/*
 * Builds the scene in which a general is presented: his figure before a sky, and at the right a
 * plate with his name, profession and rarity above a row of buttons. The constructor lays out the
 * fixed parts and UpdateShow only refills them, so one stage can show one general after another.
 * Owners hang their own lines, bars and buttons on it.
 */
#include "generals/roster/general_stage.h"

#include "core/records/wujiang.h"
#include "core/widgets/grades.h"
#include "core/widgets/portrait.h"
#include "core/widgets/wujiang_ui_pref.h"
#include "ui/art/pictures.h"
#include "ui/widgets/boxes.h"

namespace kw::generals {
namespace {

constexpr float kSideWidth = 196;
// The point where the figure stands, the ground being measured up from the lower edge: at the
// usual height of 222 it is (98, 208).
constexpr float kFeetX = 98, kGround = 14;

}  // namespace

// The figure shrinks and grows with the stage: a height of 111 gives half of kOnShow. Parents have
// to be declared before their children, as side_ holds the plate and the plate holds the heading.
GeneralStage::GeneralStage(std::string_view sky, std::string nameLabel, std::string professionLabel, float height)
    : Widget("stage"),
      wjui(Add<core::WujiangUIPref>("wjui", core::WujiangUIPref::kOnShow * height / kHeight)),
      side_(Add<ui::Column>().Width(kSideWidth).At(ui::Anchor::Right, -ui::theme::kMargin)),
      plate_(side_.Add<ui::Plate>().Fretted().Gap(ui::theme::kTight)),
      buttons_(side_.Add<ui::Row>().Even().Hidden()),
      heading_(plate_.Add<ui::Row>().Gap(ui::theme::kTight)),
      name_(heading_.Add<ui::Label>(std::move(nameLabel), ui::kHeading).Outlined().OneLine().Grow()),
      profession_(heading_.Add<core::ProfessionBadge>("probg", std::move(professionLabel))),
      wjqbur(heading_.Add<ui::Label>("wjqbur", ui::kStrong).Outlined()) {
    Height(height).Skin(ui::picture::Stage(sky)).Clipped();
    wjui.StandAt({kFeetX, height - kGround});
    Add<ui::Stack>().Height(2).Background(ui::theme::kGold).Dock(ui::Anchor::Bottom);
}

void GeneralStage::UpdateShow(const core::Wujiang& general, std::string_view afterName) {
    wjui.Init(general, "attack");
    // The suffix is joined to the name first, so both take the look of his rarity.
    core::ShowGraded(name_, general.name + std::string(afterName), general.ur);
    core::ShowGraded(wjqbur, general.ur, general.ur);
    profession_.UpdateShow(general.pro);
}

ui::Row& GeneralStage::AddLine() { return plate_.Add<ui::Row>().Justify(ui::Align::Stretch); }

// The row starts hidden and the first call reveals it, so a stage without buttons shows no empty
// row.
ui::Row& GeneralStage::Buttons() {
    buttons_.Show();
    return buttons_;
}

}  // namespace kw::generals
