/*
 * Shows one piece of equipment in a pop-up and asks before it is enhanced, sold, worn or taken
 * off. UpdateShow stores the item in equip, and the texts, the questions and the requests read it
 * from there, so it has to run with a real item before a button is used. Three of the confirmed
 * actions go to the server through the channel; wearing is passed on by the equipConfirmed signal.
 * The answers to the requests are not handled here.
 */
#include "generals/equipment/equip_desc_manager.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/equip.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/widgets/grades.h"
#include "core/widgets/item_cell.h"
#include "generals/equipment/equip_rules.h"
#include "ui/widgets.h"

namespace kw::generals {

using ui::Label;

// The initialisers run in the header's order of declaration and nest each widget in one bound
// before it, so reordering the members changes the layout or breaks it.
EquipDescManager::EquipDescManager(core::Game& game)
    : game_(game),
      equipinfodesc(game.screens.popups.Add<ui::Popup>("equipinfodesc", "装备详情", "Close", [this] { Close(); })),
      head_(equipinfodesc.Body().Add<ui::Row>().Gap(ui::theme::kWide)),
      icon_(head_.Add<core::ItemIcon>("icon", 72)),
      titles_(head_.Add<ui::Column>().Grow().Gap(2)),
      nameandlv(titles_.Add<Label>("nameandlv", ui::kHeading).OneLine()),
      facts_(titles_.Add<ui::Table>("facts", 1)),
      equiptype(facts_.AddLine("equiptype", "种类")),
      pro(facts_.AddLine("pro", "职业")),
      exclusive_(equipinfodesc.Body().Add<ui::Plate>().Gap(2)),
      zhuanshutexiao(exclusive_.Add<Label>("zhuanshutexiao", ui::kStrong).Accent()),
      zhuanshutexiaodesc(exclusive_.Add<Label>("zhuanshutexiaodesc", ui::kCaption)),
      sheet_(equipinfodesc.Body().Add<ui::Parchment>()),
      texiaos(sheet_.Add<ui::ScrollView>("texiaos").MaxHeight(280)),
      buttons_(equipinfodesc.Footer().Gap(ui::theme::kGap).Padding(0)),
      fenjiebtn(buttons_.Add<ui::Button>("fenjiebtn", "出售")),
      qianghuabtn(buttons_.Add<ui::Button>("qianghuabtn", "强化")),
      zhuangbeibtn(buttons_.Add<ui::Button>("zhuangbeibtn", "装备").Main()),
      qianghuatip(AddQuestion("qianghuatip", "强化装备", "CloseQianghua", "qianghual")),
      fenjietip(AddQuestion("fenjietip", "出售装备", "CloseFenjie", "fenjiel")),
      equipingtip(AddQuestion("equipingtip", "穿戴装备", "CloseEquiping", "message")),
      xiexiatip(AddQuestion("xiexiatip", "卸下装备", "CloseXiexia", "message")) {
    zhuangbeibtn.Caption().Rename("equiporxiexia");
    AddButtons();
    // The handler captures this, so the connection is made with life_, a member that ends together
    // with this object.
    game.scene.released.Connect(life_, [this](ui::Point at) { CloseOnReleaseOutside(at); });
}

ui::MessagePopup& EquipDescManager::AddQuestion(const char* name, const char* title, const char* closeName,
                                                const char* textName) {
    return equipinfodesc.Add<ui::MessagePopup>(name, title, closeName, textName);
}

void EquipDescManager::AddButtons() {
    fenjiebtn.OnTap([this] { OpenFenjieaTip(); });
    qianghuabtn.OnTap([this] { OpenQianghuaTip(); });
    zhuangbeibtn.OnTap([this] { OpenEquipOrXiexiaTip(); });

    // Unlike the other three confirmations, this one does not call Close, so the details are not
    // dismissed from here.
    qianghuatip.Asking("CloseQianghua", "QianghuaEquip",
                       [this] { game_.channel.SetAction2000("qianghuaequip", equip->id); });
    fenjietip.Asking("CloseFenjie", "FenjieEquip", [this] { CloseAndSend("fenjieequip"); });
    xiexiatip.Asking("CloseXiexia", "EquipingEquip", [this] { CloseAndSend("xiexiaequip"); });
    // Which general is selected is not known here, so no request is sent; the listener does the
    // rest. The pop-up is closed first, and equip still holds the item when the signal arrives.
    equipingtip.Asking("CloseEquiping", "EquipingEquip", [this] {
        Close();
        equipConfirmed.Emit();
    });
}

void EquipDescManager::UpdateShow(std::shared_ptr<core::Equip> e, bool isonlyread) {
    // Null closes the pop-up and leaves the earlier item in equip.
    if (!e) return Close();
    equip = std::move(e);
    // A read-only view loses the whole row of buttons, and with it the ways to open a question.
    buttons_.SetShown(!isonlyread);
    // An empty equipid means that nobody wears the item. The caption set here is also the verb in
    // the question of OpenEquipOrXiexiaTip.
    zhuangbeibtn.SetCaption(equip->equipid.empty() ? "装备" : "卸下");
    icon_.UpdateShow(equip->name, EquipGrade(*equip));
    core::ShowGraded(nameandlv, fmt::format("{}lv.{}", equip->name, equip->lv), EquipGrade(*equip));
    equiptype.SetText(equip->type);
    pro.SetText(equip->protype);
    ShowEffects();
    equipinfodesc.Show();
}

void EquipDescManager::ShowEffects() {
    const EquipEffect exclusive = ExclusiveEffect(*equip);
    zhuanshutexiao.SetText(exclusive.title);
    zhuanshutexiaodesc.SetText(exclusive.description);
    exclusive_.SetShown(!exclusive.title.empty());

    const std::vector<EquipEffect> effects = ActiveEffects(*equip);
    // The pop-up is reused, so the effects of the item shown before have to go first.
    texiaos.Content().DestroyChildren();
    for (const EquipEffect& effect : effects) {
        auto& lines = texiaos.Content().Add<ui::Column>().Gap(0);
        lines.Add<Label>("effectTitle", effect.title).Bold().Accent();
        lines.Add<Label>("effectDescription", effect.description, ui::kCaption);
    }
    // An item without active effects would otherwise leave an empty sheet; the plate of the
    // exclusive effect is hidden in the same way.
    sheet_.SetShown(!effects.empty());
}

void EquipDescManager::OpenFenjieaTip() {
    fenjietip.Open(fmt::format("出售会获得金币x{},确定要出售吗", SaleValue(*equip)));
}

void EquipDescManager::OpenQianghuaTip() {
    qianghuatip.Open(fmt::format("强化需要消耗金币x{},确定要强化吗", EnhanceCost(*equip)));
}

void EquipDescManager::OpenEquipOrXiexiaTip() {
    // The test matches the one that chose the caption, so question and verb agree: a free item
    // asks "确定要装备…吗", a worn one "确定要卸下…吗".
    ui::MessagePopup& question = equip->equipid.empty() ? equipingtip : xiexiatip;
    question.Open(fmt::format("确定要{}{}吗", zhuangbeibtn.Caption().Text(), equip->name));
}

// Hides the questions as well, so that none is still open when the pop-up is shown again. The item
// stays in equip, which the confirmations rely on.
void EquipDescManager::Close() {
    for (ui::MessagePopup* question : {&qianghuatip, &fenjietip, &equipingtip, &xiexiatip}) question->Hide();
    equipinfodesc.Hide();
}

void EquipDescManager::CloseOnReleaseOutside(ui::Point at) {
    // A release that lands on anything other than the pop-up's own node, such as a button or an
    // open question, is ignored. What is left may still be bare space inside the panel, so the
    // bounds of the body's parent are tested as well.
    if (!equipinfodesc.IsShown() || game_.scene.NodeAt(at) != &equipinfodesc) return;
    if (!equipinfodesc.Body().Parent()->Bounds().Contains(at)) Close();
}

void EquipDescManager::CloseAndSend(const char* word) {
    // Closing first does no harm to the request, because Close keeps equip and its id.
    Close();
    game_.channel.SetAction2000(word, equip->id);
}

}  // namespace kw::generals
