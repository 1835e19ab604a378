/*
 * Plays the reveal of a draw. ResultView deals one card per drawn record, then Update polls the
 * cards' flags each frame and moves through three stages: flying, turning over, and waiting for a
 * tap. A card reports its stage through `ismove`, `isUp` and `isover`, which its animations set. A
 * single card skips the flight and turns at once. The cards belong to the table, and `zhaomulist`
 * merely points at them.
 */
#include "generals/recruiting/result_cards.h"

#include <numbers>

#include "base/lookup.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "core/widgets/grades.h"
#include "generals/recruiting/pool_rules.h"
#include "generals/training/training_rules.h"
#include "ui/art/pictures.h"
#include "ui/scene.h"

namespace kw::generals {
namespace {

using ui::Anchor;

constexpr ui::Extent kCardOfTen{88, 132}, kSingleCard{180, 250};
constexpr float kTurnSeconds = 1.0f / 3;

/// Where the cards of a ten-draw land, from the middle of the screen, where all are dealt.
constexpr ui::Point kPlaces[] = {{-110, -170}, {0, -180}, {110, -170}, {-147, 0}, {-49, 0},
                                 {49, 0},      {147, 0},  {-110, 170}, {0, 180},  {110, 170}};

struct CardColour {
    std::string_view rarity;
    Colour colour;
};

// A rarity that is not listed here is drawn in white.
constexpr CardColour kCardColours[] = {{"SSR", {1, 0.56f, 0}},
                                       {"SP", {1, 0, 0}},
                                       {"SR", {0.8f, 0, 1}},
                                       {"R", {0.01f, 0.38f, 1}},
                                       {"N", {0.6f, 0.6f, 0.6f}}};

}  // namespace

// Children are added from back to front: the glow, which is larger than the card, then the back,
// then the face with the rim as its last child. The face lies over the back, so it starts fully
// transparent.
ZhaomuPrefManager::ZhaomuPrefManager(const core::EffectCatalogue& effects, ui::Extent size)
    : Widget("ZhaomuPrefManager"),
      effects_(effects),
      glow_(Add<ui::Sprite>("glow", "skin/glow").Size(size.width * 2, size.height * 1.8f).At(Anchor::Centre).Hidden()),
      back_(Add<ui::Stack>("back").Fill().Skin("skin/button-main")),
      al(Add<ui::Column>("al").Fill().Gap(0).Padding(3).Skin("skin/card")),
      window_(al.Add<ui::Stack>().Height(size.height - 48)),
      picture_(window_.Add<ui::Sprite>("picture")),
      ur(window_.Add<ui::Label>("ur", ui::kStrong).Outlined().At(Anchor::TopLeft, 3, 0)),
      wujiangname(al.Add<ui::Label>("wujiangname").Bold().Centred().OneLine().Grow()),
      starG(al.Add<ui::Stars>("starG", 12).Aligned(ui::Align::Centre).Height(18)),
      sp(al.Add<ui::Label>("sp", ui::kCaption).Centred().OneLine()),
      rim_(al.Add<ui::Sprite>("bg", "skin/rim").Fill()) {
    Size(size.width, size.height).OwnPanel();
    ui::Sprite& seal = back_.Add<ui::Sprite>("seal", "skin/round").Size(size.width * 0.66f);
    seal.Add<ui::Label>("glyph", "将", ui::kTitle).Accent();
    al.SetOpacity(0);
}

// Must come before UpdateShow, which reads the record without a null check.
void ZhaomuPrefManager::Init(std::shared_ptr<const core::Wujiang> drawn) {
    wj = std::move(drawn);
    issp = wj->islocked == 1;
}

// The flight time grows with the distance, so all cards travel at the same speed. A card bound for
// x = 110 starts rotated by 110, is at 55 halfway and lands upright. `ismove` is set at once, so
// that the next Update already sees the card as flying.
void ZhaomuPrefManager::Move(ui::Point way) {
    ismove = true;
    const auto fly = [this, way](float progress) {
        SetOffset(way * progress);
        SetRotation((1 - progress) * way.x);
    };
    Animate(way.Length() / ui::kPixelsPerUnit, fly, [this] { ismove = false; });
}

void ZhaomuPrefManager::UpdateShow() {
    const CardFace face = FaceOf(*wj, effects_);
    const CardColour* grade = FindRow(kCardColours, &CardColour::rarity, face.rarity);
    const Colour colour = grade ? grade->colour : ui::theme::kWhite;
    rim_.SetTint(colour);
    glow_.SetTint(colour);
    glow_.SetShown(IsOneOf(face.rarity, "SSR", "SP", "SR"));
    if (face.isReward) {
        picture_.Size(GetLayout().width * 0.8f).SetPicture(ui::picture::Soul(face.name, colour));
    } else {
        picture_.Fill().SetPicture(ui::picture::Portrait(wj->GetWJIcon(), wj->pro));
    }

    core::ChangeColor(ur, face.rarity, true);
    ur.SetShown(!face.isReward);
    core::ShowGraded(wujiangname, face.name, face.isReward ? face.rarity : "");
    // Caps the stars at the number the row can hold.
    starG.SetStars(std::min(wj->star, kMostStars), kMostStars);
    starG.SetShown(!face.isReward && !issp);
    core::ShowGraded(sp, face.fragments, face.rarity);
    // A general shows either stars or fragments, depending on `issp`. A reward shows neither.
    sp.SetShown(!face.isReward && issp);

    // Set before the animation starts, so that Update does not start the turn again on the next
    // frame.
    isUp = true;
    Animate(kTurnSeconds, [this](float progress) { Turn(progress); });
}

// The width follows |cos|: 1 at the start, about 0.71 at a quarter, nearly nothing halfway and 1
// again at the end. Back and face swap at the thinnest moment, where the change is hidden. The
// last call must pass exactly 1, as that is what sets `isover`.
void ZhaomuPrefManager::Turn(float progress) {
    constexpr float kThinnest = 0.02f;
    const bool faceUp = progress >= 0.5f;
    SetScale(std::max(std::abs(std::cos(progress * std::numbers::pi_v<float>)), kThinnest), 1);
    back_.SetShown(!faceUp);
    al.SetOpacity(faceUp ? progress : 0);
    glow_.SetOpacity(progress);
    isover = progress == 1;
    isUp = !isover;
}

ResultView::ResultView(core::Game& game, ui::Action leave)
    : Widget("zhaomuInter"),
      game_(game),
      leave_(std::move(leave)),
      table_(Add<ui::Stack>("cards").Fill()),
      hint_(Add<ui::Label>("hint", "点击任意处继续", ui::kStrong).Outlined().At(Anchor::Bottom, 0, -80)) {
    Fill().Skin(ui::picture::Background("night")).Opaque().Clipped().OwnPanel().Hidden();
    auto& ribbon = Add<ui::Stack>().Size(220, 44).Skin("skin/ribbon").At(Anchor::Top, 0, 84);
    ribbon.Add<ui::Label>("title", "招募所得", ui::kTitle).Outlined();
    EachFrame([this](float) { Update(); });
}

void ResultView::Zhaomuing() {
    // The pointers are dropped before the cards they point to are destroyed.
    zhaomulist.clear();
    table_.DestroyChildren();
    hint_.Hide();
    const Records<core::Wujiang>& drawn = game_.state.zhaomulist;
    const bool single = drawn.size() == 1;
    // Draws beyond the ten places get no card.
    for (std::size_t i = 0; i < std::min(drawn.size(), std::size(kPlaces)); ++i) {
        auto& card = table_.Add<ZhaomuPrefManager>(game_.state.effects, single ? kSingleCard : kCardOfTen);
        card.Init(drawn[i]);
        single ? card.UpdateShow() : card.Move(kPlaces[i]);
        zhaomulist.push_back(&card);
    }
    Show();
}

// `isUp` is true only during the turn and `isover` after it, so a card with neither flag is one
// that has landed and still lies face down. All cards of a ten-draw turn together, once the last
// has landed.
void ResultView::Update() {
    if (!IsAllzhaomuMoveOver()) return;
    for (ZhaomuPrefManager* card : zhaomulist) {
        if (!card->isUp && !card->isover) card->UpdateShow();
    }
    if (!IsAllZhaomuUpOver()) return;
    hint_.Show();
    if (game_.scene.PointerReleased()) leave_();
}

// With no cards at all, both checks hold and the view waits for the tap straight away.
bool ResultView::IsAllzhaomuMoveOver() const { return std::ranges::none_of(zhaomulist, &ZhaomuPrefManager::ismove); }

bool ResultView::IsAllZhaomuUpOver() const { return std::ranges::all_of(zhaomulist, &ZhaomuPrefManager::isover); }

}  // namespace kw::generals
