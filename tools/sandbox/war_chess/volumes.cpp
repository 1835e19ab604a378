/*
 * The hero stories' volumes are read from a data table, and the account's scratch holds only what
 * has changed since. Counter joins the two by returning a fallback where the account has no entry.
 * Stars and AttemptsLeft build on it, and VolumesText puts the results together, chapter by
 * chapter and volume by volume.
 */
#include "sandbox/war_chess/volumes.h"

#include "base/fields.h"
#include "base/text.h"

namespace kw::sandbox::war_chess {
namespace {

// A hard volume is numbered 200 above its normal one and shares its row: 203 reads row 3.
constexpr int kHard = 200, kDailyAttempts = 5;

// The space after the prefix keeps these keys apart from the referee's, which start with
// "war_chess_".
std::string Key(std::string_view place, std::string_view name) { return fmt::format("war_chess {} {}", place, name); }

Fields Row(int volume) { return {Data::Files().At("war_chess volumes", std::to_string(volume % kHard)), '|'}; }

// The second field holds star digits if the volume is open, and otherwise a text that VolumeText
// passes on.
bool IsOpen(int volume) { return TryParseInt(Row(volume).View(1)).has_value(); }

std::string ChapterText(const Call& call, int volume, int chapter) {
    const Account& account = call.account;
    const int stars = Stars(account, volume, chapter);
    // A chapter opens once the one before it has a star.
    const bool open = chapter == 1 || Stars(account, volume, chapter - 1) > 0;
    return fmt::format("{},{},星级_{}.宝藏_{:d}.次数_{}.开启_{:d},{},{},Lv.{},{},击退所有敌军", chapter,
                       Row(volume).Cut(2, ' ').View(chapter - 1), stars, stars == 3,
                       AttemptsLeft(account, fmt::format("{}_{}", volume, chapter)), open,
                       call.Text("war_chess_achievements"), call.Text("war_chess_drops"),
                       volume % kHard * 10 + chapter + (volume > kHard ? 20 : 0), call.Text("war_chess_story"));
}

std::string VolumeText(const Call& call, int volume) {
    std::string counters = IsOpen(volume) ? "开启_1" : "开启_0_" + Row(volume).Text(1);
    for (const std::string_view tier : {"奖励1", "奖励2", "奖励3"}) {
        counters += fmt::format(".{}_{}", tier, Counter(call.account, std::to_string(volume), tier));
    }
    std::vector<std::string> chapters;
    for (int chapter = 1; chapter <= ChapterCount(volume); ++chapter)
        chapters.push_back(ChapterText(call, volume, chapter));
    return fmt::format("{}|{}|{}|{}|{}", volume, Row(volume).View(0), counters, Join(chapters, "#"),
                       call.Text("war_chess_tiers"));
}

}  // namespace

int Counter(const Account& account, std::string_view place, std::string_view name, int fallback) {
    const auto found = account.scratch.find(Key(place, name));
    return found == account.scratch.end() ? fallback : ParseInt(found->second);
}

void SetCounter(Account& account, std::string_view place, std::string_view name, int value) {
    account.scratch[Key(place, name)] = std::to_string(value);
}

int Stars(const Account& account, int volume, int chapter) {
    // An open normal volume starts with one digit per chapter: "332" gives chapter 3 two stars.
    // Hard and closed volumes start at 0. A counter in the account replaces the given value.
    const int given = volume < kHard && IsOpen(volume) ? Row(volume).View(1).at(chapter - 1) - '0' : 0;
    return Counter(account, fmt::format("{}_{}", volume, chapter), "星级", given);
}

int StarTotal(const Account& account, int volume) {
    int total = 0;
    for (int chapter = 1; chapter <= ChapterCount(volume); ++chapter) total += Stars(account, volume, chapter);
    return total;
}

int AttemptsLeft(const Account& account, std::string_view place) {
    return Counter(account, place, "次数", kDailyAttempts);
}

int ChapterCount(int volume) { return Row(volume).Cut(2, ' ').Count(); }

std::string VolumesText(const Call& call) {
    std::vector<std::string> volumes;
    for (const Data::Entry& entry : Data::Files().Entries("war_chess volumes")) {
        // Each normal volume is followed by its hard one: 1, 201, and so on.
        for (const int base : {0, kHard}) volumes.push_back(VolumeText(call, base + ParseInt(entry.name)));
    }
    return Join(volumes, "&");
}

}  // namespace kw::sandbox::war_chess
