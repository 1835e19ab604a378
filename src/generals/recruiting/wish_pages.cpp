/*
 * Lets the player choose the two generals to wish for, in two ways that share WishPair. WishPage
 * sends each change to the server at once and leaves its display alone until UpdateXuyuan is
 * called with new names. WishPoolPanel changes the picks on screen and sends them when they are
 * confirmed. In both, the names on the WishPair's labels are the current choice: there is no other
 * copy, and the next wish is worked out from them.
 */
#include "generals/recruiting/wish_pages.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "core/widgets/portrait.h"
#include "generals/list/likenesses.h"
#include "ui/art/pictures.h"

namespace kw::generals {
namespace {

struct Wish {
    /// The item that counts its changes, and whom it turns to when it is empty.
    std::string_view changes, first;
};

// The index here is the wish number used throughout: 0 for the first slot, 1 for the second. The
// server is sent that number plus one.
constexpr Wish kWishes[] = {{"许愿一", "诸葛亮"}, {"许愿二", "徐庶"}};

}  // namespace

WishPair::WishPair(const std::string& operation, const std::function<void(int)>& change)
    : Widget("wishes"), poster_(Add<Poster>()) {
    AsColumn(ui::theme::kTight).Grow();
    ui::Row& row = Add<ui::Row>().Even();
    for (int wish = 0; wish < std::ssize(kWishes); ++wish) {
        const std::string number = std::to_string(wish + 1);
        ui::Row& slot = row.Add<ui::Row>().Height(52).Padding(10, 0).Skin("skin/plate");
        // The braces evaluate from left to right, which fixes the order of label, button and note
        // in the row. The lambda copies `change` and `wish`, so each button keeps its own index
        // and the action outlives this constructor.
        slots_.push_back({slot.Add<ui::Label>("xuyuan" + number, ui::kStrong).Accent().Grow().OneLine(),
                          slot.Add<ui::Button>(operation + number, "更换", [=] { change(wish); }).Compact(),
                          slot.Add<ui::Label>("usedUp", "次数已用完", ui::kCaption).Muted().Hidden()});
    }
}

void WishPair::UpdateShow(std::string_view title, std::string_view note, const std::array<std::string, 2>& wishes) {
    // Both names are passed on even when empty, so the poster sees a cast of two and keeps the
    // places for a pair.
    poster_.UpdateShow({.title = std::string(title), .description = std::string(note), .cast = {wishes[0], wishes[1]}});
    slots_[0].name.SetText(wishes[0]);
    slots_[1].name.SetText(wishes[1]);
}

// Exactly one of the button and the "used up" note is visible in a slot.
void WishPair::SetChangeable(int wish, bool changeable) {
    slots_[wish].change.SetShown(changeable);
    slots_[wish].usedUp.SetShown(!changeable);
}

// Reads the labels back, so they must hold the bare names without any decoration.
std::array<std::string, 2> WishPair::Wishes() const { return {slots_[0].name.Text(), slots_[1].name.Text()}; }

WishPage::WishPage(core::Game& game)
    : Widget("xuyuanInter"),
      game_(game),
      pair_(Add<WishPair>("ChangeXuyuan", [this](int wish) { ChangeXuyuan(wish); })) {
    AsColumn().Grow().Hidden();
    ui::Parchment& sheet = Add<ui::Parchment>();
    sheet.Add<ui::Label>("caption", "可许愿的武将", ui::kStrong).Accent().Centred();
    ui::Grid& candidates = sheet.Add<ui::Grid>("candidates", 4);
    for (const std::string_view name : Fields(kWishCandidates, ',')) {
        ui::Column& candidate = candidates.Add<ui::Column>().Gap(0);
        candidate.Add<core::Portrait>("portrait").wjicon.SetPicture(ui::picture::Portrait(name, UsualProfession(name)));
        candidate.Add<ui::Label>("candidate", name, ui::kCaption).Centred();
    }
}

// "诸葛亮_赵云" gives 诸葛亮 to the first slot and 赵云 to the second.
void WishPage::UpdateXuyuan(std::string_view wishes) {
    const Fields names(wishes, '_');
    ShowWishes({names.Text(0), names.Text(1)});
}

void WishPage::ShowWishes(const std::array<std::string, 2>& wishes) {
    pair_.UpdateShow("许愿招募", fmt::format("剩余时间:{}天", game_.state.GetDaojuNumByName("许愿时间")), wishes);
    for (int i = 0; const Wish& wish : kWishes)
        pair_.SetChangeable(i++, game_.state.GetDaojuNumByName(wish.changes) > 0);
}

// With 诸葛亮 and 徐庶 shown, changing wish 0 passes over 徐庶 and sends "1,赵云". An unset wish starts
// from its own entry in kWishes. `wishes` is a copy, so editing it does not alter the page.
void WishPage::ChangeXuyuan(int wish) {
    auto wishes = pair_.Wishes();
    std::string& name = wishes[wish];
    name = name.empty() ? std::string(kWishes[wish].first) : NextWish(kWishCandidates, name, wishes[1 - wish]);
    // The page changes with the server's reply only: a refused change must not look made.
    game_.channel.SetAction2000("changexuyuan", fmt::format("{},{}", wish + 1, name));
}

WishPoolPanel::WishPoolPanel(core::Game& game)
    : Widget("xinrenxuyuanInter"),
      game_(game),
      pair_(Add<WishPair>("ChangexinrenXuyuan", [this](int pick) { ChangexinrenXuyuan(pick); })),
      decision_(Add<ui::Row>().Even().Hidden()),
      offer_(Add<ui::Parchment>().Add<ui::Label>("xuyuaninfo", ui::kCaption).Centred()) {
    AsColumn(ui::theme::kTight).Grow().Hidden();
    decision_.Add<ui::Button>("XinrenchangeXuyuanquxiao", "取消变更", [this] { XinrenchangeXuyuanquxiao(); }).Compact();
    decision_.Add<ui::Button>("XinrenXuyuanQueren", "确认变更", [this] { XinrenXuyuanQueren(); }).Reward().Compact();
}

// The pool and the offer are stored first, because ShowPicks puts the pool in the title and later
// changes step through the offer. Starting from the stored picks drops any unconfirmed change from
// an earlier visit.
void WishPoolPanel::Open(std::string_view pool, std::string_view offered) {
    pool_ = pool;
    xuyuaninfo = offered;
    offer_.SetText(ReplaceAll(offered, ",", " "));
    ShowPicks(StoredPicks());
    Show();
}

// With "孙策,庞统,赵云" on offer and 孙策 and 庞统 stored, the first button shows 赵云 and the decision row
// appears. Another press wraps back to 孙策, which matches the stored pick, and the row hides again.
void WishPoolPanel::ChangexinrenXuyuan(int pick) {
    auto picks = pair_.Wishes();
    picks[pick] = NextWish(xuyuaninfo, picks[pick], picks[1 - pick]);
    ShowPicks(picks);
}

// Sends both picks and then the pool, as in "孙策,庞统,进阶许愿". The stored picks are not touched here,
// so the decision row stays until the panel is next refreshed.
void WishPoolPanel::XinrenXuyuanQueren() {
    game_.channel.SetAction2000("changexinshouxuyuan", fmt::format("{},{}", Join(pair_.Wishes(), ","), pool_));
}

void WishPoolPanel::ShowPicks(const std::array<std::string, 2>& picks) {
    pair_.UpdateShow(pool_, fmt::format("变更机会:{}", game_.state.GetDaojuNumByName("新人许愿机会")), picks);
    // This row's visibility is also what HasUnconfirmedChange reports. The comparison is by
    // position, so the same two names swapped count as a change.
    decision_.SetShown(picks != StoredPicks());
}

std::array<std::string, 2> WishPoolPanel::StoredPicks() const {
    return {game_.state.userziyuan->xuyuan1, game_.state.userziyuan->xuyuan2};
}

}  // namespace kw::generals
