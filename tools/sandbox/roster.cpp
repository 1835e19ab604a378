/*
 * Makes generals and souls out of the data files, by fixed formulas from level, stars and seed, so
 * equal arguments give equal records. The roster is parsed once into heroes that all functions
 * share. MakeGeneral copies a blank record, fills in the hero, then calls Train and Grow, and
 * takes Power last because it reads the finished stats. Grow and NameCard find the hero again by
 * the record's "wujiangid", which must therefore stay intact.
 */
#include "sandbox/roster.h"

#include <algorithm>
#include <array>

#include "base/fields.h"
#include "base/lookup.h"
#include "base/text.h"
#include "sandbox/data.h"

namespace kw::sandbox {
namespace {

constexpr int kTopLevel = 60;
constexpr int kTopStar = 6;
// In the order of Hero::skills, so one index serves both; kSpecialSkill is the place of "skillsp".
constexpr std::array kSkillFields{"skill1", "skill2", "skill3", "skillsp"};
constexpr int kSpecialSkill = 3;

/// One line of the roster; the stats are those of the top level and stars.
struct Hero {
    Hero(std::string name, std::string_view row) : name(std::move(name)) {
        std::vector<std::string> columns = SplitNonEmpty(row, ' ');
        // The roster writes "-" for an empty column, since the split would drop a truly empty one
        // and move the rest to the left. It can be blanked only after the split.
        std::ranges::replace(columns, std::string("-"), std::string());
        id = columns.at(0);
        grade = columns.at(1);
        profession = columns.at(2);
        faction = columns.at(3);
        for (std::size_t i = 0; i < stats.size(); ++i) stats[i] = ParseInt(columns.at(4 + i));
        // The first skill is not in the row: it follows from the profession.
        skills = {Data::Files().At("basic skills", profession), columns.at(8), columns.at(9), columns.at(10)};
    }

    std::string name, id, grade, profession, faction;
    /// In the order of kStats.
    std::array<int, 4> stats;
    /// "name:kind", or empty.
    std::array<std::string, 4> skills;
};

struct Stat {
    std::string_view field;
    // When false, the stat has its top value at every level and star.
    bool grows;
    /// The least top value of the grade S, and the width of each grade below it.
    int best, step;
};
// The order must match the four stat columns of a roster row, as Hero::stats is read by the same
// index.
constexpr std::array kStats{Stat{"str", true, 3000, 300}, Stat{"def", true, 480, 40}, Stat{"hp", true, 12700, 1200},
                            Stat{"spd", false, 110, 5}};

const std::vector<Hero>& Heroes() {
    static const std::vector<Hero> kHeroes = [] {
        std::vector<Hero> heroes;
        for (const auto& [name, row] : Data::Files().Entries("roster")) heroes.emplace_back(name, row);
        return heroes;
    }();
    return kHeroes;
}

const Hero& FindHero(std::string Hero::*column, std::string_view value) {
    if (const Hero* hero = FindRow(Heroes(), column, value)) return *hero;
    throw std::out_of_range(fmt::format("the sandbox roster has no \"{}\"", value));
}

std::string GradeOf(const Stat& stat, int value) {
    constexpr std::string_view kGrades = "SABCD";
    // Rounds the shortfall up to whole steps. For "str", 3000 or more gives 0 and S, 2999 and 2700
    // give 1 and A, and 2699 gives 2 and B. Whatever lies more than four steps below is still D.
    const int below = std::max(0, stat.best - value + stat.step - 1) / stat.step;
    return std::string(kGrades.substr(std::min<std::size_t>(below, kGrades.size() - 1), 1));
}

/// "name=level=entry=entry…", with one entry for each level.
std::string SkillText(const Hero& hero, int index, std::string_view level) {
    const std::string& skill = hero.skills[index];
    if (skill.empty()) return "";
    const Fields nameAndKind(skill, ':');
    const std::vector<std::string> kind = SplitNonEmpty(Data::Files().At("skill kinds", nameAndKind.View(1)), ' ');
    const int first = ParseInt(kind.at(3));
    const int gain = ParseInt(kind.at(4));
    const int levels = index == kSpecialSkill ? 4 : 5;

    std::string text = fmt::format("{}={}", nameAndKind.View(0), level);
    for (int i = 0; i < levels; ++i) {
        // The strength rises evenly: a first value of 100 and a gain of 20 give 100, 120, 140 and
        // so on. It takes the place of "N" in the kind's two patterns. The level passed in is only
        // written at the front and does not choose an entry.
        const std::string strength = std::to_string(first + gain * i);
        const std::string summary = fmt::format("效果提升至{}%", strength);
        text += fmt::format("={}+{}+{}+{}+{}+{}+{}", kind.at(0), kind.at(1), ReplaceAll(kind.at(6), "N", strength),
                            kind.at(2), summary, ReplaceAll(kind.at(5), "N", strength), summary);
    }
    return text;
}

/// Awakening, skills and favour come with the level, but only to those who serve a faction.
void Train(Record& general, const Hero& hero, int level) {
    const bool serves = !hero.faction.empty();
    const int branch = serves ? level / 8 : 0;
    const int skillLevel = 1 + level / 16;
    // Whole divisions, so the values rise in jumps: level 60 gives 3 and 7, level 59 gives 2 and
    // 7.
    general.Set("isJuexing", serves ? level / 20 : 0).Set("njuexinglv", serves ? level / 8 : 0);
    general.Set("juexinginfo", fmt::format("={0}=0={0}=0={0}=0={0}", branch));
    general.Set("skill1", skillLevel).Set("skill3", skillLevel);
    // Without a faction the fields below keep the values of the blank record.
    if (!serves) return;
    general.Set("skill2", skillLevel).Set("skillsp", 1 + level / 14).Set("haoganlv", level / 15);
    const std::vector<std::string> command = Split(Data::Files().At("command skills", hero.profession), ',');
    general.Set("zhujiangji", command.at(0)).Set("fujiangji", command.at(1));
    // A bond is optional, so it is looked up with Find and left alone when there is none.
    if (const std::string* bond = Data::Files().Find("bonds", hero.name)) general.Set("jiban", *bond);
}

Record Blank(const Layout& layout, std::string_view heading) {
    Record record(layout);
    for (const auto& [fields, value] : Data::Files().Entries(heading)) {
        // One entry can fill several fields: its key lists their names with spaces between them.
        for (const std::string& field : SplitNonEmpty(fields, ' ')) record.Set(field, value);
    }
    return record;
}

}  // namespace

std::vector<std::string> RosterNames() {
    std::vector<std::string> names;
    for (const Hero& hero : Heroes()) names.push_back(hero.name);
    return names;
}

Record MakeGeneral(std::string_view name, int level, int star) {
    static const Record kBlank = Blank(Layout::General(), "blank general");
    const Hero& hero = FindHero(&Hero::name, name);
    Record general = kBlank;
    // The id comes from the hero alone, so two generals of the same hero start with the same one.
    general.Set("id", "r" + hero.id).Set("name", hero.name).Set("wujiangid", hero.id);
    general.Set("ur", hero.grade).Set("pro", hero.profession).Set("zhenying", hero.faction);
    if (hero.name == kProtagonist) general.Set("icon", hero.name + hero.profession);
    for (std::size_t i = 0; i < kStats.size(); ++i) {
        // The grades rate the top stats, so they do not depend on level or stars and Grow need not
        // touch them.
        general.Set(fmt::format("pj{}", kStats[i].field), GradeOf(kStats[i], hero.stats[i]));
    }
    Train(general, hero, level);
    Grow(general, level, star);
    return general.Set("zhandouli", Power(general));
}

// Works from the hero's top stats, not from the current ones, so it can be repeated for any level
// but overwrites stats set by hand. It leaves "zhandouli" as it was; a caller who shows it must
// set it from Power afterwards.
void Grow(Record& general, int level, int star) {
    const Hero& hero = FindHero(&Hero::id, general.Get("wujiangid"));
    // Level 60 with 6 stars gives 1. Level 30 with 3 stars gives 0.55 * 0.85 = 0.4675, which turns
    // a top "str" of 3000 into 1402.
    const double share = (0.1 + 0.9 * level / kTopLevel) * (0.7 + 0.3 * star / kTopStar);
    general.Set("level", level).Set("star", star);
    for (std::size_t i = 0; i < kStats.size(); ++i) {
        general.Set(kStats[i].field, kStats[i].grows ? Truncate(hero.stats[i] * share) : hero.stats[i]);
    }
}

int Power(const Record& general) {
    // Each stat counts together with its "jh" counterpart, and an empty field adds 0.
    const auto total = [&](const std::string& stat) { return general.Int(stat) + general.Int("jh" + stat); };
    return total("str") * 3 + total("def") * 8 + total("hp") / 2 + total("spd") * 5;
}

Record MakeSoul(std::string_view type, int pos, int star, int level, int seed) {
    constexpr std::array kRanks{"兵", "校", "将", "侯", "王"};
    constexpr int kSubAttributes = 4;
    static const Record kBlank = Blank(Layout::Soul(), "blank soul");
    const Data& data = Data::Files();
    const Data::Section& attributes = data.Entries("soul attributes");
    const std::vector<std::string> mains = SplitNonEmpty(data.At("soul slots", std::to_string(pos)), ' ');
    // The choice moves on only once in kSoulSlots seeds, so the seeds between share one place in
    // their lists.
    const std::string& main = mains[seed / kSoulSlots % mains.size()];
    // The rank is both the number of further attributes and the index into kRanks. Six stars give
    // 4, or 3 when the seed is a multiple of 5; two stars or fewer give 0.
    const int rank = std::clamp(star - 2 - (seed % 5 == 0), 0, kSubAttributes);

    Record soul = kBlank;
    soul.Set("type", std::string(type)).Set("pos", pos).Set("star", star).Set("level", level);
    soul.Set("xiyoudu", kRanks[rank]).Set("mpro", main);
    // Six stars at level 15 reach exactly the attribute's top value, as 6 * 18 equals the divisor.
    // A top of 100 with 3 stars at level 6 gives 100 * 3 * 9 / 108 = 25.
    soul.Set("mpron", std::max(1, ParseInt(data.At("soul attributes", main)) * star * (level + 3) / (kTopStar * 18)));
    // Three places apart, the picks go through all eleven attributes before one comes again.
    for (int number = 1, pick = seed; number <= rank; pick += 3) {
        const auto& [name, top] = attributes[pick % attributes.size()];
        // The main attribute is not repeated. The pick moves on but the number does not, so the
        // next attribute takes this place and the soul still gets its full count.
        if (name == main) continue;
        soul.Set(fmt::format("pro{}", number), name);
        // Steps of three leave pick % 3 unchanged, so it varies between seeds, not within a soul.
        // With a top of 36, seed 4 and level 12 this is 1 + 36 * 6 / 36 = 7.
        soul.Set(fmt::format("pro{}n", number), 1 + ParseInt(top) * (2 + pick % 3 + level / 4) / 36);
        ++number;
    }
    return soul;
}

const std::string& SkillCatalogue() {
    static const std::string kCatalogue = [] {
        std::vector<std::string> rows;
        for (const Hero& hero : Heroes()) {
            std::string& row = rows.emplace_back(hero.id);
            // An empty skill still writes its comma, so each row has four places after the id.
            for (int i = 0; i < std::ssize(kSkillFields); ++i) row += "," + SkillText(hero, i, "1");
        }
        return Join(rows, "|");
    }();
    return kCatalogue;
}

std::string Codex() {
    RecordList codex;
    for (const Hero& hero : Heroes()) {
        if (hero.name != kProtagonist) codex.push_back(MakeGeneral(hero.name));
    }
    return codex.Text();
}

std::string NameCard(Record general, const RecordList& souls) {
    const Hero& hero = FindHero(&Hero::id, general.Get("wujiangid"));
    for (int i = 0; i < std::ssize(kSkillFields); ++i) {
        // Reads the level out of the field before the full text replaces it. The general is a
        // copy, so the caller's record keeps its numbers.
        general.Set(kSkillFields[i], SkillText(hero, i, general.Get(kSkillFields[i])));
    }
    std::string card = general.Text();
    for (int pos = 1; pos <= kSoulSlots; ++pos) {
        const Record* soul = souls.Find("id", general.Get(fmt::format("slot{}", pos)));
        // The colon is written even when no soul is found, which keeps each later slot in its
        // place.
        card += ":" + (soul ? soul->Text() : "");
    }
    return card;
}

}  // namespace kw::sandbox
