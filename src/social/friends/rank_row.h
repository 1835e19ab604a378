#pragma once

#include "ui/fwd.h"
#include "ui/widgets/list.h"

namespace kw::core {
class Portrait;
struct Paihang;
}  // namespace kw::core

namespace kw::social {

/// A line of a ranking: the rank, on a medal for the first three, then the player and his score.
class RankRow : public ui::ListRow {
public:
    /// The names of the labels differ between a list's rows and the player's own row beneath it.
    struct Names {
        const char* rank = "rank";
        const char* name = "pname";
        const char* point = "point";
        const char* detail = "duanweil";
    };

    RankRow(std::string name, const Names& names);

    void ShowEntry(const core::Paihang& entry, std::string_view caption, std::string_view rankText);

private:
    ui::Stack& medal_;
    ui::Label& rank;
    core::Portrait& portrait_;
    ui::Column& lines_;
    ui::Label& pname;
    ui::Label& point;

public:
    /// A line under the name; hidden until its owner shows it.
    ui::Label& detail;
};

}  // namespace kw::social
