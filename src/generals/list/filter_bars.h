#pragma once

#include "generals/list/list_rules.h"
#include "ui/fwd.h"
#include "ui/widget.h"

namespace kw::generals {

/// A profession's character, and how the names of its buttons spell it.
struct Profession {
    std::string_view name, spelt;
};
inline constexpr Profession kProfessions[] = {
    {"剑", "Jian"}, {"枪", "Qiang"}, {"骑", "Qi"}, {"弓", "Gong"}, {"策", "Ce"}};
inline constexpr std::string_view kRarities[] = {"SSR", "SR", "R", "N"};

/// The rarity's letters, tagged with its colour.
std::string RarityCaption(std::string_view rarity);

/// A row of profession chips over a row of rarity chips. Choosing a rarity drops the profession.
class FilterBars : public ui::Widget<FilterBars> {
public:
    /// The chips are named "UpdateJian", "UpdateSSR"… with the suffix.
    explicit FilterBars(ui::Action onChange, std::string_view nameSuffix = "");

    const GeneralFilter& Filter() const { return filter_; }
    /// Calls no action.
    void Reset();

private:
    ui::Tabs& proType;
    ui::Tabs& urType;
    GeneralFilter filter_;
};

}  // namespace kw::generals
