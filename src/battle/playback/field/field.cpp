/*
 * Keeps the figures that stand on the ground and applies the parts of an action that concern them.
 * Figures enter through Post and go through Remove, and both tell listeners by signal. When a blow
 * lands, HitOver turns the action's text into tips and deaths, then replaces the buffs. Tick
 * advances the figures and lifts the dimming once nobody strikes. What covers what is worked out
 * anew after each change, by bringing figures or markers to the front one after another.
 */
#include "battle/playback/field/field.h"

#include "base/log.h"
#include "base/lookup.h"
#include "base/text.h"
#include "battle/playback/match.h"
#include "ui/art/pictures.h"
#include "ui/widgets/boxes.h"

namespace kw::battle {
namespace {

using Kind = TroopTip::Kind;

/// Where the feet stand, by place.
constexpr ui::Point poslist[kLastPosition] = {{140, 322}, {52, 409},  {140, 496}, {52, 583},  {140, 670}, {265, 322},
                                              {353, 409}, {265, 496}, {353, 583}, {265, 670}, {52, 262},  {353, 262}};
constexpr Colour kDimmed{0.35f, 0.33f, 0.38f};
constexpr ui::Point kShake{5, 2};
constexpr float kShakeSeconds = 0.25f, kShakeRadians = 19;

// Fields 2 and 3 are the word and the amount. A gain on a shield shows nothing, and neither does
// an unknown word.
void ChangeTroops(Figure& figure, const Fields& entry, bool shielded) {
    const std::string_view word = entry.View(2);
    if (word == "减") figure.tips.HpTipAnim(entry.View(3), Kind::Damage, shielded);
    if (word == "暴击") figure.tips.HpTipAnim(entry.View(3), Kind::Critical, shielded);
    if (word == "增" && !shielded) figure.tips.HpTipAnim(entry.View(3), Kind::Heal);
}

/// The local simulation writes a whole hit as "[d]+position+loss[,c][-further loss]+gain+soul"; the "d" is a death.
void ShowSimulatedHit(Figure& figure, const Fields& entry) {
    // "d+7+120,c-30+15+2" queues a critical 120, a plain loss of 30, a gain of 15 and a yellow
    // "2", and then position 7 falls.
    for (const std::string_view loss : entry.Cut(2, '-')) {
        figure.tips.HpTipAnim(Before(loss, ','), loss.ends_with(",c") ? Kind::Critical : Kind::Damage);
    }
    figure.tips.HpTipAnim(entry.View(3), Kind::Heal);
    figure.tips.XiaoguoTipAnim(entry.View(4), "y");
    if (entry.View(0) == "d") figure.Dead();
}

/// What an entry "kind+position+…" of an action's effects does to the figure at that position.
struct Effect {
    std::string_view kind;
    void (*show)(Figure&, const Fields& entry);
};

// The kind is whatever stands before the first '+', so an entry that begins with '+' has the empty
// kind of a simulated hit without a death.
constexpr Effect kEffects[] = {
    {"血量变化", [](Figure& figure, const Fields& entry) { ChangeTroops(figure, entry, false); }},
    {"击盾伤害", [](Figure& figure, const Fields& entry) { ChangeTroops(figure, entry, true); }},
    {"绿色提示", [](Figure& figure, const Fields& entry) { figure.tips.XiaoguoTipAnim(entry.View(2), "g"); }},
    {"黄色提示", [](Figure& figure, const Fields& entry) { figure.tips.XiaoguoTipAnim(entry.View(2), "y"); }},
    {"紫色提示", [](Figure& figure, const Fields& entry) { figure.tips.XiaoguoTipAnim(entry.View(2), "z"); }},
    {"死亡", [](Figure& figure, const Fields&) { figure.Dead(); }},
    {"", ShowSimulatedHit},
    {"d", ShowSimulatedHit},
};

}  // namespace

// Members are initialised in the order of their declaration, whatever order is written here. The
// header therefore decides that the veil joins the ground before the figures, and the figures
// before the tips.
Field::Field(core::Game& game, const Match& match, ui::Panel& ground, ui::Node& atzero)
    : match(match),
      atzero(atzero),
      game_(game),
      ground_(ground.Opaque().Clipped()),
      anzhibg(ground.Add<ui::Panel>("anzhibg").Background(ui::theme::kVeil).Hidden()),
      wjcontainer(ground.Add<ui::Panel>("wjcontainer")),
      tipLayer(ground.Add<ui::Panel>("floating")),
      backdrop(ground) {}

void Field::ShowGround() { ground_.SetSkin(ui::picture::Battlefield(match.kind->sky)); }

void Field::Clear() {
    while (!wujiangs.empty()) Remove(*wujiangs.back());
    tipLayer.DestroyChildren();
    backdrop.Hide();
    shaking_.Cancel();
    // A cancelled jolt may have left the container off its place.
    wjcontainer.SetOffset({});
    UpdateAttackAnzhi({});
}

void Field::UpdateInit(std::string_view units, std::string_view places) {
    // The units are read before anyone is removed, so a text that throws leaves the field as it
    // was. The removal must still come before Post, which drops a newcomer whose position is
    // taken.
    std::vector<Posting> joining = match.JoiningUnits(units);
    for (const std::string& place : SplitNonEmpty(places, '_')) {
        if (Figure* figure = GetZDWJMByPoscode(ParseInt(place))) Remove(*figure);
    }
    Post(std::move(joining));
}

void Field::Post(std::vector<Posting> units) {
    for (Posting& posting : units) {
        // Nothing could ever address a second unit on one position.
        if (GetZDWJMByPoscode(posting.unit.poscode)) continue;
        // The drawing place is an index from 0 and is separate from the position code. It is read
        // here, before the posting is moved into the figure.
        const ui::Point feet = poslist[posting.place];
        wujiangs.push_back(&wjcontainer.Add<Figure>(game_, *this, std::move(posting), feet));
        // Listeners already find the figure in `wujiangs`.
        joined.Emit(*wujiangs.back());
    }
    OrderByDepth();
    OrderMarkers();
}

void Field::Remove(Figure& figure) {
    // Listeners hear of it while the figure is still listed. Both pointers kept here are dropped
    // before it leaves.
    leaving.Emit(figure);
    if (nwj == &figure) nwj = nullptr;
    std::erase(wujiangs, &figure);
    figure.Leave();
}

// A greater y is nearer the viewer. Bringing the figures forward from the smallest y to the
// greatest leaves the nearest on top, and the copy keeps the order of `wujiangs` itself.
void Field::OrderByDepth() {
    std::vector<Figure*> farToNear = wujiangs;
    std::ranges::stable_sort(farToNear, {}, [](const Figure* figure) { return figure->feet.y; });
    for (Figure* figure : farToNear) figure->BringToFront();
}

void Field::OrderMarkers() {
    std::vector<Figure*> lastToNext = wujiangs;
    // In rising order of the bar, so the marker raised last, and hence on top, is the furthest
    // along.
    std::ranges::stable_sort(lastToNext, {}, &Figure::ActionBar);
    for (Figure* figure : lastToNext) figure->RaiseMarker();
}

void Field::Tick(float seconds) {
    backdrop.Tick(seconds);
    // The loop runs over `wujiangs` directly, so a figure's Tick must not add or remove figures.
    for (Figure* figure : wujiangs) figure->Tick(seconds);
    const bool wasStriking = std::exchange(striking_, std::ranges::any_of(wujiangs, &Figure::IsStriking));
    // Runs after the last strike even on an undimmed field, because an attacker brought to the
    // front has to return to its depth. Dimming without a striking figure is lifted on the next
    // tick.
    if (!striking_ && (wasStriking || IsDimmed())) UpdateAttackAnzhi({});
}

Figure* Field::GetZDWJMByPoscode(int pos) const {
    return FindRecord(
        wujiangs, [](const Figure* figure) { return figure->zdwj.poscode; }, pos);
}

Figure& Field::FigureAt(int pos) const {
    Figure* figure = GetZDWJMByPoscode(pos);
    if (!figure) throw MalformedText(fmt::format("no unit stands at position {}", pos));
    return *figure;
}

bool Field::IsBusy() const { return std::ranges::any_of(wujiangs, &Figure::IsBusy); }

bool Field::IsAnyoneFalling() const { return std::ranges::any_of(wujiangs, &Figure::IsFalling); }

bool Field::IsAnnouncing() const {
    return backdrop.IsShown() ||
           std::ranges::any_of(wujiangs, [](const Figure* figure) { return figure->tips.NamesSkill(); });
}

void Field::UpdateHp(const core::ZhandouAction& action) {
    // Entries are separated by '|'. "血量变化+3+减+250|死亡+3" queues a loss of 250 at position 3 and
    // then lets that figure fall.
    for (const std::string_view text : Fields(action.bposanddmgandres, '|')) {
        if (text.empty()) continue;
        const Fields entry(text, '+');
        const Effect* effect = FindRow(kEffects, &Effect::kind, entry.View(0));
        if (Figure* figure = effect ? GetZDWJMByPoscode(entry.Int(1)) : nullptr) effect->show(*figure, entry);
    }
}

void Field::UpdateAt(const core::ZhandouAction& action) {
    for (const auto& [poscode, atbar] : core::ReadBars(action.at)) {
        if (Figure* figure = GetZDWJMByPoscode(poscode)) figure->zdwj.atbar = atbar;
    }
    OrderMarkers();
}

void Field::UpdateBuffs(const core::ZhandouAction& action) {
    // An empty status leaves the buffs alone. Any other status replaces them all, so a figure it
    // doesn't name ends up with none.
    if (action.status.empty()) return;
    constexpr int kFirstUnitField = 2;
    const Fields fields(action.status, '_');
    std::map<int, std::vector<core::Buff>> byPosition;
    for (int index = kFirstUnitField; index < fields.Count(); ++index) {
        const Fields unit = fields.Cut(index, '|');
        // A unit is its position followed by its buffs, cut at '|'. If a position comes twice, the
        // later list counts.
        if (!unit.View(0).empty()) byPosition[unit.Int(0)] = core::ReadBuffs(unit, 1);
    }
    for (Figure* figure : wujiangs) figure->UpdateBuffs(byPosition[figure->zdwj.poscode]);
    bossBuffsRead.Emit(byPosition[kBossPosition]);
}

void Field::HitOver(const core::ZhandouAction& action) {
    // Both readings share one attempt: if the effects throw, the buffs of this action are not
    // read.
    Attempt("Showing a blow", [&] {
        UpdateHp(action);
        UpdateBuffs(action);
    });
}

void Field::UpdateAttackAnzhi(const std::vector<Figure*>& lit) {
    anzhibg.SetShown(!lit.empty());
    // Figures lit earlier go back to their depth first; then the new ones come forward, the last
    // in the list on top.
    OrderByDepth();
    for (Figure* figure : wujiangs) figure->SetTint(lit.empty() || IsIn(figure, lit) ? ui::theme::kWhite : kDimmed);
    for (Figure* figure : lit) figure->BringToFront();
}

void Field::Shake() {
    shaking_.Cancel();
    shaking_ = wjcontainer.Animate(kShakeSeconds, [this](float progress) {
        // 19 radians make about three swings, and the factor 1 - progress shrinks them until the
        // offset is zero at the end.
        wjcontainer.SetOffset(kShake * ((1 - progress) * std::sin(kShakeRadians * progress)));
    });
}

bool Field::IsDimmed() const { return anzhibg.IsSwitchedOn(); }

}  // namespace kw::battle
