#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kw::core {
class KWManager;
struct EffectCatalogue;
struct KachiInfo;
struct Wujiang;
}  // namespace kw::core

namespace kw::generals {

// The keys of the pools. A limited pool's key is its name, and so is a faction's.
inline constexpr std::string_view kSealPool = "normal", kTallyPool = "兵符招募", kSoulPool = "fanhun";
inline constexpr std::string_view kNewcomerWishPool = "新人许愿", kAdvancedWishPool = "进阶许愿", kWishPage = "xuyuan";
// The captions of the permanent tabs, where they differ from the keys.
inline constexpr std::string_view kSealTab = "将印招募", kSoulTab = "将印返魂", kFactionTab = "阵营招募";

inline constexpr std::string_view kWishCandidates = "诸葛亮,徐庶,赵云,庞统,孙策,孙坚,王越,童渊";

/// What a pool's poster and its sheet of rules show.
struct PoolTexts {
    std::string title, description = {}, rules = {}, dates = {};
    std::string_view sky = "dusk";
    /// Up to three generals, the foremost first. With none the poster shows souls.
    std::vector<std::string> cast = {};
    std::string_view currency = "将印";
    bool hasPity = true;
};

PoolTexts SealPoolTexts();
PoolTexts TallyPoolTexts();
/// The seal page states other odds than the tab page.
PoolTexts SoulPoolTexts(bool onSealPage);
PoolTexts LimitedPoolTexts(const core::KachiInfo& pool, const core::KWManager& state);

/// The draws since the last SSR, of a faction's pool or of all others: "37/90".
std::string PityText(const core::KWManager& state, std::string_view faction = "");
/// The gems that make up for the seals that a draw of that many lacks.
int MissingSealsPrice(int draws, int seals);
/// The candidate after `wish`, passing over the other wish. A wish that is not among them stays.
std::string NextWish(std::string_view candidates, const std::string& wish, std::string_view otherWish);

/// What the card of a drawn general or reward reads.
struct CardFace {
    std::string name, rarity;
    bool isReward = false;
    /// What a general comes as when he comes as fragments.
    std::string fragments = {};
};

CardFace FaceOf(const core::Wujiang& drawn, const core::EffectCatalogue& effects);

}  // namespace kw::generals
