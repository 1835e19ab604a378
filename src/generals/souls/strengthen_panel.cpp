/*
 * Fills the workshop's strengthening half: the selected soul with its attributes and effect, and a
 * preview of what the marked souls would bring. Qianghua opens the half, and the workshop's
 * onAllCancel then draws the soul and empties material_. Marks arrive through onToggle and go by
 * CountMaterial to ShowPreview. The action button sends the command, and the replies pass through
 * ApplyChanges, which updates the records before it redraws.
 */
#include "generals/souls/strengthen_panel.h"

#include "base/lookup.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/grades.h"
#include "core/widgets/resource_bar.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "generals/souls/effect_grant_panel.h"
#include "generals/souls/soul_bag.h"
#include "generals/souls/soul_selection.h"
#include "generals/souls/soul_views.h"
#include "ui/widgets.h"

namespace kw::generals {
namespace {

using core::Jianghun;
using ui::Label;

// Where the sun stands, to be kept behind the emblem. The emblem's column takes the room that the
// sheet leaves, so a change to the sheet's width or the padding calls for a new value.
constexpr float kEmblemX = 101;

}  // namespace

// The half is declared first, because the widgets after it are added to its stage. The callbacks
// capture this and the workshop points at the half, so the panel must stay at its address.
StrengthenPanel::StrengthenPanel(core::Game& game, MyWujiangsManager& screen, SoulWorkshop& workshop,
                                 EffectGrantPanel& grants)
    : half(workshop.AddHalf("jianghunqh", "将魂强化", "QianghuaJianghun", "强化", kEmblemX)),
      game_(game),
      screen_(screen),
      workshop_(workshop),
      grants_(grants),
      content_(half.stage.Add<ui::Column>().Fill().Padding(ui::theme::kMargin)),
      soulLine_(content_.Add<ui::Row>().Grow()),
      emblem_(soulLine_.Add<ui::Column>().Grow().Gap(2).Items(ui::Align::Centre).Padding({.top = 22})),
      icon_(emblem_.Add<ui::Sprite>("icon").Size(96)),
      jianghunqianghuatype(emblem_.Add<Label>("jianghunqianghuatype", ui::kHeading).Outlined().OneLine()),
      stars_(emblem_.Add<ui::Stars>("starlist", 16)),
      sheet_(soulLine_.Add<ui::Parchment>().Width(196).Gap(2)),
      jhqhmpro(sheet_.Add<AttributeLines>("jhqhmpro", "jhqhmpron", 1, ui::kStrong)),
      jhqhpros(sheet_.Add<AttributeLines>("jhqhpros", "jhqhprons", 4, ui::kBody)),
      effectLine_(content_.Add<ui::Plate>().AsRow().Height(52).Padding(ui::theme::kWide, 0)),
      effectCaption_(effectLine_.Add<Label>("caption").Muted().OneLine()),
      texiaog(effectLine_.Add<ui::Row>("texiaog")),
      jhtexiaoname(texiaog.Add<Label>("jhtexiaoname", ui::kStrong).OneLine()),
      texiaostars(texiaog.Add<EffectStars>("texiaostars")),
      fengyinbtn(effectLine_.Add<ui::Button>("fengyinbtn", "封印特效").Compact().At(ui::Anchor::Right, -8)),
      fuyubtn(effectLine_.Add<ui::Button>("fuyubtn", "赋予特效").Compact().At(ui::Anchor::Right, -8)) {
    // Comes before the callbacks are set, since it fills the label pointers that they use.
    AddSummary();
    half.action.OnTap([this] { QianghuaJianghun(); });
    // Judged by the previewed level as written on the label. After a reset the label is empty, so
    // a soul may be marked.
    half.takesMore = [this] { return jhqhlv2->Text() != std::to_string(Jianghun::kMaxLevel); };
    half.onToggle = [this](const auto& soul) { CountMaterial(soul); };
    half.onAllCancel = [this] { UpdateShowQianghuaJianghun(true); };
    fengyinbtn.OnTap([this] { SendForSelectedSoul(game_, screen_, "jianghunfengyintexiao"); });
    fuyubtn.OnTap([this] { grants_.OnClickFuyutexiao(); });
    CloseWithSelectedSoul(half.stage, screen, [this] { workshop_.QianghuaBack(); });

    game.channel.OnReply("qianghuajianghun", [this](const core::Reply& reply) { ApplyChanges(reply); });
    game.channel.OnReply("jianghunfuyutexiao", [this](const auto& reply) { OnEffectChanged(reply, "赋予成功"); });
    game.channel.OnReply("jianghunfengyintexiao", [this](const auto& reply) { OnEffectChanged(reply, "封印成功"); });
}

// These widgets are made after the initialiser list, hence pointers instead of references.
// Captions whose text stays fixed are not kept.
void StrengthenPanel::AddSummary() {
    auto& levels = half.summary.Gap(6).Add<ui::Row>().Gap(6);
    levels.Add<Label>("caption", "等级").Muted();
    jhqhlv1 = &levels.Add<Label>("jhqhlv1", ui::kStrong);
    arrow_ = &levels.Add<ui::Sprite>("arrow", "icon/arrow").Size(16).Tinted(ui::theme::kGold);
    jhqhlv2 = &levels.Add<Label>("jhqhlv2", ui::kStrong).Ink(ui::theme::kGood);
    tianjiafushuxing = &levels.Add<Label>("tianjiafushuxing", ui::kCaption).Ink(ui::theme::kGood).Grow().OneLine();
    levels.Add<Label>("caption", "消耗", ui::kCaption).Muted();
    jhqhnm = &levels.Add<core::PriceTag>("jhqhnm", "金币").amount;

    bar_ = &half.summary.Add<ui::ProgressBar>("expBar", ui::ProgressBar::Hue::Gold);
    auto& numbers = bar_->Add<ui::Row>().Gap(1).At(ui::Anchor::Centre);
    jhqhexpn = &numbers.Add<Label>("jhqhexpn", ui::kSmall).Outlined();
    numbers.Add<Label>("slash", "/", ui::kSmall).Outlined();
    jhqhexp = &numbers.Add<Label>("jhqhexp", ui::kSmall).Outlined();
}

void StrengthenPanel::Qianghua() {
    // Nothing is drawn here: Open clears the marks, which calls onAllCancel and so draws the soul.
    if (screen_.RefreshSelectedSoul()) workshop_.Open(half);
}

// With isback the marks were merely cleared. Without it the server has changed the souls, so the
// list is sorted again.
void StrengthenPanel::UpdateShowQianghuaJianghun(bool isback) {
    // Emptied before the check below, so that no counted soul outlasts a reset even when none is
    // selected.
    material_.clear();
    if (!screen_.selectedJH) return;
    const Jianghun& soul = *screen_.selectedJH;
    icon_.SetPicture(SoulPicture(soul));
    core::ShowGraded(jianghunqianghuatype, soul.type, soul.ColourGrade());
    stars_.SetStars(soul.star);
    jhqhmpro.ShowLine(0, soul.Attribute(0));
    jhqhpros.ShowSubAttributes(&soul);
    ShowEffect(soul);
    ShowPreview(false);
    if (!isback) JianghunListSort(game_.state.jianghuns);
}

void StrengthenPanel::ShowEffect(const Jianghun& soul) {
    // Only these positions get a button. A soul at position 3 shows the sealing button if it has
    // an effect and the granting one if not; a soul at position 2 shows neither.
    const bool takesEffect = IsOneOf(soul.pos, 1, 3, 5);
    effectCaption_.SetText(soul.IsSp() ? "特效" : takesEffect ? "尚未赋予特效" : "一、三、五号位的将魂可以赋予特效");
    texiaog.SetShown(soul.IsSp());
    ShowEffectName(jhtexiaoname, soul.EffectName());
    texiaostars.UpdateShow(soul.EffectName(), soul.EffectLevel());
    fengyinbtn.SetShown(takesEffect && soul.IsSp());
    fuyubtn.SetShown(takesEffect && !soul.IsSp());
}

// Needs a selected soul, which both callers check. Without withLevel the arrow, target level and
// sub-attribute note are blank, while price and experience are still written.
void StrengthenPanel::ShowPreview(bool withLevel) {
    const Jianghun& soul = *screen_.selectedJH;
    const StrengthenPreview preview(soul, material_);
    jhqhlv1->SetText(soul.level);
    arrow_->SetShown(withLevel);
    jhqhlv2->SetText(withLevel ? std::to_string(preview.level) : "");
    tianjiafushuxing->SetText(withLevel && preview.raisesSubAttribute ? "强化副属性" : "");
    jhqhnm->SetText(preview.gold);
    jhqhexpn->SetText(preview.exp);
    // The need is that of the soul as it stands, not of the previewed level.
    jhqhexp->SetText(soul.GetLevelupExp());
    bar_->SetValue(Ratio(preview.exp, soul.GetLevelupExp()));
}

void StrengthenPanel::CountMaterial(const std::shared_ptr<Jianghun>& soul) {
    // Removing by id first keeps a soul from being counted twice, even if its record was replaced
    // in between. Marking A and B and then unmarking A leaves B.
    std::erase_if(material_, [&](const auto& counted) { return counted->id == soul->id; });
    if (soul->isSelect) material_.push_back(soul);
    if (screen_.selectedJH) ShowPreview(true);
}

void StrengthenPanel::QianghuaJianghun() {
    if (!screen_.RefreshSelectedSoul()) return;
    // Taken after the refresh, which may have put another record in selectedJH.
    const Jianghun& soul = *screen_.selectedJH;
    if (soul.level >= Jianghun::kMaxLevel) return game_.tips.Add("将魂已满级");
    // The price comes from the same preview that the label shows. Gold equal to it is enough: 500
    // for a price of 500 passes.
    if (game_.state.userziyuan->gold < StrengthenPreview(soul, material_).gold) return game_.tips.Add("金币不足");
    SendForSelectedSoul(game_, screen_, "qianghuajianghun");
}

// The order matters: the records change first, the redraw then sorts them, and the bag lists the
// sorted result. The holdings come last, as the number of souls and the gold may both have
// changed.
void StrengthenPanel::ApplyChanges(const core::Reply& reply) {
    ApplySoulChanges(game_, screen_, reply.pstr2, reply.pstr3);
    UpdateShowQianghuaJianghun(false);
    workshop_.bag.Refresh();
    workshop_.UpdateHoldings();
}

void StrengthenPanel::OnEffectChanged(const core::Reply& reply, std::string_view tip) {
    // On any other status the records and the grant pop-up are left as they are.
    if (reply.actionstatus != 1) return;
    ApplyChanges(reply);
    grants_.CloseFuyuTexiaoInter();
    game_.tips.Add(tip);
}

}  // namespace kw::generals
