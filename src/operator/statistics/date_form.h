#pragma once

#include <optional>

#include "operator/common/form.h"
#include "operator/statistics/kw_user.h"

namespace kw::core {
struct Game;
}

namespace kw::console {

/// The first and the last day of registration. They start out wide enough for every user.
class DateForm : public Form {
public:
    explicit DateForm(core::Game& game);

    /// None, with a tip, when either is not a date.
    std::optional<DayRange> Read() const;

private:
    struct DayInputs {
        ui::InputField *year, *month, *day;

        core::DateTime Read() const;
        void Suggest(core::DateTime date) const;
    };

    core::Game& game_;
    DayInputs first_, last_;
};

}  // namespace kw::console
