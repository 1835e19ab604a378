#include "core/widgets/zhandou_hp_tip_pref.h"

#include "base/lookup.h"
#include "core/widgets/grades.h"

namespace kw::core {
namespace {

struct Code {
    std::string_view code;
    Colour colour;
    /// A grade whose gradient is used in place of the colour.
    std::string_view grade = {};
};

constexpr Code kCodes[] = {{"w", {1, 1, 1}}, {"r", {1, 0, 0}}, {"b", {0.1f, 0.7f, 1}}, {"c", {1, 0.6f, 0}},
                           {"y", {1, 1, 0}}, {"g", {}, "G"},   {"z", {}, "SR"}};

constexpr ui::Font kNumberFont{24, true}, kCriticalFont{30, true}, kEffectFont{16, true};
constexpr int kGrowingFrames = 15, kShrinkingFrames = 5;
constexpr float kGrowthPerFrame = 0.05f;
constexpr float kNumberRise = 0.4f, kEffectRise = 0.16f;

}  // namespace

ZhandouHpTipPref::ZhandouHpTipPref(const float& speed) : Widget("ZhandouHpTipPref") {
    Outlined().OneLine().Accent().OwnPanel();
    EachFrame([this, &speed](float seconds) { Step(seconds * speed); });
}

void ZhandouHpTipPref::PlayAnim(std::string_view text, std::string_view code, bool rises) {
    if (text.empty()) return Destroy();
    const bool number = text.front() >= '0' && text.front() <= '9', critical = code == "c";
    riseSpeed_ = !rises ? 0 : number ? kNumberRise : kEffectRise;
    SetFont(critical ? kCriticalFont : number ? kNumberFont : kEffectFont);
    SetText(std::string(text) + (critical ? "!" : ""));
    if (const Code* known = FindRow(kCodes, &Code::code, code)) {
        SetColour(known->colour);
        ChangeColor(*this, known->grade);
    }
    Step(0);
}

void ZhandouHpTipPref::Step(float battleSeconds) {
    if (ctimer < kGrowingFrames + kShrinkingFrames) {
        ++ctimer;
        // It ends at its own size.
        const int beyond = kShrinkingFrames - std::abs(ctimer - kGrowingFrames);
        return SetScale(1 + kGrowthPerFrame * static_cast<float>(beyond));
    }
    SetOffset(Offset() - ui::Point{0, riseSpeed_ * battleSeconds * ui::kPixelsPerUnit});
    life_ -= battleSeconds;
    // It is clear at first, and soon faint enough not to be taken for a part of the next blow.
    SetOpacity(std::min(2 * life_ * life_ * life_, 1.0f));
    if (life_ <= 0) Destroy();
}

}  // namespace kw::core
