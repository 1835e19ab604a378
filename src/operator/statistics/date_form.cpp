/*
 * Turns six text fields into a range of days. Both ends are filled in when the form is shown, and
 * Read parses the text afresh at each call, so no parsed date is kept. A MalformedText from either
 * end becomes one tip and an empty result.
 */
#include "operator/statistics/date_form.h"

#include "core/shell/game.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"

namespace kw::console {

DateForm::DateForm(core::Game& game)
    : Form("注册日期"),
      game_(game),
      first_{Line("从").Input("cyear", "年"), Input("cmonth", "月"), Input("cday", "日")},
      last_{Line("到").Input("zyear", "年"), Input("zmonth", "月"), Input("zday", "日")} {
    WhenShown([this] {
        first_.Suggest(core::DateTime::FromDate(2019, 1, 1));
        last_.Suggest(game_.state.DeviceTime());
    });
}

std::optional<DayRange> DateForm::Read() const {
    try {
        return DayRange{first_.Read(), last_.Read()};
    } catch (const MalformedText&) {
        game_.tips.Add("请输入正确的日期");
        return std::nullopt;
    }
}

core::DateTime DateForm::DayInputs::Read() const {
    return core::DateTime::FromDate(ParseInt(year->Text()), ParseInt(month->Text()), ParseInt(day->Text()));
}

// The year alone decides: once it holds text, month and day are left alone too, so a date already
// typed survives showing the form again.
void DateForm::DayInputs::Suggest(core::DateTime date) const {
    if (!year->Text().empty()) return;
    year->SetText(std::to_string(date.Year()));
    month->SetText(std::to_string(date.Month()));
    day->SetText(std::to_string(date.Day()));
}

}  // namespace kw::console
