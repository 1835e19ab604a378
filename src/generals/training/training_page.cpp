/*
 * Lets the player feed up to five other generals to the selected one, for experience or for a
 * star. Restart puts the page into one of the two modes, empties the slots, resets the running
 * totals and fills the grid. Taps then go through Toggle to Feed or Release, and CountIn keeps
 * experience_ and gold_ in step with the slots. PeiyangClick sends the ids of the picks, and the
 * replies change the state before the page is drawn again. Slots, isSelect flags and totals
 * describe the same picks, so they have to change together.
 */
#include "generals/training/training_page.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/chuzhan_show.h"
#include "core/widgets/resource_bar.h"
#include "generals/list/filter_bars.h"
#include "generals/list/general_list.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "generals/training/training_rules.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::generals {
namespace {

using core::GeneralCard;
using core::Wujiang;

constexpr int kMaterialSlots = 5;
constexpr int kLockMarkers = 3;
constexpr int kNotEnoughGold = 10;
/// After a star-up with this status the page stays as it is.
constexpr int kStarUpStays = 2;

}  // namespace

// Many of these widgets are added to one initialised before them, such as band_ to peiyang and
// levels_ to plate_. Members are initialised in the order of their declaration, so the order in
// the header must keep parents ahead of children.
TrainingPage::TrainingPage(core::Game& game, MyWujiangsManager& screen)
    : game_(game),
      screen_(screen),
      peiyang(game.screens.mywujiangs.Add<ui::Page>("peiyang", "培养", "OnClickPeiyangBack",
                                                    [this] { OnClickPeiyangBack(); })),
      band_(peiyang.Top().Add<ui::Row>().Gap(16).Padding(20, 18).Skin(ui::picture::Stage("dawn"))),
      trained_(band_.Add<GeneralCard>("PeiyangWujiangPref")),
      plate_(band_.Add<ui::Plate>().Fretted().Grow().Aligned(ui::Align::Stretch).Justify(ui::Align::Centre)),
      levels_(plate_.Add<ui::Row>().Justify(ui::Align::Centre)),
      peiyanglv(levels_.Add<ui::Label>("peiyanglv", ui::kHeading)),
      arrow_(levels_.Add<ui::Sprite>("arrow", "icon/arrow").Size(18).Tinted(ui::theme::kGold)),
      peiyanglv2(levels_.Add<ui::Label>("peiyanglv2", ui::kHeading).Ink(ui::theme::kGood)),
      expbar_(plate_.Add<ui::ProgressBar>("expbar")),
      shengxingxiaoguo(plate_.Add<ui::Label>("shengxingxiaoguo", ui::kCaption).Accent().Centred()),
      slotRow_(peiyang.Body().Add<ui::Row>("slots").Gap(ui::theme::kTight)),
      rarities_(peiyang.Body().Add<ui::Row>("urType").Gap(ui::theme::kTight).Even()),
      peiyangGrid(peiyang.Body().Add<GeneralList>(
          "peiyangGrid", game.guard, CardActions{.tap = [this](MyWujiangPref& card) { Toggle(General(card.wj)); }})),
      peiyanggold(peiyang.Footer().Add<core::PriceTag>("peiyanggold", "金币", ui::kCaption).AsPill()),
      peiyangneedgold(peiyang.Footer().Add<core::PriceTag>("peiyangneedgold", "金币").Justify(ui::Align::End)),
      confirm_(peiyang.Footer().Add<ui::Button>("PeiyangClick", "", [this] { PeiyangClick(); }).Main()) {
    peiyangneedgold.Add<ui::Label>("caption", "消耗", ui::kCaption).Muted().SetOrder(0);
    expbar_.Caption().Rename("peiyangexp");
    confirm_.Caption().Rename("shengxingorshengji");
    peiyangGrid.WhenEmpty("没有可用作材料的武将");
    AddSlots();
    AddButtons();
    game.channel.OnReply("peiyangshengji", [this](const core::Reply& reply) { OnLevelledUp(reply); });
    game.channel.OnReply("peiyangshengxing", [this](const core::Reply& reply) { OnStarredUp(reply); });
}

void TrainingPage::AddSlots() {
    for (int number = 1; number <= kMaterialSlots; ++number) {
        auto& frame = slotRow_.Add<core::SlotFrame>();
        auto& slot = frame.Add<GeneralCard>("PeiyangWujiangPref", GeneralCard::kSmallSize).Hidden();
        slot.OnTap([this, &slot] { Release(slot); });
        peiyanglist.push_back(&slot);
        // With five slots and three markers, slots 1 and 2 get no lock and slots 3 to 5 get one
        // each.
        if (number <= kMaterialSlots - kLockMarkers) continue;

        auto& lock = frame.Add<ui::Stack>("shengxingsuos").Fill().Skin("skin/well");
        lock.Add<ui::Sprite>("lock", "icon/lock").Size(26);
        // Inserting at the front puts the lock of slot 5 at index 0 and that of slot 3 at index 2,
        // the order on which ShengxingUpdateshow relies.
        shengxingsuos.insert(shengxingsuos.begin(), &lock);
    }
}

void TrainingPage::AddButtons() {
    // Whichever rarity is pressed, the picks are dropped and the whole list is shown again.
    for (const std::string_view rarity : kRarities) {
        // The mode is read when the button is pressed, not when it is made, so the restart stays
        // in the mode then current.
        const auto restart = [this] { Restart(peiyangType); };
        rarities_.Add<ui::Button>(fmt::format("UpdateShowPYSJ{}", rarity), RarityCaption(rarity), restart).Compact();
    }
    // The tabs must be added in the order of Mode, because Select is given the enumerator's
    // number: 0 for LevelUp, 1 for StarUp.
    peiyang.TabBar().AddTab("Shengji", "升级", [this] { Shengji(); });
    peiyang.TabBar().AddTab("Shengxing", "升星", [this] { Shengxing(); });
}

// Both modes are entered through the same checks: he must have fewer than six stars and stand
// exactly at the level for his next one, which for three stars is 30. The star check comes first,
// so that a general with all his stars is not told to reach a level.
void TrainingPage::OnClickPeiyang(bool istiaozhuan) {
    if (screen_.IsRecyclingMemory() || !screen_.RefreshSelectedGeneral()) return;
    const Wujiang& trained = *screen_.selectedWJ;
    if (trained.star == kMostStars) return game_.tips.Add("已满星");
    if (trained.level != StarUpLevel(trained)) {
        return game_.tips.Add(fmt::format("需要达到{}级才可升星", StarUpLevel(trained)));
    }
    screen_.ShowPage(peiyang);
    Restart(istiaozhuan ? Mode::LevelUp : Mode::StarUp);
}

void TrainingPage::OnClickPeiyangBack() {
    peiyangType = Mode::LevelUp;
    screen_.ShowTab(MyWujiangsManager::Tab::Stats);
    screen_.UpdateMywujiang();
}

void TrainingPage::Shengji() { Restart(Mode::LevelUp); }

// The tab of the current mode is selected again before the level is checked. If he is turned away,
// the tab bar still agrees with what the page shows; if not, Restart moves it to the star-up tab.
void TrainingPage::Shengxing() {
    peiyang.TabBar().Select(static_cast<int>(peiyangType));
    if (!screen_.RefreshSelectedGeneral()) return;
    const int level = StarUpLevel(*screen_.selectedWJ);
    if (screen_.selectedWJ->level != level) return game_.tips.Add(fmt::format("需要达到{}级", level));
    OnClickPeiyang(false);
}

void TrainingPage::Restart(Mode mode) {
    if (!screen_.RefreshSelectedGeneral()) return;
    const Wujiang& trained = *screen_.selectedWJ;
    peiyangType = mode;
    // The totals start from his own experience and no gold, and must be set before
    // UpdateShowPeiyangshengji, which draws them through ShowExperience.
    experience_ = trained.exp;
    gold_ = 0;
    for (GeneralCard* slot : peiyanglist) slot->UpdateShow(nullptr);
    peiyang.TabBar().Select(static_cast<int>(mode));
    UpdateShowPeiyangshengji(trained);
    if (mode == Mode::StarUp) ShengxingUpdateshow(trained);

    // The flags sit on the generals themselves and not on the slots, so emptying the slots does
    // not clear them. They are cleared before the grid is filled again.
    for (const auto& general : game_.state.wujiangs) general->isSelect = false;
    WujiangListSort(game_.state.wujiangs, false);
    const std::string_view context = mode == Mode::StarUp ? "shengxing" : "shengji";
    peiyangGrid.JiazaiWujiangsStart(GeneralsFor(game_.state, context, {.trained = &trained}), core::Scroll::Keep);
}

// Also the base for star-up: it wipes the effect text, the arrow, the coming level and the locks
// that an earlier mode or pick may have left, so Restart runs it first in either mode.
void TrainingPage::UpdateShowPeiyangshengji(const Wujiang& trained) {
    trained_.UpdateShow(core::GeneralFace::Of(trained));
    peiyanglv.SetText(fmt::format("Lv.{}", trained.level));
    peiyanglv2.SetText("");
    arrow_.Hide();
    peiyanggold.amount.SetText(game_.state.userziyuan->gold);
    shengxingxiaoguo.SetText("");
    confirm_.SetCaption("升级");
    for (ui::Node* lock : shengxingsuos) lock->Hide();
    ShowExperience(trained);
}

void TrainingPage::ShengxingUpdateshow(const Wujiang& trained) {
    shengxingxiaoguo.SetText(StarUpEffect(trained));
    confirm_.SetCaption("升星");
    // Locks go from the last slot backwards. A general with three stars shows i = 0 and 1, which
    // locks slots 5 and 4 and leaves three open; with five stars no lock is shown.
    for (int i = 0; i < kLockMarkers; ++i) shengxingsuos[i]->SetShown(i < kMaterialSlots - trained.star);
}

// The bar sets his own experience plus that of the picks against the figure for his present level,
// even when the picks would carry him past it.
void TrainingPage::ShowExperience(const Wujiang& trained) {
    expbar_.SetProgress(experience_, game_.state.GetExpByLevel(trained.level, trained.name));
    peiyangneedgold.amount.SetText(gold_);
}

void TrainingPage::Toggle(const General& material) {
    GeneralCard* slot = SlotOf(*material);
    slot ? Release(*slot) : Feed(material);
}

// Puts the general into the first empty slot, which may be a gap left by Release. For a star, only
// as many slots count as the material has stars: with three stars, a fourth pick is ignored
// without a tip.
void TrainingPage::Feed(const General& material) {
    const auto free = std::ranges::find(peiyanglist, General(), &GeneralCard::wj);
    const int usable = peiyangType == Mode::StarUp ? std::min(material->star, kMaterialSlots) : kMaterialSlots;
    // If every slot is taken, `free` is the end iterator and its index is 5. As `usable` is at
    // most 5, this line also keeps the end from being dereferenced below.
    if (free - peiyanglist.begin() >= usable) return;
    (*free)->UpdateShow(material);
    // The flag has to be set before CountIn, which refreshes the grid.
    material->isSelect = true;
    CountIn(*material, 1);
}

// The slot must hold a general, since the pointer is dereferenced. It is copied first because the
// slot is emptied before the general is used for the last time.
void TrainingPage::Release(GeneralCard& slot) {
    const General material = slot.wj;
    slot.UpdateShow(nullptr);
    material->isSelect = false;
    CountIn(*material, -1);
}

void TrainingPage::CountIn(const Wujiang& material, int sign) {
    peiyangGrid.Refresh();
    if (!screen_.RefreshSelectedGeneral()) return;
    const Wujiang& trained = *screen_.selectedWJ;
    if (peiyangType == Mode::LevelUp) {
        // Each pick is added with 1 and taken back with -1. LevelUpGold rounds down for each
        // material by itself, so the same whole number is added and subtracted and the total
        // returns to where it was.
        experience_ += sign * material.GetPeiyangExp();
        gold_ += sign * LevelUpGold(material);
        peiyanglv2.SetText(fmt::format("Lv.{}", trained.WillLvupNum(experience_, game_.state.CurrentExpTable())));
        arrow_.Show();
    } else if (sign > 0) {
        // A star has one price, so it is assigned and not summed: three picks with three stars
        // each still show 30000.
        gold_ = StarUpGold(material);
    }
    ShowExperience(trained);
}

GeneralCard* TrainingPage::SlotOf(const Wujiang& material) const {
    // Compares ids and not pointers, so he is found through any record that carries his id. Empty
    // slots hold null and are skipped first.
    const auto holdsHim = [&](const GeneralCard* slot) { return slot->wj && slot->wj->id == material.id; };
    const auto found = std::ranges::find_if(peiyanglist, holdsHim);
    return found == peiyanglist.end() ? nullptr : *found;
}

void TrainingPage::PeiyangClick() {
    // ShengxingClick reads selectedWJ without a check of its own and relies on this one.
    if (!screen_.RefreshSelectedGeneral()) return;
    peiyangType == Mode::LevelUp ? ShengjiClick() : ShengxingClick();
}

void TrainingPage::ShengjiClick() { screen_.SendForSelected("peiyangshengji", Join(MaterialIds(), ",")); }

void TrainingPage::ShengxingClick() {
    const auto materials = MaterialIds();
    // Exactly as many materials as he has stars: a general with three stars needs three, and two
    // are turned away before anything is sent.
    const int needed = screen_.selectedWJ->star;
    if (std::ssize(materials) != needed) return game_.tips.Add(fmt::format("需要{}个武将", needed));
    screen_.SendForSelected("peiyangshengxing", Join(materials, ","));
}

// The views point into the ids of the generals in the state, so they must be joined before a reply
// can remove or change those generals.
std::vector<std::string_view> TrainingPage::MaterialIds() const {
    std::vector<std::string_view> ids;
    for (const auto& general : game_.state.wujiangs) {
        if (SlotOf(*general)) ids.push_back(general->id);
    }
    return ids;
}

// The state is brought up to date before Shengji, so that the new grid lacks the spent generals
// and shows the new gold. The page restarts whatever the status, which also drops the picks when
// the gold was short.
void TrainingPage::OnLevelledUp(const core::Reply& reply) {
    game_.state.JianghunChanges(reply.pstr);
    game_.state.WujiangRemoves(reply.pstr2);
    game_.state.WujiangChanges(reply.pstr3);
    Shengji();
    if (reply.actionstatus == kNotEnoughGold) game_.tips.AddFloating("金币不足");
}

// The fields sit one place further on than in the reply to a level-up, because pstr carries the
// message here.
void TrainingPage::OnStarredUp(const core::Reply& reply) {
    game_.state.JianghunChanges(reply.pstr2);
    game_.state.WujiangRemoves(reply.pstr3);
    game_.state.WujiangChanges(reply.pstr4);
    // Set here because the early return below can skip Restart, which would otherwise draw the
    // gold.
    peiyanggold.amount.SetText(game_.state.userziyuan->gold);
    if (IsOneOf(reply.actionstatus, 1, kStarUpStays)) game_.tips.Add(reply.pstr);
    // If the page has been left in the meantime, only the state is updated; going on could open it
    // again through Shengxing.
    if (!screen_.RefreshSelectedGeneral() || reply.actionstatus == kStarUpStays || !peiyang.IsShown()) return;
    if (screen_.selectedWJ->level < screen_.selectedWJ->LevelCap()) return Shengji();

    // The spent generals must leave the page even though he is not ready for the next star.
    Restart(Mode::StarUp);
    Shengxing();
}

}  // namespace kw::generals
