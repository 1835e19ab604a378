#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/records/wujiang.h"

namespace kw::social {

/// An attribute on which arena points can be spent.
struct TunedAttribute {
    /// How the bonus is counted: in percent of the base over a fixed part, as it stands, or as a percentage.
    enum class Kind { OfBase, Flat, Percentage };

    const char* row;
    std::string_view name;
    int core::Wujiang::*base;
    int core::Wujiang::*points;
    int limit, perPoint;
    Kind kind;
    int fixedPart = 0;
};

inline constexpr int kTunedAttributeCount = 8;
/// In the order of the command's argument.
extern const std::array<TunedAttribute, kTunedAttributeCount> kTunedAttributes;

/// The points and soul sets that the player is giving a general for the arena. Attributes go by their place above.
class Tuning {
public:
    Tuning() = default;
    explicit Tuning(const core::Wujiang& general);

    int Points(int attribute) const { return points_[attribute]; }
    int PointsLeft() const;
    /// Spends as many as are left and as the attribute takes, up to `most`.
    void Spend(int attribute, int most);
    void Refund(int attribute, int most);
    bool IsAtLimit(int attribute) const;

    /// Set names, separated by spaces.
    const std::string& Sets() const { return sets_; }
    int SetPointsLeft() const;
    /// Does nothing when the set costs more than is left.
    void PvpJhChoose(std::string_view jhtype);
    void PvpJhChooseClear() { sets_.clear(); }

    /// The base and the bonus that the points and sets give: "1000+1956", "10+30%".
    std::string ValueText(int attribute) const;
    /// The argument of "pvpjhtzsure".
    std::string Argument() const;

private:
    int GetShuxingPointNum(int attribute) const;

    std::string generalId_;
    std::array<int, kTunedAttributeCount> bases_{}, points_{};
    std::string sets_;
};

/// The set points that a soul set costs.
int GetJhNeedP(std::string_view jhtype);

}  // namespace kw::social
