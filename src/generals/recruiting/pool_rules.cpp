/*
 * Supplies the words and small calculations behind the recruiting screens, without touching a
 * widget. Each pool's builder fills a PoolTexts, and a field left unset keeps its default there,
 * which is how a pool opts out of dates, a cast or another currency. The other functions turn
 * player state or a drawn record into display text, a price or the next wish. They hold no state,
 * so they can be called in any order.
 */
#include "generals/recruiting/pool_rules.h"

#include "base/lookup.h"
#include "base/text.h"
#include "core/records/kachi_info.h"
#include "core/records/soul_tables.h"
#include "core/state/kw_manager.h"

namespace kw::generals {
namespace {

constexpr const char* kSealRules =
    "SSR卡出现概率为2%\nSR卡出现概率为10%\nR卡出现概率为88%\n十连至少出一张SR卡，若有89抽未出SSR，则第90抽必定为SSR";
constexpr const char* kTallyRules =
    "将获得稀有度为N的将领，无法觉醒，但可以升级和升星，可作为其它将领升星和升级的材料。\n"
    "（满级后在培养界面吃掉n个同星级的将则可以升星，所有将都遵从这个规则。\n"
    "例子：1个2星将满级后在培养界面吃掉2个2星将则升为3星，3星将满级吃3个3星将则升为4星，依此类推。";
// The odds in each of these two soul texts add up to 100, so a change to one share must be
// balanced in another.
constexpr const char* kSoulRules =
    "特效出现几率为5%\n金魂x50出现几率为20%\n残魂x50出现几率为30%\n残魂x5出现几率为44.83%\n王魂x50出现几率为0.17%";
constexpr const char* kSealPageSoulRules =
    "原魂x50出现几率为2%\n金魂x50出现几率为8%\n残魂x50出现几率为30%\n残魂x5出现几率为59.5%\n王魂x50出现几率为0.5%";

constexpr int kGemsPerSeal = 88;

std::string DayText(core::DateTime day) { return fmt::format("{}年{}月{}日", day.Year(), day.Month(), day.Day()); }

/// The generals whom a pool's words name, as far as the client knows them.
std::vector<std::string> CastOf(const core::KachiInfo& pool, const core::KWManager& state) {
    // The wish candidates are searched first and so lead the cast, which matters because a poster
    // has room for three. A general already in the cast is skipped, since the player may own him
    // more than once.
    std::vector<std::string> known = Split(kWishCandidates, ','), cast;
    for (const auto& general : state.wujiangs) known.push_back(general->name);
    for (const std::string& name : known) {
        if (Contains(pool.name + pool.tip, name) && !IsIn(name, cast)) cast.push_back(name);
    }
    if (!cast.empty()) return cast;
    if (pool.name == kNewcomerWishPool) return {"诸葛亮", "赵云"};
    if (pool.name == kAdvancedWishPool) return {"孙策", "庞统"};
    return SealPoolTexts().cast;
}

// An R general of 3 stars gives 5 * 3 - 5 = 10 fragments, an SR of 3 stars 30, an SSR of 4 stars
// 100. An unlisted rarity gives an empty text.
std::string FragmentText(const core::Wujiang& general) {
    struct Yield {
        std::string_view rarity;
        int perStar, less;
    };
    constexpr Yield kYields[] = {{"R", 5, 5}, {"SR", 10, 0}, {"SSR", 25, 0}};

    if (general.pro == "技") return IsOneOf(general.ur, "R", "SR") ? "技能点x1" : "";
    const Yield* yield = FindRow(kYields, &Yield::rarity, general.ur);
    return yield ? fmt::format("碎片x{}", yield->perStar * general.star - yield->less) : "";
}

}  // namespace

PoolTexts SealPoolTexts() {
    return {.title = std::string(kSealTab),
            .description = "此卡池第一次十连将必定获得SSR将领",
            .rules = kSealRules,
            .cast = {"关羽", "诸葛亮", "貂蝉"}};
}

PoolTexts TallyPoolTexts() {
    return {.title = std::string(kTallyPool),
            .rules = kTallyRules,
            .sky = "day",
            .cast = {"精英校尉", "校尉", "黄巾兵"},
            .currency = "兵符",
            .hasPity = false};
}

// The cast stays empty on purpose: that makes the poster draw souls.
PoolTexts SoulPoolTexts(bool onSealPage) {
    return {.title = std::string(kSoulTab),
            .description = "使用将印的力量获取将魂",
            .rules = onSealPage ? kSealPageSoulRules : kSoulRules,
            .sky = "night",
            .hasPity = false};
}

PoolTexts LimitedPoolTexts(const core::KachiInfo& pool, const core::KWManager& state) {
    return {.title = pool.name,
            .description = pool.tip,
            .rules = kSealRules,
            .dates = fmt::format("卡池开启日期:{}-{}", DayText(pool.starttime), DayText(pool.endtime)),
            .sky = "dawn",
            .cast = CastOf(pool, state)};
}

std::string PityText(const core::KWManager& state, std::string_view faction) {
    return fmt::format("{}/90", state.GetDaojuNumByName(fmt::format("{}将印招募累计", faction)));
}

// A single draw costs 88 whatever `seals` says. Ten draws with 7 seals cost 88 * 3 = 264. Nothing
// clamps the result, so `seals` must not exceed ten there.
int MissingSealsPrice(int draws, int seals) { return kGemsPerSeal * (draws == 1 ? 1 : draws - seals); }

std::string NextWish(std::string_view candidates, const std::string& wish, std::string_view otherWish) {
    std::vector<std::string> names = SplitNonEmpty(candidates, ',');
    std::erase(names, otherWish);
    if (wish.empty()) return ElementOr(names, 0);
    const auto found = std::ranges::find(names, wish);
    // With "诸葛亮,徐庶,赵云" and 徐庶 as the other wish, 诸葛亮 leads to 赵云, and 赵云 wraps round to 诸葛亮.
    // front() is reached only after a match, so the list is not empty there.
    return found == names.end() ? wish : ElementOr(names, found - names.begin() + 1, names.front());
}

// Effects are tested first, by the name without its "x50" ending. Souls come next, and whatever
// remains is taken for a general.
CardFace FaceOf(const core::Wujiang& drawn, const core::EffectCatalogue& effects) {
    const std::string effect(Before(drawn.name, 'x'));
    if (effects.isTexiao(effect)) return {effect, core::IsTexiao1(effect) ? "SSR" : "SP", true};
    if (drawn.name == "残魂x50") return {drawn.name, "SR", true};
    if (IsOneOf(drawn.name, "金魂x50", "王魂x50", "原魂x50", "残魂x5")) return {drawn.name, drawn.ur, true};
    return {drawn.name, drawn.ur, false, FragmentText(drawn)};
}

}  // namespace kw::generals
