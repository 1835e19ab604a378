#pragma once

#include "generals/list/list_rules.h"
#include "ui/fwd.h"
#include "ui/widget.h"

namespace kw::generals {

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
