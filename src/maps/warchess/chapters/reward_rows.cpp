/*
 * Builds the widgets that show war-chess rewards, and fills them from plain texts. A reward text
 * is split into name and count by the cell widget, which also derives the grade that colours both
 * picture and name. Achievement rows and star tiers embed that cell, and the achievement popup
 * lists the rows of one chapter. Constructors only lay out the children; an `UpdateShow` call has
 * to follow before a row shows its data, and it can be repeated on the same row.
 */
#include "maps/warchess/chapters/reward_rows.h"

#include "base/lookup.h"
#include "base/text.h"
#include "core/widgets/grades.h"
#include "maps/warchess/chapters/hero_story.h"
#include "ui/scene.h"
#include "ui/widgets.h"

namespace kw::maps {
namespace {

constexpr int kRewardsPerTier = 3;

struct StarGrade {
    std::string_view stars, grade;
};
// Keyed by text because it is matched against what stands before the '*' in a name: "4*…" gives
// "4" and so SR.
constexpr StarGrade kStarGrades[] = {{"1", "N"}, {"2", "R"}, {"3", "R"}, {"4", "SR"}, {"5", "SR"}, {"6", "SSR"}};

ui::Label& AddStarCount(ui::Node& row) {
    ui::Column& column = row.Add<ui::Column>().Width(30).Gap(0);
    column.Add<ui::Sprite>("star", "icon/star").Size(26);
    return column.Add<ui::Label>("starsnum", ui::kStrong).Accent().Centred().OneLine();
}

}  // namespace

// Names whose prefix is not in the star table fall through to the drill-book grades.
std::string_view ZhanqiYXZBonusPref::GetRareByName(std::string_view name) {
    const StarGrade* starred = FindRow(kStarGrades, &StarGrade::stars, Before(name, '*'));
    return starred ? starred->grade : core::DrillBookGrade(name);
}

ZhanqiYXZBonusPref::ZhanqiYXZBonusPref()
    : Widget("ZhanqiYXZBonusPref"),
      icon_(Add<core::ItemIcon>("icon", 48)),
      nlb(Add<ui::Label>("nlb", ui::kSmall).Centred().OneLine()) {
    AsColumn(2).Width(64);
}

// Returns the cell itself, so that naming and filling can be chained on a freshly appended one.
ZhanqiYXZBonusPref& ZhanqiYXZBonusPref::WithLabels(std::string name, std::string count) {
    nlb.Rename(std::move(name));
    icon_.num.Rename(std::move(count));
    return *this;
}

void ZhanqiYXZBonusPref::UpdateShow(std::string_view name, int count) {
    const std::string_view grade = GetRareByName(name);
    icon_.UpdateShow(name, grade);
    icon_.num.SetText(count == 0 ? "" : std::to_string(count));
    core::ShowGraded(nlb, name, grade);
}

// The count is never turned into a number. Passing 0 first blanks the label, so a reward without
// an 'x' part shows no count, not the one left from an earlier call.
void ZhanqiYXZBonusPref::UpdateShow(std::string_view reward) {
    const Fields fields(reward, 'x');
    UpdateShow(fields.View(0), 0);
    if (fields.Has(1)) icon_.num.SetText(fields.View(1));
}

// Members are initialised in the order of their declaration, so `words_` has to stay declared
// ahead of the two labels that are added to it.
ZhanqiChengjiuPref::ZhanqiChengjiuPref()
    : Widget("ZhanqiChengjiuPref"),
      bonus_(Add<ZhanqiYXZBonusPref>().WithLabels("bonusname", "bonusnum")),
      words_(Add<ui::Column>().Grow().Gap(2)),
      achivename(words_.Add<ui::Label>("achivename", ui::kStrong).Accent().OneLine()),
      achievedesc(words_.Add<ui::Label>("achievedesc", ui::kCaption)),
      dachengtag(
          Add<ui::Label>("dachengtag", "达成", ui::kCaption).Vertical().Centred().Size(24, 46).Skin("skin/seal")) {}

void ZhanqiChengjiuPref::UpdateShow(const std::shared_ptr<core::Achieve>& achieve) {
    achivename.SetText(achieve->name);
    achievedesc.SetText(achieve->desc);
    bonus_.UpdateShow(achieve->bonus);
    dachengtag.SetShown(!achieve->IsHidden());
}

AchievementList::AchievementList(ui::Scene& scene)
    : Widget("zhanqizhangcjinter", "章节成就"),
      zhanqizhangcjgrid(Body().Add<ui::List<ZhanqiChengjiuPref>>("zhanqizhangcjgrid").WhenEmpty("本章没有成就")) {
    zhanqizhangcjgrid.MinHeight(ui::theme::kRowHeight);
    Body().Add<ui::Label>("hint", "点击任意处关闭", ui::kSmall).Muted().Centred();
    // Listens to the whole scene, so a press on the popup itself closes it too.
    scene.pressed.Connect(Life(), [this](ui::Point) { Hide(); });
}

void AchievementList::Open(const ZhanqiYXZZhang& chapter) {
    zhanqizhangcjgrid.Show(chapter.achieves);
    Show();
}

// The children are added as the members initialise, so the declaration order in the header sets
// the order in the row: stars, rewards, then the two buttons. Both buttons run the same action.
ZhanqiYXZPianBunospref::ZhanqiYXZPianBunospref(ui::Action onClaim)
    : Widget("ZhanqiYXZPianBunospref"),
      starsnum(AddStarCount(*this)),
      jls(Add<ui::Group<ZhanqiYXZBonusPref>>("jls").AsRow(0).Grow()),
      lingqubtn(Add<ui::Button>("lingqubtn", "领取", onClaim).Compact().Width(76)),
      lingqu(Add<ui::Button>("lingqu", "已领取", onClaim).Compact().Width(76)) {
    lingqu.Caption().Muted();
}

void ZhanqiYXZPianBunospref::UpdateShow(std::string_view rewards, int starsNeeded, bool reached, bool claimed) {
    starsnum.SetText(starsNeeded);
    const std::vector<std::string> texts = SplitNonEmpty(rewards, '#');
    jls.Clear();
    // The old cells were cleared above, as the row may be refilled. Rewards past the third are
    // dropped: "a#b#c#d" shows a, b and c.
    for (const std::string& text : texts | std::views::take(kRewardsPerTier)) {
        jls.Append().WithLabels("jlnames", "jlnums").UpdateShow(text);
    }
    // A tier not yet reached keeps its claim button, only in the plain style; claiming swaps that
    // button for the other one.
    lingqubtn.SetStyle(reached ? ui::Button::Style::Reward : ui::Button::Style::Plain);
    lingqubtn.SetShown(!claimed);
    lingqu.SetShown(claimed);
}

}  // namespace kw::maps
