/*
 * Splits a dialogue into raw lines and choices once; ReadLine and ReadChoice then parse them on
 * demand.
 */
#include "core/records/kw_dia_and_choose.h"

#include "base/fields.h"

namespace kw::core {

KWDiaAndChoose::KWDiaAndChoose(std::string_view text) {
    const Fields fields(text, ',');
    id = fields.Int(0);
    name = fields.Text(1);
    const Fields body = fields.Cut(2, '=');
    dias = Split(body.View(0), '#');
    chooses = {body.begin() + 1, body.end()};
}

KWDiaAndChoose::Line KWDiaAndChoose::ReadLine(std::string_view line) const {
    const Fields parts(line, ':');
    // "A:hi" gives the speaker A, ":hi" an empty speaker, and "hi" the dialogue's own speaker.
    return parts.Has(1) ? Line{parts.Text(0), parts.Text(1)} : Line{name, parts.Text(0)};
}

KWDiaAndChoose::Choice KWDiaAndChoose::ReadChoice(std::string_view choice) {
    const Fields parts(choice, '+');
    Choice read{parts.Text(0), parts.Text(1)};
    // An empty third part, as in "ok+1+", also keeps -1.
    if (parts.Has(2) && !parts.View(2).empty()) read.nextDialogue = parts.Int(2);
    return read;
}

}  // namespace kw::core
