/*
 * Draws one row of a ranking, with the board deciding which parts are visible and how they read.
 * The constructor fixes what depends on the board alone, and UpdateShow fills in the record.
 * ShowOwner is shared with the panel, so the player's own line names its owner in the same way.
 */
#include "city/rankings/paihangbangpref.h"

#include <fmt/format.h>

#include "base/lookup.h"
#include "core/widgets/grades.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::city {
namespace {

// Indexed by rank. Ranks start at 1, so the first entry is a blank, and a rank past the third
// finds no medal here.
constexpr std::string_view kMedals[] = {"", "skin/round-red", "skin/round-jade", "skin/round"};

ui::Label& AddClearTime(ui::Row& row) {
    row.Add<ui::Label>("caption", "用时", ui::kSmall).Muted();
    return row.Add<ui::Label>("timel", ui::kSmall).Muted();
}

}  // namespace

// Keeps a reference to the board, which must outlive the row; the entries of Boards() do. The
// members add their widgets as they are initialised, so their order of declaration is also the
// order in the row.
Paihangbangpref::Paihangbangpref(const Board& board)
    : ListRow("Paihangbangpref"),
      board_(board),
      medal_(Add<ui::Stack>("medal").Size(36)),
      rank(medal_.Add<ui::Label>("rank", ui::kStrong).Accent().Outlined().OneLine()),
      face_(Add<ui::Sprite>("face").Size(42)),
      texts_(Add<ui::Column>().Grow().Gap(0)),
      pname(texts_.Add<ui::Label>("pname").OneLine()),
      time(texts_.Add<ui::Row>("time").Gap(ui::theme::kTight)),
      timel(AddClearTime(time)),
      tip1(Add<ui::Label>("tip1", board.caption, ui::kSmall).Muted()),
      star(Add<ui::Sprite>("star", "icon/star").Size(18)),
      tip2(Add<ui::Label>("tip2", ui::kStrong).Accent().OneLine()) {
    MinHeight(58).Padding(10, 6);
    star.SetShown(board.caption == "评价");
    // Reads the state set just above, so it has to come second: either the star or the caption is
    // shown.
    tip1.SetShown(!star.IsSwitchedOn());
    time.SetShown(board.tie == Tie::LowerTime);
}

void Paihangbangpref::UpdateShow(std::shared_ptr<core::Paihang> row) {
    ph = std::move(row);
    rank.SetText(ph->rank);
    medal_.SetSkin(std::string(ElementOr(kMedals, ph->rank)));
    // On a board of generals duanwei holds the general's name, so it picks the portrait. Boards
    // with Tie::LowerDetail use the same field as a number.
    face_.SetPicture(board_.owner == Owner::Alliance
                         ? ui::picture::Skill(ph->name)
                         : ui::picture::Portrait(board_.owner == Owner::General ? ph->duanwei : ph->name));
    ShowOwner(pname, *ph, board_, fmt::format(" Lv.{}", ph->lv));
    tip2.SetText(board_.rowScore(ph->power));
    timel.SetText(ph->time == "0" ? "1000" : ph->time);
}

// The suffix is used for players only, and for an alliance lv is the tier that gives the colour. A
// new Owner needs its own case, or the label stays unchanged.
void ShowOwner(ui::Label& label, const core::Paihang& row, const Board& board, std::string_view playerSuffix) {
    switch (board.owner) {
        case Owner::Player: return core::ShowGraded(label, fmt::format("{}{}", row.name, playerSuffix), "");
        case Owner::General: return core::ShowGraded(label, fmt::format("{} 的 {}", row.name, row.duanwei), "");
        case Owner::Alliance: return core::ShowGraded(label, row.name, TierGrade(row.lv));
    }
}

}  // namespace kw::city
