/*
 * Shows what the selected general wears and the pieces he may put on. Opening the tab asks the
 * channel for "openequip", and the reply's text goes to OpenEquipInter, which replaces the store's
 * equipment and redraws the figure, the two worn pieces and the grid. A tap on a piece hands it to
 * the shared details panel, whose confirmation comes back here as a request to wear it. Replies
 * that change equipment run through OpenEquipInter again, so the store and the tab change
 * together.
 */
#include "generals/equipment/equipment_tab.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/equip.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "core/widgets/grades.h"
#include "core/widgets/wujiang_ui_pref.h"
#include "generals/equipment/equip_desc_manager.h"
#include "generals/equipment/equip_pref.h"
#include "generals/equipment/equip_rules.h"
#include "generals/list/word_chooser.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "generals/souls/soul_views.h"
#include "ui/widgets.h"

namespace kw::generals {
namespace {

using ui::Anchor;

constexpr float kStageHeight = 260;
constexpr ui::Point kFeet{ui::kScreen.Centre().x, 220};

}  // namespace

// The initialisers follow the order of the fields in the class, which matters because figure, name
// and worn pieces are added to `stage_`, and chooser and grid to `body_`. The callbacks capture
// `this`, so the tab must stay at one address while the screen and the channel can call them.
EquipmentTab::EquipmentTab(core::Game& game, MyWujiangsManager& screen, EquipDescManager& details)
    : game_(game),
      screen_(screen),
      details_(details),
      stage_(AddStage(screen.equip, "dusk", kStageHeight)),
      figure_(stage_.Add<core::WujiangUIPref>().StandAt(kFeet)),
      equipinterwjname(stage_.Add<ui::Label>("equipinterwjname", ui::kStrong).Outlined().At(Anchor::Bottom, 0, -8)),
      wq(stage_.Add<EquipingEquipManager>("wuqi", "武器").At(Anchor::Left, ui::theme::kMargin, 16)),
      fj(stage_.Add<EquipingEquipManager>("fangju", "防具").At(Anchor::Right, -ui::theme::kMargin, 16)),
      body_(screen.equip.Add<ui::Column>().Grow().Gap(ui::theme::kTight).Padding(ui::theme::kMargin, 4)),
      chooser_(body_.Add<WordChooser>(WordChooser::Names{"equipzhengliGrid", "EquipzhengliPref", "CloseZhengli"},
                                      [this](std::string_view word) { UpdateEquipsByZhengliType(word); })),
      equipgrid(body_.Add<ui::List<EquipPref>>("equipgrid").WhenEmpty("没有可以穿戴的装备")) {
    AddFilters();
    AddReplies();
    equipgrid.OnPick([this](EquipPref& row) { details_.UpdateShow(row.equip, false); });
    // Iterates over pointers so that each lambda copies the address of a lasting widget. The piece
    // is read at the tap, so the panel gets whatever is worn by then.
    for (EquipingEquipManager* worn : {&wq, &fj}) {
        worn->cell.OnTap([this, worn] { details_.UpdateShow(worn->equip, false); });
    }
    details.equipConfirmed.Connect([this] { EquipingEquip(); });

    screen.OnTab(MyWujiangsManager::Tab::Equipment, [this] { game_.channel.SetAction2000("openequip"); });
    screen.FollowSelectedGeneral(screen.equip);
    screen.equip.WhenHidden([this] {
        details_.Close();
        chooser_.Close();
    });
}

void EquipmentTab::AddFilters() {
    chooser_.AddGroup("OnClickEquipPinji", "品级", EquipGradeWords());
    chooser_.AddGroup("OnClickEquipType", "种类", EquipTypeWords());
    chooser_.AddGroup("OnClickEquipTexiao", "特效", EquipEffectWords());
}

void EquipmentTab::AddReplies() {
    game_.channel.OnReply("openequip", [this](const core::Reply& reply) {
        if (reply.actionstatus == 1) OpenEquipInter(reply.pstr);
    });
    // Wearing, taking off and dismantling share one handler, since each reply brings changed
    // generals in `pstr4` and the whole equipment list in `pstr`.
    game_.channel.OnReply({"equipingequip", "xiexiaequip", "fenjieequip"}, [this](const core::Reply& reply) {
        if (reply.actionstatus != 1) return;
        // Comes before OpenEquipInter, which refreshes the selected general and reads his weapon
        // and armour ids.
        game_.state.WujiangChanges(reply.pstr4);
        OpenEquipInter(reply.pstr);
    });
    game_.channel.OnReply("qianghuaequip", [this](const core::Reply& reply) {
        // The order of the tests counts: OpenEquipInter has to load the new list before the open
        // piece is looked up in it.
        if (reply.actionstatus != 1 || !OpenEquipInter(reply.pstr) || !details_.equip) return;
        // The panel still holds the record from before the reply, so its id is used to fetch the
        // one that replaced it.
        details_.UpdateShow(game_.state.GetEquipById(details_.equip->id), false);
    });
}

bool EquipmentTab::OpenEquipInter(std::string_view info) {
    // Happens before the check for a general, so the store has the new list even when the result
    // is false.
    game_.state.equips = ReadRecords<core::Equip>(info, '|');
    if (!screen_.RefreshSelectedGeneral()) return false;

    const core::Wujiang& general = *screen_.selectedWJ;
    screen_.ShowTab(MyWujiangsManager::Tab::Equipment);
    figure_.Init(general, "onlyidle");
    core::ShowGraded(equipinterwjname, general.name, general.ur);
    wq.UpdateShow(game_.state.GetEquipById(general.wuqiid));
    fj.UpdateShow(game_.state.GetEquipById(general.fangjuid));
    // Mark lights a word without calling the pick action, so the grid has to be reset separately
    // on the next line.
    chooser_.Mark("");
    UpdateEquipsByZhengliType("");
    return true;
}

void EquipmentTab::UpdateEquipsByZhengliType(std::string_view word) {
    if (!screen_.selectedWJ) return;
    // Works on a copy of the list: erasing from it narrows the grid and leaves the store's list
    // whole for the next word.
    Records<core::Equip> offered = game_.state.equips;
    std::erase_if(offered, [&](const auto& item) { return !IsOffered(*item, screen_.selectedWJ->pro, word); });
    equipgrid.Show(offered);
}

void EquipmentTab::EquipingEquip() {
    if (!screen_.RefreshSelectedGeneral()) return;
    // The piece comes first and the general second: piece 12 for general 7 is sent as "12,7".
    game_.channel.SetAction2000("equipingequip", fmt::format("{},{}", details_.equip->id, screen_.selectedWJ->id));
}

}  // namespace kw::generals
