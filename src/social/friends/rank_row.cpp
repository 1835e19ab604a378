/*
 * Lays out one line of a ranking, with the medal and rank first, then portrait, name and score,
 * and refills it from a record.
 */
#include "social/friends/rank_row.h"

#include "base/lookup.h"
#include "core/records/paihang.h"
#include "core/widgets/portrait.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

constexpr const char* kMedals[] = {"skin/round-red", "skin/round-jade", "skin/round"};

}  // namespace

RankRow::RankRow(std::string name, const Names& names)
    : ListRow(std::move(name)),
      medal_(Add<ui::Stack>().Size(40)),
      rank(medal_.Add<ui::Label>(names.rank, ui::kStrong).Accent().Centred().OneLine()),
      portrait_(Add<core::Portrait>("portrait", ui::theme::kTapSize)),
      lines_(Add<ui::Column>().Grow().Gap(0)),
      pname(lines_.Add<ui::Label>(names.name).Excerpt()),
      point(Add<ui::Label>(names.point, ui::kStrong).Accent()),
      detail(lines_.Add<ui::Label>(names.detail, ui::kCaption).Excerpt().Hidden()) {
    MinHeight(58).Padding(10, 4);
}

// The caller words the name and the rank; the entry itself still picks the medal, portrait and
// score.
void RankRow::ShowEntry(const core::Paihang& entry, std::string_view caption, std::string_view rankText) {
    // Rank 1 takes index 0, the red medal; rank 4 gives index 3, past the end, and so no skin.
    medal_.SetSkin(ElementOr(kMedals, entry.rank - 1, ""));
    rank.SetText(rankText);
    portrait_.UpdateShow(entry.name);
    pname.SetText(caption);
    point.SetText(entry.power);
}

}  // namespace kw::social
