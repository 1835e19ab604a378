/*
 * Parses a soul and answers for its rank, effect and attributes. Attributes go by number, 0 for
 * the main one and 1 to 5 for the others, and Attribute turns a number into a name with its
 * values. The text getters, the sorting value and the stat totals build on that, while the table
 * of attribute kinds tells which stat a name feeds and whether it is a percentage.
 */
#include "core/records/jianghun.h"

#include <span>
#include <tuple>

#include "base/fields.h"
#include "base/lookup.h"
#include "base/text.h"
#include "core/records/grade_words.h"
#include "core/records/soul_tables.h"
#include "core/records/wujiang.h"

namespace kw::core {
namespace {

/// Souls come in the ranks from "兵" to "王", numbered from 0.
constexpr std::span<const GradeWord> kRanks(kGradeWords, 5);

constexpr std::array<std::string_view, 6> kSlotWords{"一", "二", "三", "四", "五", "六"};

/// The fifth sub-attribute is neither refined nor counted in totals.
constexpr int kLastCounted = 4;

const GradeWord* RankOf(std::string_view word) { return FindRow(kRanks, &GradeWord::word, word); }

const SoulAttributeKind* FindKind(std::string_view name) {
    return FindRow(kSoulAttributeKinds, &SoulAttributeKind::name, name);
}

// The distance of a single character from '0': "3" gives 3, and "m" gives 61, which Attribute
// answers with the main attribute just as it does 0.
int AttributeNumber(std::string_view num) { return num.size() == 1 ? num[0] - '0' : 0; }

// The member pointer picks growth or boost, so both getters share one range check. "5" fails it
// too and gives the main attribute's value.
std::string RefinedText(const Jianghun& soul, std::string_view num, int SoulAttribute::*part) {
    const int number = AttributeNumber(num);
    if (number < 1 || number > kLastCounted) return soul.GetPro("m");
    const SoulAttribute attribute = soul.Attribute(number);
    return AttributeText(attribute.name, attribute.*part);
}

// Sums the main attribute and the first four others that feed the stat. A share is divided and
// truncated by itself: with divisor 100 and base 50, two shares of 3 add 1 each, not 3 together.
int Total(const Jianghun& soul, std::string_view stat, const Wujiang& general, int shareDivisor) {
    // Any stat besides "str" and "def" takes hp as its base, which matters only for share
    // attributes.
    const int base = stat == "str" ? general.str : stat == "def" ? general.def : general.hp;
    int total = 0;
    for (int number = 0; number <= kLastCounted; ++number) {
        const SoulAttribute attribute = soul.Attribute(number);
        const SoulAttributeKind* kind = FindKind(attribute.name);
        if (!kind || kind->stat != stat) continue;
        total += kind->name.ends_with("加成") ? attribute.value * base / shareDivisor : attribute.value;
    }
    return total;
}

}  // namespace

std::string AttributeText(std::string_view name, int value) {
    const SoulAttributeKind* kind = FindKind(name);
    return fmt::format("+{}{}", value, kind && kind->percent ? "%" : "");
}

// A '/' parts the main text from the fifth attribute and the rank. In the main text, fields 7 to
// 11 are attribute names and 12 to 16 their values in the same order, so the two lists must stay
// in step.
Jianghun::Jianghun(std::string_view info) {
    const Fields parts(info, '/');
    const Fields fields = parts.Cut(0, '_');
    fields.ReadFrom(0, id, exp, equipid, type, star, level, pos);
    fields.ReadFrom(7, mpro, pro1, pro2, pro3, pro4);
    fields.ReadFrom(12, mpron, pro1n, pro2n, pro3n, pro4n);

    const Fields refining = fields.Cut(17, '^');
    refining.ReadFrom(0, procz1, procz2, procz3, procz4, chongzhunum);
    // The refining field may end after its first five values or after ten; what is absent keeps
    // its default of 0.
    if (refining.Has(5)) refining.ReadFrom(5, biangengpos, prozf1, prozf2, prozf3, prozf4);
    if (refining.Has(10)) isqizhi = refining.Int(10);

    // The effect contains the separator itself, so the cut spread it over fields 18 to 20, and it
    // is joined again here for EffectName and EffectDescription to split.
    tx = fields.Has(20) ? Join(std::span(fields.begin() + 18, 3), "_") : fields.Text(18);
    parts.Cut(1, '_').ReadFrom(0, pro5, pro5n, xiyoudu);
}

void Jianghun::Init() {
    std::tie(mpro, mpron) = std::pair("攻击", 108);
    std::tie(pro1, pro1n) = std::pair("攻击加成", 3);
    std::tie(pro2, pro2n) = std::pair("兵力加成", 10);
    std::tie(pro3, pro3n) = std::pair("攻击", 23);
    std::tie(pro4, pro4n) = std::pair("兵力", 230);
}

// The row's position is the number: "兵" is 0 and "王" is 4. An unknown rank also gives 0, so only
// ColourGrade tells it from "兵".
int Jianghun::GetXiyouduNum() const {
    const GradeWord* rank = RankOf(xiyoudu);
    return rank ? static_cast<int>(rank - kRanks.data()) : 0;
}

std::string_view Jianghun::ColourGrade() const {
    const GradeWord* rank = RankOf(xiyoudu);
    return rank ? rank->grade : "";
}

// Slots count from 1 and the words from 0; a slot out of range reads "一".
std::string Jianghun::GetPosStr() const { return std::string(ElementOr(kSlotWords, pos - 1, kSlotWords[0])); }

std::string Jianghun::EffectName() const { return ElementOr(Split(tx, '_'), 1); }

std::string Jianghun::EffectDescription() const { return ElementOr(Split(tx, '_'), 2); }

int Jianghun::EffectLevel() const {
    const std::string name = EffectName();
    const auto mark = name.find("Lv");
    // Skips the two characters of the mark, so "aLv3" gives 3; no mark, or no number after it,
    // gives 0.
    return mark == name.npos ? 0 : TryParseInt(name.substr(mark + 2)).value_or(0);
}

SoulAttribute Jianghun::Attribute(int number) const {
    switch (number) {
        case 1: return {pro1, pro1n, procz1, prozf1};
        case 2: return {pro2, pro2n, procz2, prozf2};
        case 3: return {pro3, pro3n, procz3, prozf3};
        case 4: return {pro4, pro4n, procz4, prozf4};
        case 5: return {pro5, pro5n};
        default: return {mpro, mpron};
    }
}

std::string Jianghun::GetPro(std::string_view num) const {
    const SoulAttribute attribute = Attribute(AttributeNumber(num));
    return AttributeText(attribute.name, attribute.value);
}

std::string Jianghun::GetProcz(std::string_view num) const { return RefinedText(*this, num, &SoulAttribute::growth); }

std::string Jianghun::GetProCS(std::string_view num) const { return RefinedText(*this, num, &SoulAttribute::boost); }

// Adds the main value and the first matching sub-attribute. With the samples of Init, "攻击" gives
// 108 + 23 = 131. The search stops at that match, so a second one of the same name would not
// count.
int Jianghun::GetProByProType(std::string_view pro) const {
    if (pro == "重铸") return chongzhunum;
    const int main = mpro == pro ? mpron : 0;
    for (int number = 1; number <= kLastCounted; ++number) {
        if (const SoulAttribute sub = Attribute(number); sub.name == pro) return main + sub.value;
    }
    return main;
}

int Jianghun::GetPropointByType(std::string_view stat, const Wujiang& general) const {
    return Total(*this, stat, general, 100);
}

int Jianghun::GetProByType(std::string_view stat, const Wujiang& wearer) const {
    return Total(*this, stat, wearer, 1'000'000);
}

}  // namespace kw::core
