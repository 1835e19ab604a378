/*
 * Turns a reply's text into a pop-up ranking of members. Open has the records ranked by the kind's
 * key field, gives each one a row with its place and name, and passes row and record to the kind's
 * fill function, which adds the figures.
 */
#include "social/alliance/activities/contribution_list.h"

#include "base/lookup.h"
#include "social/alliance/scenery.h"

namespace kw::social {

ContributionRow::ContributionRow(std::string className, std::string nameLabel, int place, std::string_view member)
    : ListRow(std::move(className)) {
    MinHeight(64).Add<RankMedal>().UpdateShow(place);
    ui::Column& texts = Add<ui::Column>().Grow().Gap(2);
    texts.Add<ui::Label>(std::move(nameLabel), member).Bold().OneLine();
    details_ = &texts.Add<ui::Row>();
}

void ContributionRow::AddDetail(std::string name, std::string_view caption, std::string_view text) {
    ui::Row& detail = details_->Add<ui::Row>().Gap(2);
    if (!caption.empty()) detail.Add<ui::Label>("caption", caption, ui::kSmall).Muted();
    detail.Add<ui::Label>(std::move(name), text, ui::kSmall).OneLine();
}

void ContributionRow::AddScore(std::string name, std::string_view caption, std::string_view text) {
    if (caption.empty()) {
        Add<ui::Label>(std::move(name), text).Accent().Bold().OneLine();
    } else {
        AddFigureCell(*this, std::move(name), caption).SetText(text);
    }
}

// The panel is built from the parameter before that is moved into kind_, so rows_ has to read
// kind_ and not the emptied parameter. This rests on the order in which the members are declared.
ContributionList::ContributionList(ui::Node& page, Kind kind)
    : panel(AddListPopup(page, kind.panel, kind.title, kind.close)),
      kind_(std::move(kind)),
      rows_(panel.Body().Add<ui::List<ContributionRow>>(kind_.grid)) {}

void ContributionList::Open(std::string_view text) {
    const std::vector<RankedFields> lines = RankByField(text, kind_.separator, kind_.keyField);
    rows_.Clear();
    // Places simply count the ranked records from 1, so members with equal figures still get
    // different places.
    for (int place = 1; const RankedFields& line : lines) {
        kind_.fill(rows_.Append(kind_.rowClass, kind_.nameLabel, place++, ElementOr(line, 1)), line);
    }
    panel.Show();
}

}  // namespace kw::social
