/*
 * Builds the widgets that present one pool: poster, rules, pity count, draw buttons and tab.
 * Constructors lay out the fixed parts once and keep references to the labels that vary.
 * UpdateShow then passes a PoolTexts down from page to sheet to poster, and each level takes the
 * fields it shows. Many members are built inside earlier ones, so the order of declaration in the
 * header is also the order of construction and must be kept.
 */
#include "generals/recruiting/pool_views.h"

#include "base/text.h"
#include "core/widgets/figure_frames.h"
#include "core/widgets/grades.h"
#include "generals/list/likenesses.h"
#include "ui/art/pictures.h"

namespace kw::generals {
namespace {

using ui::Anchor;

/// A place on a poster, from the middle of its lower edge.
struct Spot {
    float x, y, scale;
};

// The first spot is the middle one and the largest, for the foremost general. The other two flank
// him at normal size.
constexpr Spot kTrio[] = {{0, -40, 1.45f}, {-122, -52, 1}, {122, -52, 1}};
constexpr Spot kPair[] = {{-88, -36, 1.25f}, {88, -36, 1.25f}};

// Figures right of the middle are mirrored, so that the two sides face opposite ways. Each new
// figure goes to the front of the child order and is thus drawn behind the earlier ones, which
// keeps the first general foremost.
void AddFigure(ui::Node& stage, const std::string& name, Spot spot) {
    constexpr int kFrames = 3;
    std::vector<std::string> frames;
    for (int frame = 1; frame <= kFrames; ++frame) {
        frames.push_back(core::FigurePicture(name, UsualProfession(name), ui::picture::Motion::kIdle, frame, kFrames));
    }
    const ui::Extent size = ui::picture::kFigureSize * spot.scale;
    auto& figure = stage.Add<ui::FrameAnimation>("figure").Size(size.width, size.height);
    figure.At(Anchor::Bottom, spot.x, spot.y).SetMirrored(spot.x > 0);
    figure.Loop(std::move(frames), 4);
    figure.SetOrder(0);
}

void AddSouls(ui::Node& stage) {
    constexpr std::pair<const char*, const char*> kSouls[] = {{"王魂", "SP"}, {"金魂", "SSR"}, {"残魂", "SR"}};
    // The souls borrow the scale and x of the trio's spots, so there may be no more souls than
    // spots. `spot` moves on in the last statement of the round, and whatever reads it must stay
    // above that. The middle glow measures 150 * 1.45 = 217.5.
    for (const Spot* spot = kTrio; const auto& [name, grade] : kSouls) {
        const Colour colour = core::FrameColour(grade);
        auto& glow = stage.Add<ui::Stack>().Size(150 * spot->scale).At(Anchor::Centre, spot->x, spot->x == 0 ? 0 : 44);
        glow.Add<ui::Sprite>("glow", "skin/glow").Fill().Tinted(colour);
        glow.Add<ui::Sprite>("soul", ui::picture::Soul(name, colour)).Size(84 * spot++->scale);
    }
}

// Wraps the button in a column of its own, which AddCost later finds through Parent() to put the
// cost there.
ui::Button& AddDraw(ui::Node& row, const DrawAction& draw, std::string_view caption) {
    return row.Add<ui::Column>().Gap(2).Add<ui::Button>(draw.name, caption, draw.action);
}

ui::Label& AddCost(ui::Button& button) {
    // The button has to exist before its cost can be added, so the label is moved to the front
    // afterwards to stand above it.
    ui::Label& cost = button.Parent()->Add<ui::Label>("cost", ui::kCaption).Accent().Centred();
    cost.SetOrder(0);
    return cost;
}

ui::Label& AddPityCount(ui::Node& row) {
    row.Add<ui::Label>("caption", "SSR保底累计", ui::kCaption).Muted();
    return row.Add<ui::Label>("baodi", ui::kStrong).Accent();
}

}  // namespace

// The cast layer is added first, so that the title and the foot lie over the figures.
// `description_` and `dates_` are children of `foot_` and need it built before them.
Poster::Poster()
    : Widget("poster"),
      cast_(Add<ui::Stack>("cast").Fill()),
      title_(Add<ui::Stack>()
                 .Size(240, 44)
                 .Padding(28, 0)
                 .Skin("skin/ribbon")
                 .At(Anchor::Top, 0, 14)
                 .Add<ui::Label>("kachiname", ui::kTitle)),
      foot_(Add<ui::Column>().Gap(0).Padding(ui::theme::kGap).Dock(Anchor::Bottom)),
      description_(foot_.Add<ui::Label>("kachitip").Accent().Centred()),
      dates_(foot_.Add<ui::Label>("kachitime", ui::kSmall).Centred()) {
    Grow().Clipped().OwnPanel();
    title_.Outlined().OneLine();
    foot_.Background(ui::theme::kInk.WithAlpha(0.75f));
    Add<ui::Sprite>("frame", "skin/rim").Fill().Tinted(ui::theme::kGold);
}

void Poster::UpdateShow(const PoolTexts& pool) {
    SetSkin(ui::picture::Background(pool.sky));
    title_.SetText(pool.title);
    description_.SetText(pool.description);
    dates_.SetText(pool.dates);
    dates_.SetShown(!pool.dates.empty());
    // The dark strip goes away when it would have nothing to show, as for the tally pool, which
    // has neither description nor dates.
    foot_.SetShown(!pool.description.empty() || !pool.dates.empty());

    // The old figures must go first, or they would pile up with every update.
    cast_.DestroyChildren();
    if (pool.cast.empty()) AddSouls(cast_);
    // Two names use the pair's spots. One name takes the middle of the trio, and names after the
    // third are ignored. An empty name still counts and leaves its spot bare, so a pair with one
    // wish unset keeps its layout.
    const Spot* spots = pool.cast.size() == std::size(kPair) ? kPair : kTrio;
    for (std::size_t i = 0; i < std::min(pool.cast.size(), std::size(kTrio)); ++i) {
        if (!pool.cast[i].empty()) AddFigure(cast_, pool.cast[i], spots[i]);
    }
}

PityRow::PityRow() : Widget("pity"), count(AddPityCount(*this)) { AsRow().Justify(ui::Align::Centre); }

// The buttons are declared before the costs in the class, so both exist when AddCost is given
// them.
DrawButtons::DrawButtons(const DrawAction& drawOne, const DrawAction& drawTen)
    : Widget("draws"),
      one(AddDraw(*this, drawOne, "招募一次")),
      ten(AddDraw(*this, drawTen, "招募十次").Main()),
      costOfOne_(AddCost(one)),
      costOfTen_(AddCost(ten)) {
    AsRow(ui::theme::kWide).Even();
}

void DrawButtons::SetCurrency(std::string_view currency) {
    costOfOne_.SetText(fmt::format("{}x1", currency));
    costOfTen_.SetText(fmt::format("{}x10", currency));
}

PoolSheet::PoolSheet(std::string name)
    : Widget(std::move(name)),
      poster_(Add<Poster>()),
      rules_(Add<ui::Parchment>().Add<ui::Label>("kachirules", ui::kCaption)) {
    AsColumn().Grow();
}

void PoolSheet::UpdateShow(const PoolTexts& pool) {
    poster_.UpdateShow(pool);
    rules_.SetText(pool.rules);
}

// The page starts hidden, and UpdateShow does not reveal it: the owner has to show it.
PoolPage::PoolPage(std::string name, const DrawAction& drawOne, const DrawAction& drawTen)
    : Widget(std::move(name)),
      sheet(Add<PoolSheet>("kachiInter")),
      pity(Add<PityRow>()),
      draws(Add<DrawButtons>(drawOne, drawTen)) {
    AsColumn(6).Grow().Hidden();
}

void PoolPage::UpdateShow(const PoolTexts& pool) {
    sheet.UpdateShow(pool);
    pity.SetShown(pool.hasPity);
    draws.SetCurrency(pool.currency);
}

KachiPref::KachiPref()
    : Widget("KachiPref"),
      portrait_(Add<ui::Sprite>("portrait").Size(76, 46)),
      caption_(Add<ui::Label>("caption", ui::kCaption).Bold().Centred().OneLine()),
      mark_(portrait_.Add<ui::Label>("mark", ui::kSmall).Background(ui::theme::kVermilion).At(Anchor::TopRight)) {
    Size(86, 78).AsColumn(2).Padding(5).OwnPanel();
    SetSelected(false);
}

void KachiPref::UpdateShow(std::string_view caption, std::string_view figure, std::optional<int> days,
                           bool forNewcomers) {
    caption_.SetText(caption);
    portrait_.SetPicture(ui::picture::Portrait(figure, UsualProfession(figure)));
    // The days win over the newcomers' mark. Zero days still reads "0天", because the test is
    // whether a number is present and not whether it is above zero.
    mark_.SetText(days ? fmt::format("{}天", *days) : "新手");
    mark_.SetShown(days || forNewcomers);
}

void KachiPref::SetSelected(bool selected) {
    SetSkin(selected ? "skin/button-main" : "skin/button-plain");
    portrait_.SetTint(selected ? ui::theme::kWhite : Colour{0.7f, 0.7f, 0.7f});
}

}  // namespace kw::generals
