/*
 * Runs the page on which gifts and challenges are offered for the selected general. Opening it
 * requires a high enough awakening stage; after that the buttons send a request holding the
 * general's id and a choice. Nothing is changed locally when a button is pressed: a successful
 * reply is merged into the shared state, the selection is refreshed and the whole page is redrawn.
 * The constant tables of gifts and challenges drive both the building and the redrawing, so the
 * stored widget pointers must keep the order of those tables.
 */
#include "generals/biography/biography_page.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/item_cell.h"
#include "generals/roster/general_stage.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "generals/training/training_rules.h"
#include "ui/widgets.h"

namespace kw::generals {
namespace {

using core::Wujiang;

constexpr int kOpeningStage = 3;
constexpr int kMostFavour = 10;

// The name serves as the key for the stock and as the choice sent to the server, so it must match
// both; countLabel and button are widget names.
struct Gift {
    const char *name, *grade, *countLabel, *button, *caption;
};
constexpr Gift kGifts[] = {
    {"民心", "R", "jibanminxin", "ZhuanjiJiaotan", "交谈"},
    {"大宛马", "SR", "jibandawan", "ZhuanjiZengDawan", "赠予"},
    {"的卢", "SSR", "jibandilu", "ZhuanjiZengDelu", "赠予"},
};

// The member pointer lets one loop read a different counter of the general for each row.
struct Challenge {
    std::string_view title;
    int favour;
    int Wujiang::*count;
};
constexpr Challenge kChallenges[] = {
    {"传记·其一", 3, &Wujiang::yxz1num}, {"传记·其二", 6, &Wujiang::yxz2num}, {"传记·其三", 10, &Wujiang::yxz3num}};

// One gift is a field of the player's resources, while the others are counted as items by name.
int Held(const core::KWManager& state, std::string_view gift) {
    return gift == "民心" ? state.userziyuan->minxin : state.GetDaojuNumByName(gift);
}

// Builds the cover of a challenge row and returns it, so that ShowFavour can show or hide it as
// the favour level changes.
ui::Node& AddLocker(ui::Node& row, int number, int favour) {
    auto& cover = row.Add<ui::Row>(fmt::format("zhuanjilocker{}", number)).Fill().Skin("skin/well");
    cover.Background(ui::theme::kInk).Justify(ui::Align::Centre).Blocking().OwnPanel();
    cover.Add<ui::Sprite>("lock", "icon/lock").Size(18);
    cover.Add<ui::Label>("condition", fmt::format("好感达到{}级解锁", favour)).Muted();
    return cover;
}

ui::Column& AddScrollingBody(ui::Page& page) {
    return page.Body().Add<ui::ScrollView>("story").Content().Add<ui::Column>().Gap(16).Padding(0, ui::theme::kGap);
}

// Returns just the text label; the caption is fixed, but the text is replaced for each general.
ui::Label& AddBond(ui::Node& parent) {
    auto& sheet = parent.Add<ui::Parchment>();
    sheet.Add<ui::Label>("caption", "羁绊", ui::kStrong).Accent().Centred();
    return sheet.Add<ui::Label>("zhuanjijiban").Centred();
}

}  // namespace

BiographyPage::BiographyPage(core::Game& game, MyWujiangsManager& screen)
    : game_(game),
      screen_(screen),
      zhuanji(game.screens.mywujiangs.Add<ui::Page>("zhuanji", "传记", "ZhuanjiBack", [this] { ZhuanjiBack(); })),
      stage_(zhuanji.Top().Add<GeneralStage>("dawn", "zhuanjiname")),
      rankLine_(stage_.AddLine()),
      zhuanjilv(rankLine_.Add<ui::Label>("zhuanjilv")),
      zhuanjijie(rankLine_.Add<ui::Label>("zhuanjijie", ui::kCaption)),
      table_(stage_.Plate().Add<ui::Table>("holdings", 1)),
      zhuanjisuipian(table_.AddLine("zhuanjisuipian", "碎片")),
      zhuanjiyinsuipian(table_.AddLine("zhuanjiyinsuipian", "银碎片")),
      zhuanjihaoganlv(table_.AddLine("zhuanjihaoganlv", "好感")),
      zhuanjihaoganbar(stage_.Plate().Add<ui::ProgressBar>("zhuanjihaoganbar", ui::ProgressBar::Hue::Red)),
      body_(AddScrollingBody(zhuanji)),
      zhuanjijiban(AddBond(body_)) {
    zhuanjihaoganbar.Caption().Rename("zhuanjihaoganexp");
    AddGifts();
    AddChallenges();
    // Both requests share one handler, which tells them apart by the reply's testpa.
    game.channel.OnReply({"zhuanjizengyu", "zhuanjitiaozhan"}, [this](const core::Reply& reply) { OnReply(reply); });
}

void BiographyPage::AddGifts() {
    auto& row = body_.Add<ui::Row>("gifts").Even();
    for (const Gift& gift : kGifts) {
        auto& plate = row.Add<ui::Plate>().Gap(2);
        plate.Add<core::ItemCell>().UpdateShow(gift.name, {gift.name, gift.grade});
        giftCounts_.push_back(&plate.Add<ui::Label>(gift.countLabel, ui::kCaption).Centred());
        // The handler keeps a reference to the table entry, which stays valid after the loop
        // because kGifts has static storage.
        plate.Add<ui::Button>(gift.button, gift.caption, [this, &gift] { Send("zhuanjizengyu", gift.name); }).Compact();
    }
}

void BiographyPage::AddChallenges() {
    auto& column = body_.Add<ui::Column>("challenges");
    for (int number = 1; const Challenge& challenge : kChallenges) {
        auto& row = column.Add<ui::Plate>().AsRow(ui::theme::kWide).MinHeight(ui::theme::kRowHeight);
        row.Add<ui::Sprite>("icon", "icon/swords").Size(32);
        row.Add<ui::Label>("title", challenge.title, ui::kStrong).Accent().Grow();
        auto& count = row.Add<ui::Label>(fmt::format("zhuanjiyxz{}num", number)).Muted();
        // The number is captured by value, since the loop increments it after building each row.
        const auto fight = [this, number] { Send("zhuanjitiaozhan", std::to_string(number)); };
        row.Add<ui::Button>(fmt::format("TiaozhanYXZ{}", number), "挑战", fight).Compact();
        challenges_.push_back({&count, &AddLocker(row, number, challenge.favour)});
        ++number;
    }
}

void BiographyPage::OnClickZhuanji() {
    if (!screen_.RefreshSelectedGeneral()) return;
    // Stage 2 gets the tip and stage 3 opens the page. The check needs the refreshed selection
    // above it.
    if (screen_.selectedWJ->njuexinglv < kOpeningStage) return game_.tips.OpenBigTip("觉醒达到3段后解锁");
    screen_.ShowPage(zhuanji);
    UpdateShowZhuanji();
}

void BiographyPage::ZhuanjiBack() {
    screen_.ShowList();
    screen_.UpdateMywujiang();
}

// The payload is the general's id, a comma and the choice: the gift's name, or the number of the
// challenge such as 2. Nothing is sent when the selection can't be refreshed.
void BiographyPage::Send(std::string_view word, std::string_view choice) {
    if (!screen_.RefreshSelectedGeneral()) return;
    game_.channel.SetAction2000(word, fmt::format("{},{}", screen_.selectedWJ->wujiangid, choice));
}

// Any status but 1 leaves the state and the page as they were. Otherwise the changes are merged
// before the refresh and redraw, and just a challenge also opens a big tip with its result text.
void BiographyPage::OnReply(const core::Reply& reply) {
    if (reply.actionstatus != 1) return;
    game_.state.WujiangChanges(reply.pstr);
    if (reply.testpa == "zhuanjitiaozhan") game_.tips.OpenBigTip(reply.pstr2);
    if (screen_.RefreshSelectedGeneral()) UpdateShowZhuanji();
}

// Dereferences the selection without a check, so a caller must first have had success from
// RefreshSelectedGeneral, as both callers do.
void BiographyPage::UpdateShowZhuanji() {
    const Wujiang& general = *screen_.selectedWJ;
    const core::KWManager& state = game_.state;
    stage_.UpdateShow(general);
    zhuanjilv.SetText(fmt::format("Lv.{}", general.level));
    zhuanjijie.SetText(StageText(general));
    zhuanjisuipian.SetText(fmt::format("{}/{}", PromotionProgress::Of(state, general).held, kFragmentsPerPromotion));
    zhuanjiyinsuipian.SetText(state.GetDaojuNumByName("银碎片"));
    zhuanjijiban.SetText(general.jiban);
    // Walks the labels in step with kGifts, which works because AddGifts pushed them in that
    // order.
    for (auto count = giftCounts_.begin(); const Gift& gift : kGifts) (*count++)->SetText(Held(state, gift.name));
    ShowFavour(general);
}

void BiographyPage::ShowFavour(const Wujiang& general) {
    zhuanjihaoganlv.SetText(fmt::format("Lv.{}", general.haoganlv));
    // From level 10 on there is no next level to count towards, so the bar is full and its caption
    // is fixed.
    if (general.haoganlv >= kMostFavour) {
        zhuanjihaoganbar.SetValue(1);
        zhuanjihaoganbar.Caption().SetText("max");
    } else {
        // The amount needed grows by 50 a level: 50 at level 0, 200 at level 3 and 500 at level 9.
        zhuanjihaoganbar.SetProgress(general.haoganexp, 50 * general.haoganlv + 50);
    }
    for (auto row = challenges_.begin(); const Challenge& challenge : kChallenges) {
        row->count->SetText(fmt::format("{}/1", general.*challenge.count));
        // A favour level equal to the requirement already uncovers the row. At level 6 the first
        // two challenges are open and the third, which needs 10, stays covered.
        row->locker->SetShown(general.haoganlv < challenge.favour);
        ++row;
    }
}

}  // namespace kw::generals
