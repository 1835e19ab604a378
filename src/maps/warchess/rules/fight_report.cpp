/*
 * Unpacks the text of a finished fight into its men, the frames of their strength, the outcome and
 * the cover, and sums up losses.
 */
#include "maps/warchess/rules/fight_report.h"

#include "base/fields.h"

namespace kw::maps {

FightReport::FightReport(std::string_view info) {
    const Fields fields(info, '*');
    const Fields units = fields.Cut(0, ',');
    for (int index = 0; index < kMen; ++index) men.emplace_back(units.View(index));
    for (const std::string& text : SplitNonEmpty(fields.View(1), '=')) {
        const Fields pairs(text, '_');
        for (int index = 0; Strength & man : frames.emplace_back()) {
            // Each pair is "maximum current": "100 80" gives 100 and 80.
            pairs.Cut(index++, ' ').ReadFrom(0, man.hpmaxnow, man.hpnow);
        }
    }
    outcome = fields.Text(2);
    fields.Cut(3, ',').ReadFrom(0, cover[0], cover[1]);
}

int FightReport::Losses(int side) const {
    if (frames.empty()) return 0;
    int lost = 0;
    for (int index = side * kMenInLine; index < (side + 1) * kMenInLine; ++index) {
        // Clamped per man, so one man's gain never offsets another's loss.
        lost += std::max(men[index].hpnow - frames.back()[index].hpnow, 0);
    }
    return lost;
}

}  // namespace kw::maps
