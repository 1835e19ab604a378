/*
 * Draws one side's column of a fight result: the leader, the morale bar and a row for each man.
 * UpdateShow() must run first for a new report; ShowFrame() then changes the men's strengths,
 * ShowOutcome() reveals the verdict and Refill() starts the recovery. The two slow movements,
 * refilling and sinking morale, are started by flags and carried out by per-frame callbacks.
 */
#include "maps/warchess/board/fight_result_side.h"

#include "base/numbers.h"
#include "core/widgets/portrait.h"
#include "maps/warchess/board/advantage_tag.h"
#include "maps/warchess/board/captioned.h"
#include "ui/widgets.h"

namespace kw::maps {
namespace {

using namespace ui::theme;

constexpr float kRefillPerSecond = 0.3f, kNearEnough = 0.01f;

struct Verdict {
    std::string_view word;
    Colour colour;
};
constexpr Verdict kWon{"胜", {1, 0.8f, 0}}, kLost{"负", {1, 0.3f, 0.25f}}, kDrawn{"平", kGrey}, kUnknown{"", kGrey};

const Verdict& VerdictOf(const FightReport& report, int side) {
    if (report.IsDraw()) return kDrawn;
    return report.Won(side) ? kWon : report.Won(1 - side) ? kLost : kUnknown;
}

}  // namespace

ZhanqiFightinfoHpPref::ZhanqiFightinfoHpPref()
    : Widget("ZhanqiFightinfoHpPref"),
      heading_(Add<ui::Row>().Gap(kTight)),
      probg(heading_.Add<core::ProfessionBadge>()),
      manname(heading_.Add<ui::Label>("manname", ui::kCaption).Grow().Excerpt()),
      zhanli(heading_.Add<ui::Label>("zhanli", ui::kSmall).Muted()),
      bar(Add<ui::ProgressBar>("bar")) {
    AsColumn(3);
    bar.Caption().Rename("hp");
    EachFrame([this](float seconds) { StepRefill(seconds); });
}

void ZhanqiFightinfoHpPref::UpdateShow(const ZhanqiMan& man) {
    // The full strength must be set before UpdateHp(), which measures against it.
    fullStrength_ = man.hp;
    probg.UpdateShow(man.pro);
    manname.SetText(man.name);
    zhanli.SetText(man.zhanli);
    UpdateHp({man.hpmaxnow, man.hpnow});
}

// With a full strength of 1000, {800, 500} gives a ceiling of 0.8 and a bar half full. The clamp
// holds the ceiling at 1 if hpmaxnow exceeds the full strength.
void ZhanqiFightinfoHpPref::UpdateHp(FightReport::Strength strength) {
    ceiling_ = std::clamp(Ratio(strength.hpmaxnow, fullStrength_), 0.0f, 1.0f);
    bar.SetCeiling(ceiling_);
    bar.SetProgress(strength.hpnow, fullStrength_);
}

void ZhanqiFightinfoHpPref::StepRefill(float seconds) {
    if (!isreshping) return;
    // The test comes before the step, so the last frame sets the bar exactly to its ceiling. A
    // long frame may overshoot, say from 0.78 to 0.81 under a ceiling of 0.8, and the next one
    // puts it back.
    isreshping = bar.Value() < ceiling_ - kNearEnough;
    bar.SetValue(isreshping ? bar.Value() + kRefillPerSecond * seconds : ceiling_);
    bar.Caption().SetText(fmt::format("{}/{}", Truncate(bar.Value() * fullStrength_), fullStrength_));
}

// side_ has to be initialised first, since Named() reads it for the widgets that follow; side 0
// gives names such as rteam1icon.
FightResultSide::FightResultSide(int side)
    : side_(side),
      heading_(Add<ui::Row>()),
      icon(heading_.Add<core::Portrait>(Named("icon"), 64)),
      shengfu(icon.Add<ui::Label>(Named("shengfu"), ui::kHeading).Centred().Size(36).Skin("skin/round")),
      facts_(heading_.Add<ui::Column>().Gap(2).Grow().Items(ui::Align::Start)),
      advantage_(facts_.Add<AdvantageTag>(Named(""))),
      zhanli(AddCaptioned(facts_, "战力", Named("zhanli"), ui::kSmall)),
      dixingnum(AddCaptioned(facts_, "地形", Named("dixingnum"), ui::kSmall)),
      shiqibar(
          AddCaption(*this, "士气", ui::kSmall).Add<ui::ProgressBar>(Named("shiqibar"), ui::ProgressBar::Hue::Gold)),
      fightinfohpprefs(Add<ui::Group<ZhanqiFightinfoHpPref>>("fightinfohpprefs")) {
    AsColumn(10).Padding(kGap, 10).Skin("skin/plate");
    icon.wjicon.SetMirrored(side == 1);
    shengfu.At(ui::Anchor::BottomRight, 6, 6);
    shiqibar.Grow().Caption().Rename(Named("shiqi"));
    EachFrame([this](float seconds) {
        // Morale sinks by a whole bar per second, so from 1 to 0.7 in 0.3 seconds, and max() holds
        // it at the men's mean.
        if (isdeshiqiing) ShowMorale(std::max(shiqibar.Value() - seconds, MoraleOfMen()));
    });
}

std::string FightResultSide::Named(std::string_view part) const { return fmt::format("rteam{}{}", side_ + 1, part); }

void FightResultSide::UpdateShow(const FightReport& report) {
    const auto men = std::span(report.men).subspan(side_ * kMenInLine, kMenInLine);
    // The men of both sides lie in one array, side 0 first. With three to a side, side 0 has men 0
    // to 2, and its foe is man 3, the other side's leader.
    const ZhanqiMan& foe = report.men[(1 - side_) * kMenInLine];
    icon.UpdateShow(men[0].GetIcon(), men[0].pro);
    advantage_.UpdateShow(men[0].pro, foe.pro);
    zhanli.SetText(men[0].zhanli + men[1].zhanli + men[2].zhanli);
    dixingnum.SetText(fmt::format("{}%", report.cover[side_]));
    fightinfohpprefs.Show(men);
    isdeshiqiing = false;
    // Needs the rows filled in above, because the morale is averaged from their ceilings.
    ShowMorale(MoraleOfMen());

    const Verdict& verdict = VerdictOf(report, side_);
    // Filled in but hidden, so the result is not given away before ShowOutcome().
    shengfu.Hidden().SetText(verdict.word);
    shengfu.SetGradient(kWhite, verdict.colour);
    recovers_ = report.IsDraw() || report.Won(side_);
}

void FightResultSide::ShowFrame(const FightReport::Frame& frame) {
    for (int index = side_ * kMenInLine; auto* row : fightinfohpprefs.Rows()) row->UpdateHp(frame[index++]);
}

void FightResultSide::ShowOutcome() {
    shengfu.Show();
    isdeshiqiing = true;
}

void FightResultSide::Refill() {
    if (!recovers_) return;
    for (auto* row : fightinfohpprefs.Rows()) row->Refill();
}

// Ceilings of 1, 0.5 and 0 give 0.5. The divisor is the fixed line length, so without rows the
// result is 0 and not a division by zero.
float FightResultSide::MoraleOfMen() const {
    float sum = 0;
    for (const auto* row : fightinfohpprefs.Rows()) sum += row->Ceiling();
    return sum / kMenInLine;
}

void FightResultSide::ShowMorale(float share) {
    shiqibar.SetValue(share);
    shiqibar.Caption().SetText(fmt::format("{}/100", Truncate(share * 100)));
}

}  // namespace kw::maps
