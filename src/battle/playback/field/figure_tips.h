#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ui/node.h"

namespace kw::battle {

/// A number that floats over a figure, and what it does to the troops.
struct TroopTip {
    enum class Kind { Damage, Critical, Drain, Heal };

    Kind kind = Kind::Damage;
    int amount = 0;
    /// A shield took it, so no troops are lost.
    bool shielded = false;
};

/// The three queues of tips over one figure: skill names, effects and troops.
class FigureTips {
public:
    /// The tips appear in `layer`, around the figure's chest and above its head.
    FigureTips(ui::Node& layer, const float& speed, ui::Point chest, float headY);

    /// An empty text is skipped, and so is an amount that is no number.
    void SkillTipAnim(std::string_view text);
    void XiaoguoTipAnim(std::string_view text, std::string_view code);
    void HpTipAnim(std::string_view amount, TroopTip::Kind kind, bool shielded = false);

    /// Starts the skill and effect tips that are due.
    void Tick(float seconds);
    /// Shows the next troop tip and gives it.
    std::optional<TroopTip> PlayTroopTip();

    bool HasQueued() const { return !hptiplist.empty() || !xiaoguotiplist.empty() || !skilltiplist.empty(); }
    bool NamesSkill() const { return skillTip_ || !skilltiplist.empty(); }

private:
    struct EffectTip {
        std::string text, code;
    };

    ui::Node& Float(std::string_view text, std::string_view code, ui::Point from, bool rises);

    ui::Node& layer_;
    const float& speed_;
    ui::Point chest_;
    float headY_;
    std::deque<std::string> skilltiplist;
    std::deque<EffectTip> xiaoguotiplist;
    std::deque<TroopTip> hptiplist;
    /// The damage tips that are still on the screen.
    std::vector<ui::Ref<>> showhptiplist;
    ui::Ref<> skillTip_;
    float hptipTimer = 1;
};

}  // namespace kw::battle
