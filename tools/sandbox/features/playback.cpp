/*
 * Carries the outcome of a battle from its launch to the client's poll, by way of the account's
 * scratch. A launch may note which text finishes the battle; Decide uses up that note, answers
 * with the text and stamps it with the time, and Poll hands the same text out once. A separate
 * scratch key, set by some launches and erased by map commands, decides how a retreat is answered.
 */
#include "sandbox/handlers.h"

namespace kw::sandbox::playback {
namespace {

constexpr int kGraded = 4, kStraightToCity = 99;
/// A poll later than this after a decision belongs to another battle.
constexpr int kPatienceSeconds = 2;

/// The launches whose battles do not end with a plain `end`, and the texts that finish them.
constexpr std::pair<const char*, const char*> kFinishes[] = {{"zhanyifight", "battle_finish_result"},
                                                             {"zhanyishijianfight", "battle_finish_result"},
                                                             {"baguazhenfight", "battle_finish_bagua"}};

/// A retreat from these leads straight to the city.
constexpr const char* kLaunchesOffTheMap[] = {"baguazhenfight", "zhanyifight",   "zhanyishijianfight",
                                              "kwtaskfight",    "kwtaskfightzx", "lianmengzhangongda",
                                              "yuanzhengfight", "shangluofight", "pvpmatching"};

void Decide(Call& call) {
    auto& scratch = call.account.scratch;
    const std::string finish = std::exchange(scratch["battle_finish"], "");
    call.reply.Pstr(scratch["battle_decided"] = call.Text(finish.empty() ? "battle_finish" : finish));
    scratch["battle_decided_at"] = std::to_string(call.now);
}

void Poll(Call& call) {
    auto& scratch = call.account.scratch;
    // The exchange clears the text even when it is too old to send. Decided at 100, it is still
    // answered at 102 but dropped at 103. Testing for empty first also keeps stoll from a time
    // that was never written.
    const std::string actions = std::exchange(scratch["battle_decided"], "");
    if (actions.empty() || call.now > std::stoll(scratch["battle_decided_at"]) + kPatienceSeconds) return;
    call.reply.Status(kGraded).Pstr(actions).Pstr(2, "S");
}

}  // namespace

void Register(Handlers& handlers) {
    handlers.On("sendexcute", Decide);
    handlers.On("teamwaitexcuting", Poll);
    for (const auto& [word, finish] : kFinishes) {
        handlers.On(word, [text = finish](Call& call) { call.account.scratch["battle_finish"] = text; });
    }
    for (const char* word : kLaunchesOffTheMap) {
        handlers.On(word, [](Call& call) { call.account.scratch["battle_off_map"] = "1"; });
    }
    for (const char* word : {"chuzheng", "clicknode", "checknode"}) {
        handlers.On(word, [](Call& call) { call.account.scratch.erase("battle_off_map"); });
    }
    handlers.On("chetui", [](Call& call) {
        // The battle will not be decided, so its finishing text must not wait for the next one.
        call.account.scratch.erase("battle_finish");
        if (call.account.scratch.contains("battle_off_map")) call.reply.Status(kStraightToCity);
    });
}

}  // namespace kw::sandbox::playback
