/*
 * A board is built from the launch arguments, the account's generals and the map data, then
 * written out as text for the client. The constructor lays out the terrain, adds the player's
 * squads and then the computer's armies. That order matters: Save and Load match armies by
 * position, and the referee takes the last one for the chief. A saved state holds only what battle
 * changes, so Load needs a board already built from the same launch.
 */
#include "sandbox/war_chess/board.h"

#include "base/fields.h"
#include "base/lookup.h"
#include "base/text.h"
#include "sandbox/data.h"
#include "sandbox/roster.h"

namespace kw::sandbox::war_chess {
namespace {

constexpr int kSquadSize = 3, kFirstComputerId = 11, kHeroStoryMapId = 1000;

/// Fills the squad up with soldiers of its leader's profession.
void FillRanks(Army& army) {
    // The squad needs at least one man, and its side must be set, as that picks the soldiers'
    // name. One general gets two soldiers, and three generals get none. A leader with power 5200
    // and 8000 troops brings soldiers with 2600 and 4000.
    const Man leader = army.men.at(0);
    const std::string name = army.side == Army::kEnemy ? "黄巾兵" : "义勇兵";
    army.men.resize(kSquadSize, {name, "", leader.profession, leader.power / 2, leader.troops / 2});
}

Man ManOf(const Record& general) {
    const std::string& profession = general.Get("pro");
    const std::string icon = general.Get("wujiangid") == kProtagonistId ? std::string(kProtagonist) + profession : "";
    return {general.Get("name"), icon, profession, general.Int("zhandouli"), general.Int("hp")};
}

}  // namespace

std::string Man::Text(int strength) const {
    // Whole-number division rounds down: 600 troops at 75 percent leave 450.
    const int left = troops * strength / 100;
    return fmt::format("{}={}={}=0={}={}={}={}", name, icon, profession, power, troops, left, left);
}

std::string Army::MenText() const {
    return Join(men | std::views::transform([&](const Man& man) { return man.Text(strength); }), ",");
}

std::string Army::Text() const {
    const std::string& profession = men[0].profession;
    const int move = profession == "骑" ? 4 : 3, range = IsOneOf(profession, "弓", "策") ? 2 : 1;
    // Adds up three men by index, so FillRanks must have run. The flag after the side is 1 while
    // the army can still act.
    return fmt::format("{}|{}|{}|{}|{:d}|{}||0|1_{}_{}_100_{}_{}_", id, x, y, side, !acted, profession, move, range,
                       men[0].power + men[1].power + men[2].power, MenText());
}

// `target` is declared before `id`, so it is set when IsHeroStory reads it. A "volume_chapter"
// target is no plain number, so hero stories share one map id.
Board::Board(std::string_view launch, const Account& account)
    : target(Before(launch, ',')), id(IsHeroStory() ? kHeroStoryMapId : ParseInt(target)) {
    for (const std::string_view letters : Fields(Entry("rows"), '|')) {
        auto& row = rows.emplace_back();
        for (const std::string_view letter : Characters(letters))
            row.push_back(Data::Files().At("war_chess legend", letter));
    }
    AddSquads(launch, account);
    AddComputerArmies();
}

void Board::AddSquads(std::string_view launch, const Account& account) {
    const std::vector<std::string> slots = Split(launch, ',');
    const std::string* firstId = Data::Files().Find("war_chess first army", target);
    // Slot 0 is the chapter. Each place uses three slots even when they are empty, so the second
    // place reads slots 4 to 6.
    int slot = 1;
    for (const std::string_view place : Fields(Entry("own"), ' ')) {
        // Numbered by the squads added so far, so a skipped place leaves no gap in the ids.
        Army army{.id = (firstId ? ParseInt(*firstId) : 1) + static_cast<int>(armies.size())};
        Fields(place, ',').ReadFrom(0, army.x, army.y);
        for (int rank = 0; rank < kSquadSize; ++rank) {
            if (const Record* general = account.generals.Find("id", ElementOr(slots, slot++)))
                army.men.push_back(ManOf(*general));
        }
        // Without a general there is no leader for FillRanks to copy.
        if (army.men.empty()) continue;
        FillRanks(army);
        armies.push_back(army);
    }
}

void Board::AddComputerArmies() {
    for (int next = kFirstComputerId; const std::string_view text : Fields(Entry("armies"), '|')) {
        Army army{.id = next++};
        // The leader's strength depends on the board alone: 300 power and 600 troops on board 1,
        // 5200 and 8000 elsewhere.
        Man leader{.power = id == 1 ? 300 : 5200, .troops = id == 1 ? 600 : 8000};
        Fields(text, ',').ReadFrom(0, leader.name, leader.profession, army.x, army.y, army.side, army.request,
                                   army.strength);
        leader.icon = leader.name;
        army.men = {leader};
        FillRanks(army);
        armies.push_back(army);
    }
}

const std::string& Board::Entry(std::string_view name) const {
    return Data::Files().At(id == 1 ? "war_chess board village" : "war_chess board river", name);
}

// The reference points into `armies`, so it holds only while that vector does not grow.
Army& Board::ById(int armyId) {
    Army* army = FindRow(armies, &Army::id, armyId);
    if (!army) throw std::runtime_error("no such army");
    return *army;
}

int Board::Standing(int side) const {
    return std::ranges::count_if(armies, [&](const Army& army) { return army.side == side && army.strength > 0; });
}

int Board::Fallen(int side) const { return std::ranges::count(armies, side, &Army::side) - Standing(side); }

std::string Board::Text() const {
    const int width = std::ssize(rows[0]), height = std::ssize(rows);
    std::vector<std::string> cells;
    for (int x = 0; x < width; ++x) {
        // Goes column by column: 0,0 then 0,1 and so on. Terrain counts y from the bottom, so y 0
        // is the last row of the data.
        for (int y = 0; y < height; ++y) cells.push_back(fmt::format("{},{},{}", x, y, Terrain(x, y)));
    }
    return fmt::format("{};{};{};{};{};{};{}", id, width, height, width / 2, height / 2, Join(cells, "="),
                       ArmiesText());
}

std::string Board::ArmiesText() const {
    std::vector<std::string> texts;
    for (const Army& army : armies) {
        if (army.strength > 0) texts.push_back(army.Text());
    }
    return Join(texts, "#");
}

std::string Board::Save() const {
    std::string saved;
    // Fallen armies are saved too, since leaving one out would shift the states of those after it.
    for (const Army& army : armies) saved += fmt::format("{},{},{},{:d} ", army.x, army.y, army.strength, army.acted);
    return saved;
}

void Board::Load(std::string_view saved) {
    const Fields states(saved, ' ');
    for (int index = 0; Army & army : armies)
        states.Cut(index++, ',').ReadFrom(0, army.x, army.y, army.strength, army.acted);
}

}  // namespace kw::sandbox::war_chess
