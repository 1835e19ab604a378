#pragma once

#include <functional>
#include <string>

#include "social/alliance/activities/activity_rules.h"
#include "ui/fwd.h"
#include "ui/widgets/list.h"

namespace kw::core {
struct Game;
}

namespace kw::social {

/// One member in a ranking of contributions: his place, his name, and figures of the list's choosing.
class ContributionRow : public ui::ListRow {
public:
    ContributionRow(std::string className, std::string nameLabel, int place, std::string_view member);

    /// A figure under the name. Without a caption the text speaks for itself.
    void AddDetail(std::string name, std::string_view caption, std::string_view text);
    /// The figure at the right, by which the list is ordered.
    void AddScore(std::string name, std::string_view caption, std::string_view text);

private:
    ui::Row* details_;
};

/// A pop-up that ranks the members by what they have done in an activity. A reply fills and opens it.
class ContributionList {
public:
    struct Kind {
        const char *title, *panel, *close, *grid, *rowClass;
        /// Adds a record's figures to its row.
        std::function<void(ContributionRow&, const RankedFields&)> fill;
        int keyField = 2;
        char separator = '_';
        const char* nameLabel = "lvandname";
    };

    ContributionList(ui::Node& page, Kind kind);

    void Open(std::string_view text);

    ui::Popup& panel;

private:
    const Kind kind_;
    ui::List<ContributionRow>& rows_;
};

}  // namespace kw::social
