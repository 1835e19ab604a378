/*
 * Fills and places the one shared pop-up with a soul's details, and turns its button taps into
 * signals that others act on. Closing takes two steps: a touch release while the pop-up is shown
 * sets closing_, and the next frame hides it unless UpdateShow or a successful discard reply has
 * cleared the flag in between. The soul stays in `jianghun` after closing, so late replies and the
 * equip button can still use it.
 */
#include "generals/souls/jianghun_info_manager.h"

#include "core/channel/kw_game_manager.h"
#include "core/records/soul_tables.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "core/widgets/grades.h"
#include "generals/souls/soul_views.h"
#include "ui/widgets.h"

namespace kw::generals {
namespace {

using ui::Anchor;
using ui::Label;

constexpr int kFifthAttribute = 5;
/// Clear of a page's title bar, and of its buttons and tabs.
constexpr float kFromTop = 60, kFromBottom = 122;

// Returns the inner tick rather than the box: whether the tick is switched on is the state that a
// tap reads to choose its request.
ui::Sprite& AddCheckBox(ui::Pressable& toggle) {
    constexpr float kSide = 22;
    toggle.AsRow(ui::theme::kTight).Height(ui::theme::kTapSize);
    auto& box = toggle.Add<ui::Sprite>("box", "skin/box").Size(kSide);
    toggle.Add<Label>("caption", "弃置", ui::kCaption);
    return box.Add<ui::Sprite>("noqizhi", "skin/box-on").Size(kSide);
}

}  // namespace

// Members are initialised in the order of their declaration, whatever the order here, and each
// widget is added to one made before it. A parent must therefore stay declared above its children,
// as head_ above qizhi and qizhi above noqizhi. The order of the calls to Add is also the order of
// the children in a row or column.
JianghunInfoManager::JianghunInfoManager(core::Game& game)
    : game_(game),
      jianghuninfodesc(game.screens.popups.Add<ui::Panel>("jianghuninfodesc").RaisedWhenShown().Hidden()),
      veil_(jianghuninfodesc.Add<ui::Panel>("veil").Background(ui::theme::kVeil).Blocking()),
      window_(jianghuninfodesc.Add<ui::Column>("window").Width(ui::theme::kContentWidth).Skin("skin/popup")),
      head_(window_.Add<ui::Row>()),
      icon_(head_.Add<ui::Sprite>("icon").Size(ui::theme::kCellSize)),
      titles_(head_.Add<ui::Column>().Grow().Gap(0)),
      jhtypeandlevel(titles_.Add<Label>("jhtypeandlevel", ui::kHeading).OneLine()),
      marks_(titles_.Add<ui::Row>()),
      xiyoudu(marks_.Add<Label>("xiyoudu", ui::kBody).Bold()),
      pos(marks_.Add<Label>("pos", ui::kSmall).Bold().Centred().Size(19).Skin("skin/mark").OnParchment()),
      starlist(marks_.Add<ui::Stars>("starlist")),
      qizhi(head_.Add<ui::Pressable>("qizhi", [this] { JianghuQizhiOrNoQizhi(); })),
      noqizhi(AddCheckBox(qizhi)),
      details_(window_.Add<ui::Row>().Items(ui::Align::Stretch)),
      sheet_(details_.Add<ui::Parchment>().Width(152).Gap(2).Padding(12, 8)),
      mpro(sheet_.Add<AttributeLines>("mpro", "mpron", 1, ui::Font{16, true})),
      pros(sheet_.Add<AttributeLines>("pros", "prons", kFifthAttribute, ui::kCaption)),
      bonuses_(details_.Add<ui::Column>().Grow().Gap(2).Padding(10, 8).Skin("skin/well")),
      erjiantao(bonuses_.Add<Label>("erjiantao", ui::kCaption).Accent()),
      sijiantao(bonuses_.Add<Label>("sijiantao", ui::kCaption)),
      effectLine_(bonuses_.Add<ui::Row>().Gap(6).Padding({.top = ui::theme::kGap})),
      txl(effectLine_.Add<Label>("txl", ui::kCaption).Accent()),
      tx(effectLine_.Add<Label>("tx", ui::kCaption).Bold().OneLine()),
      starg(effectLine_.Add<EffectStars>("starg", 12)),
      txdesc(bonuses_.Add<Label>("txdesc", ui::kCaption)),
      buttons_(window_.Add<ui::Row>().Even()),
      b1(buttons_.Add<ui::Button>("b1", "强化", [this] { strengthenRequested.Emit(); })),
      b3(buttons_.Add<ui::Button>("Jinglian", "精炼", [this] { refineRequested.Emit(); })),
      chongzhubtn(buttons_.Add<ui::Button>("chongzhubtn", "重铸", [this] { recastRequested.Emit(); })),
      b2(buttons_.Add<ui::Button>("b2", "装备", [this] { EquipOrXiexia(); }).Main()) {
    window_.Padding(20, 18).Blocking().OwnPanel();
    b1.Caption().Rename("btn1t");
    b2.Caption().Rename("btn2t");

    // It closes after the tap has been handled, unless that tap showed it anew.
    game.scene.released.Connect(life_, [this](ui::Point) { closing_ = jianghuninfodesc.IsShown(); });
    jianghuninfodesc.EachFrame([this](float) {
        if (std::exchange(closing_, false)) Close();
    });

    game.navigator.OpenJianghunInfo.Connect([this](auto soul) { ShowReward(std::move(soul)); });
    game.channel.OnReply("jianghunqizhi", [this](const core::Reply& reply) { OnDiscardMark(reply, true); });
    game.channel.OnReply("jianghunjiechuqizhi", [this](const core::Reply& reply) { OnDiscardMark(reply, false); });
}

// The bag is searched only while the battle's result is shown. Anywhere else, or when the bag
// lacks the id, the given soul is shown without the check box; the buttons are hidden in either
// case.
void JianghunInfoManager::ShowReward(std::shared_ptr<core::Jianghun> soul) {
    // What a battle has just dropped can be marked for discarding at once.
    const auto held = soul && game_.screens.zhandouresult.IsShown() ? game_.state.GetJianghunById(soul->id) : nullptr;
    UpdateShow(held ? held : std::move(soul), true, held != nullptr);
}

// A null soul changes nothing, so a pop-up that is already open keeps its content. Clearing
// closing_ is what lets a tap on another card swap the soul without the window being hidden on the
// next frame.
void JianghunInfoManager::UpdateShow(std::shared_ptr<core::Jianghun> jh, bool onlyread, bool iscanqizhi, Place place) {
    if (!jh) return;
    jianghun = std::move(jh);
    closing_ = false;
    // The caller's permission is not enough: a soul that has been strengthened, say to level 3,
    // gets no check box.
    qizhi.SetShown(iscanqizhi && jianghun->level == 0);
    noqizhi.SetShown(jianghun->isqizhi == 1);
    buttons_.SetShown(!onlyread);
    // An empty equipid means that no general wears the soul. EquipOrXiexia makes the same test, so
    // the caption and the signal must change together.
    b2.SetCaption(jianghun->equipid.empty() ? "装备" : "卸下");
    // Recasting is offered at the highest level only, and as part of the button row it also
    // disappears when the pop-up is read-only.
    chongzhubtn.SetShown(jianghun->level >= core::Jianghun::kMaxLevel);

    icon_.SetPicture(SoulPicture(*jianghun));
    core::ShowGraded(jhtypeandlevel, SoulTitle(*jianghun), jianghun->ColourGrade());
    core::ShowGraded(xiyoudu, jianghun->xiyoudu, jianghun->ColourGrade());
    pos.SetText(jianghun->GetPosStr());
    starlist.SetStars(jianghun->star);
    ShowAttributes();
    ShowEffect();
    MoveTo(place);
    jianghuninfodesc.Show();
}

void JianghunInfoManager::MoveTo(Place place) {
    veil_.SetShown(place == Place::Alone);
    switch (place) {
        case Place::Alone: window_.At(Anchor::Centre); break;
        case Place::Top: window_.At(Anchor::Top, 0, kFromTop); break;
        // The negative offset lifts the window above the bottom edge.
        case Place::Bottom: window_.At(Anchor::Bottom, 0, -kFromBottom); break;
    }
}

void JianghunInfoManager::ShowAttributes() {
    mpro.ShowLine(0, jianghun->Attribute(0));
    pros.ShowSubAttributes(jianghun.get());
    if (jianghun->pro5n > 0) pros.ShowLine(kFifthAttribute - 1, jianghun->Attribute(kFifthAttribute));
    erjiantao.SetText(core::Get2jiantao(jianghun->type) + "件套效果：");
    sijiantao.SetText(core::Get4jiantao(jianghun->type));
}

void JianghunInfoManager::ShowEffect() {
    const std::string name = jianghun->EffectName();
    txl.SetText(jianghun->IsSp() ? "特效" : "");
    ShowEffectName(tx, name);
    txdesc.SetText(jianghun->EffectDescription());
    starg.UpdateShow(name, jianghun->EffectLevel());
    starg.SetShown(jianghun->IsSp());
}

// It closes before emitting, so a receiver that shows the pop-up again is not undone. Closing
// keeps `jianghun`, which still decides between the two signals.
void JianghunInfoManager::EquipOrXiexia() {
    Close();
    if (jianghun) (jianghun->equipid.empty() ? equipRequested : unequipRequested).Emit();
}

void JianghunInfoManager::Close() { jianghuninfodesc.Hide(); }

void JianghunInfoManager::JianghuQizhiOrNoQizhi() {
    // A soul that is no longer in the bag cannot be marked, so nothing is sent.
    if (!game_.state.GetJianghunById(jianghun->id)) return;
    // The tick is left alone here and changes only once the reply confirms it.
    game_.channel.SetAction2000(noqizhi.IsSwitchedOn() ? "jianghunjiechuqizhi" : "jianghunqizhi", jianghun->id);
}

void JianghunInfoManager::OnDiscardMark(const core::Reply& reply, bool marked) {
    if (reply.actionstatus != 1) return;
    // The records are renewed before the signal, so its receivers read the new mark.
    game_.state.JianghunChanges(reply.pstr);
    discardMarkChanged.Emit();

    // The result screen stops the pop-up from coming back after both replies, the battle screen
    // only after a marking. Unmarking during a battle without the result screen therefore goes on
    // to the lines below.
    const bool inBattle = game_.screens.zhandouresult.IsShown() || (marked && game_.screens.zhandou.IsShown());
    if (inBattle || !jianghun || !game_.state.GetJianghunById(jianghun->id)) return;
    noqizhi.SetShown(marked);
    // The release that ended the tap on the box has asked for a close. Depending on when the reply
    // comes, the pop-up is kept open or shown again, with only the tick changed.
    closing_ = false;
    jianghuninfodesc.Show();
}

}  // namespace kw::generals
