/*
 * Builds the soul tab and keeps it in step with the selected general and the store. Opening it
 * looks the general up again, draws his figure, totals and slots, and then fills the bag. A tap on
 * a card makes its soul the selected one and shows it in the info panel, whose signals come back
 * here and are sent as requests. Nothing is changed on screen when a request goes out: the reply
 * updates the store, and then everything is redrawn. Selections are looked up again before use,
 * because a reply may have replaced or removed their records.
 */
#include "generals/souls/soul_page.h"

#include "base/lookup.h"
#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/grades.h"
#include "core/widgets/wujiang_ui_pref.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "generals/souls/jianghun_info_manager.h"
#include "generals/souls/soul_bag.h"
#include "generals/souls/soul_selection.h"
#include "generals/souls/soul_views.h"
#include "ui/widgets.h"

namespace kw::generals {
namespace {

using core::Wujiang;
using ui::Anchor;
using ui::Label;

constexpr float kStageHeight = 296, kMiddleWidth = 227;
constexpr ui::Point kFeet{kMiddleWidth / 2, 232};

// One line of the totals table. The member pointer lets ShowGeneral read each number from
// whichever general is selected.
struct Total {
    const char* name;
    std::string_view caption;
    int Wujiang::*value;
    std::string_view unit;
};

/// In two columns, line by line.
constexpr Total kTotals[] = {
    {"jhstr", "攻击", &Wujiang::jhstr, ""}, {"jhcrt", "暴击", &Wujiang::jhcrt, "%"},
    {"jhdef", "防御", &Wujiang::jhdef, ""}, {"jhcrtd", "暴击伤害", &Wujiang::jhcrtd, "%"},
    {"jhhp", "兵力", &Wujiang::jhhp, ""},   {"jhhit", "谋略命中", &Wujiang::jhhit, "%"},
    {"jhspd", "速度", &Wujiang::jhspd, ""}, {"jhresist", "谋略抵抗", &Wujiang::jhresist, "%"},
};

ui::Stack& AddMiddle(ui::Stack& stage) {
    auto& middle = stage.Add<ui::Stack>().Size(kMiddleWidth, kStageHeight);
    middle.Add<ui::Sprite>("bagua", "icon/bagua").Size(kMiddleWidth).At(Anchor::Centre, 0, -16);
    return middle;
}

Label& AddSetName(ui::Row& line) {
    line.Gap(0).At(Anchor::Bottom, 0, -6).Add<Label>("caption", "套装：", ui::kCaption).Outlined();
    return line.Add<Label>("jh4jiantao", ui::kCaption).Outlined();
}

}  // namespace

// The parts are created in the order in which the class declares its members, and that is also
// their order on the page: stage, totals, bag, footer. Moving a member in the header would
// therefore move its part, or use a parent before it exists.
SoulPage::SoulPage(core::Game& game, MyWujiangsManager& screen, JianghunInfoManager& info)
    : game_(game),
      screen_(screen),
      info_(info),
      stage_(AddStage(screen.jianghun, "night", kStageHeight)),
      middle_(AddMiddle(stage_)),
      figure_(middle_.Add<core::WujiangUIPref>().StandAt(kFeet)),
      jhintername(middle_.Add<Label>("jhintername", ui::kStrong).Outlined().Centred().OneLine()),
      setLine_(middle_.Add<ui::Row>()),
      jh4jiantao(AddSetName(setLine_)),
      body_(screen.jianghun.Add<ui::Column>().Grow().Gap(2).Padding(ui::theme::kMargin, ui::theme::kTight)),
      totals_(body_.Add<ui::Parchment>().Padding(16, ui::theme::kGap).Add<ui::Table>("totals")),
      bag(body_.Add<SoulBag>(game.state, SoulBag::Options{
                                             .gridName = "jianghungrid",
                                             .chooserName = "jianghunzhengligrid",
                                             .sortsByRecasts = true,
                                             .onFilter = [this](std::string_view word) { JianghunZhengli(word); },
                                             .onClick = [this](JianghunEquipPref& card) { OpenSoul(card); },
                                         })),
      footer_(body_.Add<ui::Row>().Even().Gap(6).Padding({.top = ui::theme::kTight})) {
    jhintername.Width(120).At(Anchor::Bottom, 0, -28);
    AddSlots();
    AddTotals();
    footer_.Add<ui::Button>("AllXiezaijianghun", "一键卸下", [this] { AllXiezaijianghun(); });

    screen.OnTab(MyWujiangsManager::Tab::Souls, [this] { OnClickJianghun(); });
    screen.soulsRequested.Connect([this] { OnClickJianghun(); });
    // A hidden tab is not redrawn, since Open draws it afresh. The bag is left alone here because
    // it does not depend on which general is selected.
    screen.selectionChanged.Connect([this] {
        if (screen_.jianghun.IsShown()) ShowGeneral();
    });
    screen.FollowSelectedGeneral(screen.jianghun);
    // Its buttons must not outlast the general whom they would act on.
    screen.jianghun.WhenHidden([&info] { info.Close(); });
    info.equipRequested.Connect([this] { SendForSoulAndGeneral("equipjianghun"); });
    info.unequipRequested.Connect([this] { SendForSoulAndGeneral("xiexiajianghun"); });
    // Passing true keeps the bag's present choice of souls; false would list the whole bag again.
    info.discardMarkChanged.Connect([this] { UpdateShowWujiangJianghun(true); });
    game.channel.OnReply({"equipjianghun", "xiexiajianghun", "xiexiaalljianghun"},
                         [this](const core::Reply& reply) { ApplyWornChanges(reply); });
}

void SoulPage::AddSlots() {
    constexpr int kPerSide = Wujiang::kSoulSlots / 2;
    auto& left = stage_.Add<ui::Column>().Gap(6).At(Anchor::Left, ui::theme::kMargin);
    auto& right = stage_.Add<ui::Column>().Gap(6).At(Anchor::Right, -ui::theme::kMargin);
    const JianghunEquipPref::Pick open = [this](JianghunEquipPref& card) { OpenSoul(card); };
    // The first half of the slots goes to the left column and the rest to the right. The widgets
    // are given numbers from 1, while `jheplist` and the general's `jianghunlist` are indexed from
    // 0.
    for (int slot = 0; slot < Wujiang::kSoulSlots; ++slot) {
        jheplist[slot] = &(slot < kPerSide ? left : right).Add<SoulSlot>(slot + 1, open);
    }
}

void SoulPage::AddTotals() {
    // Label i belongs to entry i of `kTotals`, here and in ShowGeneral, so the array in the header
    // must be resized along with that table.
    for (std::size_t i = 0; i < totalLabels_.size(); ++i) {
        totalLabels_[i] = &totals_.AddLine(kTotals[i].name, kTotals[i].caption);
    }
}

void SoulPage::AddStageButton(Anchor corner, std::string name, std::string_view caption, ui::Action action) {
    const bool top = IsOneOf(corner, Anchor::TopLeft, Anchor::TopRight);
    // Whether the page is covered is asked at each tap, not when the button is made, so one button
    // serves for the page's whole life.
    const auto unlessCovered = [this, action = std::move(action)] {
        if (!screen_.IsCovered()) action();
    };
    auto& button = middle_.Add<ui::RoundButton>(std::move(name), FirstCharacter(caption), unlessCovered);
    button.Diameter(36)
        .Captioned(caption)
        .MinWidth(ui::theme::kTapSize)
        .At(corner, 0, top ? ui::theme::kGap : -ui::theme::kTight);
    button.Caption().SetFont(ui::kSmall);
}

void SoulPage::OnClickJianghun() {
    if (!screen_.IsCovered() && !screen_.IsRecyclingMemory()) Open();
}

void SoulPage::Open() {
    // When the general is gone there is nothing to draw, so the player is sent back to the list
    // and the tab is not shown.
    if (!screen_.RefreshSelectedGeneral()) return screen_.ShowList();
    screen_.ShowTab(MyWujiangsManager::Tab::Souls);
    UpdateShowWujiangJianghun(false);
}

// Draws the general first and then the bag. With `isback`, the filtered list stays and only its
// records are renewed; otherwise the filter mark is cleared and the whole bag is sorted by weight.
void SoulPage::UpdateShowWujiangJianghun(bool isback) {
    ShowGeneral();
    isback ? bag.Refresh() : bag.ShowAll();
}

void SoulPage::ShowGeneral() {
    if (!screen_.selectedWJ) return;
    const Wujiang& general = *screen_.selectedWJ;
    figure_.Init(general, "onlyidle");
    core::ShowGraded(jhintername, general.name, general.ur);
    jh4jiantao.SetText(general.jianghun);
    // Without a set name the whole line is hidden, so that its caption does not stand alone.
    setLine_.SetShown(!general.jianghun.empty());
    for (std::size_t i = 0; i < totalLabels_.size(); ++i) {
        // Negative totals are shown as zero, and zero has no sign: 12 becomes "+12%" on a
        // percentage line, while -3 becomes "0%".
        const int value = std::max(general.*kTotals[i].value, 0);
        totalLabels_[i]->SetText(fmt::format("{}{}{}", value > 0 ? "+" : "", value, kTotals[i].unit));
    }
    for (int slot = 0; slot < Wujiang::kSoulSlots; ++slot) {
        // His record holds the souls as they were when it was read.
        const auto& worn = general.jianghunlist[slot];
        // Only the id is taken from his record, and the soul itself comes from the store. An empty
        // slot is passed null.
        jheplist[slot]->UpdateShow(worn ? game_.state.GetJianghunById(worn->id) : nullptr);
    }
    // Comes last, so that listeners find the figure, totals and slots already up to date.
    redrawn.Emit();
}

void SoulPage::ApplyWornChanges(const core::Reply& reply) {
    // The store must be updated before anything is drawn. If the general is gone, the redraw is
    // skipped, though the changes have been applied.
    if (!ApplySoulChanges(game_, screen_, reply.pstr, reply.pstr2)) return;
    UpdateShowWujiangJianghun(false);
    // ShowAll has just cleared the filter mark, so the last word is applied again. An empty word
    // lists all the free souls.
    bag.ShowFiltered(jianghunzhenglitype);
}

void SoulPage::JianghunZhengli(std::string_view word) {
    // Remembered so that ApplyWornChanges can restore this filter after a reply.
    jianghunzhenglitype = word;
    bag.ShowFiltered(word);
}

void SoulPage::OpenSoul(JianghunEquipPref& card) {
    using Place = JianghunInfoManager::Place;
    if (screen_.IsCovered()) return;
    // The card's record may be out of date, so it is selected first and then looked up by the
    // screen. If the soul is gone, the page is redrawn and no panel opens.
    screen_.selectedJH = card.jianghun;
    if (!screen_.RefreshSelectedSoul()) return UpdateShowWujiangJianghun(true);
    // The panel goes to the end away from the card: to the bottom for a worn soul on the stage, to
    // the top for one in the bag.
    info_.UpdateShow(screen_.selectedJH, false, true, stage_.Holds(card) ? Place::Bottom : Place::Top);
}

void SoulPage::SendForSoulAndGeneral(std::string_view word) {
    // The general is looked up first because his id is read for the message. The soul is checked
    // in SendForSelectedSoul, which puts its id before his.
    if (screen_.RefreshSelectedGeneral()) SendForSelectedSoul(game_, screen_, word, screen_.selectedWJ->id);
}

void SoulPage::AllXiezaijianghun() {
    if (screen_.IsCovered() || !screen_.RefreshSelectedGeneral()) return;
    // With no soul worn, a tip is shown and no request is sent.
    if (!screen_.selectedWJ->IsEquipedJianghun()) return game_.tips.Add("并没有装备将魂");
    screen_.SendForSelected("xiexiaalljianghun");
}

}  // namespace kw::generals
