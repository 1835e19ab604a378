/*
 * Keeps the duel cards of both sides and shows them in two mirrored corners and one shared popup.
 * Deal splits the text at '=' and passes each side's records to its Hand, which decides what its
 * corner shows. A tap on a corner's button fills the popup from that hand's cards. The strip and
 * the popup rows both take their wording and colours from GetProgress through AddHeadline.
 */
#include "battle/playback/panels/duel_cards.h"

#include "base/lookup.h"
#include "battle/playback/hud.h"
#include "core/widgets/grades.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::battle {
namespace {

using namespace ui::theme;

constexpr int kStepsToActivate = 5;

/// Adds a card's name and progress to a row.
void AddHeadline(ui::Node& row, const DantiaoCard& card, ui::Font font) {
    // The two labels are coloured apart: the name by the card's rarity, the progress by the grade
    // that GetProgress chose. An SSR card's "Max" therefore has the SP colour beside a name in
    // SSR's.
    const auto [text, grade] = card.GetProgress();
    core::ShowGraded(row.Add<ui::Label>("dcname", font).OneLine().Grow(), card.name, card.ur);
    core::ShowGraded(row.Add<ui::Label>("tasknum", font), text, grade);
}

}  // namespace

/// A duel card with its description.
class DantiaoCardPref : public ui::Widget<DantiaoCardPref, ui::ListRow> {
public:
    DantiaoCardPref() : Widget("DantiaoCardPref") {}

    // Adds children and clears none, so it needs a row that is still empty.
    void UpdateShow(const std::shared_ptr<DantiaoCard>& card) {
        Add<ui::Sprite>("", ui::picture::Skill(card->name)).Size(48);
        ui::Column& texts = Add<ui::Column>().Gap(0).Grow();
        AddHeadline(texts.Add<ui::Row>(), *card, ui::kStrong);
        texts.Add<ui::Label>("desc", card->desc, ui::kCaption).Muted();
    }
};

DantiaoCard::DantiaoCard(std::string_view text) { Fields(text, ',').ReadFrom(0, name, desc, lv, tasknum, dmgnum, ur); }

DantiaoCard::Progress DantiaoCard::GetProgress() const {
    const auto outOf = [this](int steps) { return fmt::format("{}/{}", tasknum, steps); };
    // An SP card at 2 reads "2/5" without a grade, and takes the SP colour only when activated.
    // This test comes first, so an SP card named 涅槃 counts to five and not to one.
    if (ur == "SP") return tasknum > kStepsToActivate ? Progress{"激活", ur} : Progress{outOf(kStepsToActivate), ""};
    if (name == "涅槃") return {outOf(1), ur};
    if (ur == "SSR") return {"Max", "SP"};
    // SR and R count to three; any other rarity that gets this far gives an empty text and grade.
    return IsOneOf(ur, "SR", "R") ? Progress{outOf(3), ur} : Progress{};
}

DuelCards::Hand::Hand(ui::Node& hud, std::string_view side, bool atLeft)
    : corner(hud.Add<ui::Column>().Width(140).Gap(kTight).Padding(kGap, kTight)),
      yuchenginter(corner.Add<ui::Plate>(fmt::format("{}yuchenginter", side)).Padding(kGap).Gap(2)),
      dantiaocardBtn(corner.Add<ui::RoundButton>(fmt::format("{}dantiaocardBtn", side), "卡")) {
    corner.At(atLeft ? ui::Anchor::BottomLeft : ui::Anchor::BottomRight, 0, -Hud::kDockHeight).Hidden();
    dantiaocardBtn.Aligned(atLeft ? ui::Align::Start : ui::Align::End);
    atLeft ? dantiaocardBtn.Jade() : dantiaocardBtn.Red();
}

void DuelCards::Hand::Take(Records<DantiaoCard> dealt) {
    cards = std::move(dealt);
    dantiaocardBtn.SetShown(!cards.empty());
    if (cards.empty()) return;
    corner.Show();
    yuchenginter.DestroyChildren();
    yuchenginter.Hide();
    for (const auto& card : cards) {
        // The strip was hidden above and shows again only once an SP card turns up, so a hand
        // without one has just its button.
        if (card->ur != "SP") continue;
        AddHeadline(yuchenginter.Add<ui::Row>("dantiaoyuchengpref"), *card, ui::kCaption);
        yuchenginter.Show();
    }
}

DuelCards::DuelCards(ui::Node& hud, ui::Node& screen)
    : self_(hud, "self", true),
      enemy_(hud, "enemy", false),
      dantiaocardsInter(
          screen.Add<ui::Popup>("dantiaocardsInter", "", "CloseDantiaocards", [this] { dantiaocardsInter.Hide(); })),
      dantiaocardsgrid(dantiaocardsInter.Body().Add<ui::List<DantiaoCardPref>>("dantiaocardsgrid")) {
    self_.dantiaocardBtn.OnTap([this] { OpenDantiaoCards(self_, "我方单挑卡"); });
    enemy_.dantiaocardBtn.OnTap([this] { OpenDantiaoCards(enemy_, "敌方单挑卡"); });
}

void DuelCards::Deal(std::string_view text) {
    const Fields hands(text, '=');
    // Both sides are read before either hand changes.
    auto own = ReadRecords<DantiaoCard>(hands.View(0), '|'), others = ReadRecords<DantiaoCard>(hands.View(1), '|');
    self_.Take(std::move(own));
    enemy_.Take(std::move(others));
}

// Hides the widgets but leaves the cards in their hands; a later Take with cards shows the corner
// again.
void DuelCards::Reset() {
    self_.corner.Hide();
    enemy_.corner.Hide();
    dantiaocardsInter.Hide();
}

void DuelCards::OpenDantiaoCards(const Hand& hand, std::string_view title) {
    dantiaocardsInter.SetTitle(title);
    dantiaocardsgrid.Show(hand.cards);
    dantiaocardsInter.Show();
}

}  // namespace kw::battle
