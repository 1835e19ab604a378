/*
 * Holds back the texts that float over one figure and lets them go one by one. Tick releases skill
 * names and effects by itself. Troop tips wait for PlayTroopTip, which also returns the tip so
 * that its caller can act on the number. The effects and the troop tips share one timer, so a
 * number that has just appeared delays the next effect.
 */
#include "battle/playback/field/figure_tips.h"

#include "base/numbers.h"
#include "battle/playback/field/skilltip_pref.h"
#include "core/widgets/zhandou_hp_tip_pref.h"

namespace kw::battle {
namespace {

/// At speed 1.
constexpr float kEffectInterval = 0.1f;
constexpr ui::Point kStagger{5, 25};
/// Effects rise before the figure, clear of its numbers.
constexpr float kEffectsAside = 58;
constexpr int kStaggerSteps = 4;
/// Keeps a skill's name within the screen.
constexpr float kSkillTipMargin = 66;
/// By the kind of the troop tip.
constexpr std::string_view kColourCodes[] = {"w", "c", "", "g"};

}  // namespace

FigureTips::FigureTips(ui::Node& layer, const float& speed, ui::Point chest, float headY)
    : layer_(layer), speed_(speed), chest_(chest), headY_(headY) {}

void FigureTips::SkillTipAnim(std::string_view text) {
    if (!text.empty()) skilltiplist.emplace_back(text);
}

void FigureTips::XiaoguoTipAnim(std::string_view text, std::string_view code) {
    if (!text.empty()) xiaoguotiplist.push_back({std::string(text), std::string(code)});
}

void FigureTips::HpTipAnim(std::string_view amount, TroopTip::Kind kind, bool shielded) {
    if (const auto number = TryParseInt(amount)) hptiplist.push_back({kind, *number, shielded});
}

void FigureTips::Tick(float seconds) {
    // The reference turns empty when the tip is gone, so a second name waits for the first. A
    // chest at x 52 gets its name at 66.
    if (!skillTip_ && !skilltiplist.empty()) {
        const float x = std::clamp(chest_.x, kSkillTipMargin, ui::kScreen.width - kSkillTipMargin);
        SkilltipPref& tip = layer_.Add<SkilltipPref>(speed_).PlaceAt({x, headY_});
        tip.PlayAnim(skilltiplist.front());
        skilltiplist.pop_front();
        skillTip_ = &tip;
    }
    if (xiaoguotiplist.empty()) return;
    // Counts only while an effect waits, and in playback time: at speed 2 the interval lasts 0.05
    // seconds.
    hptipTimer += seconds * speed_;
    if (hptipTimer < kEffectInterval) return;
    hptipTimer = 0;
    // Effects that wait start lower, so that they rise as a column.
    const float below = kStagger.y * static_cast<float>(std::min<int>(xiaoguotiplist.size(), kStaggerSteps));
    // The sign points to the middle of the screen: a figure on the left has its effects 58 to the
    // right, one on the right 58 to the left.
    const ui::Point aside{std::copysign(kEffectsAside, ui::kScreen.Centre().x - chest_.x), below};
    Float(xiaoguotiplist.front().text, xiaoguotiplist.front().code, chest_ + aside, true);
    xiaoguotiplist.pop_front();
}

std::optional<TroopTip> FigureTips::PlayTroopTip() {
    if (hptiplist.empty()) return std::nullopt;
    const TroopTip tip = hptiplist.front();
    hptiplist.pop_front();
    hptipTimer = 0;

    std::erase_if(showhptiplist, [](const ui::Ref<>& shown) { return !shown; });
    // With two numbers still on screen the third is shifted by (10, 50), less the 25 taken off
    // below. After four steps the stagger starts over.
    const ui::Point from = chest_ + kStagger * static_cast<float>(showhptiplist.size() % kStaggerSteps);
    // The table follows the order of TroopTip::Kind, so a new kind needs an entry at the same
    // index.
    const std::string_view code = kColourCodes[static_cast<int>(tip.kind)];
    showhptiplist.emplace_back(&Float(std::to_string(tip.amount), code, from - ui::Point{0, kStagger.y}, false));
    return tip;
}

ui::Node& FigureTips::Float(std::string_view text, std::string_view code, ui::Point from, bool rises) {
    auto& tip = layer_.Add<core::ZhandouHpTipPref>(speed_).PlaceAt(from);
    tip.PlayAnim(text, code, rises);
    return tip;
}

}  // namespace kw::battle
