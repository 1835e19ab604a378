#pragma once

#include <span>

#include "operator/statistics/kw_user.h"

namespace kw::console {

/// One line of the summary page.
struct Figure {
    /// The name of its label.
    const char* name;
    std::string_view caption;
    /// What one user adds to it.
    int (*count)(const KWUser& user, core::DateTime today);

    /// The figure of the listed device tags, that of the others, and their sum.
    std::string Text(const Users& users, core::DateTime today) const;
};

std::span<const Figure> SummaryFigures();

}  // namespace kw::console
