/*
 * Answers getallkwuser with one long text of 10,000 made-up users, joined by "X", each a record of
 * fields joined by "x". The random source starts from the same seed at each call, so calls at the
 * same clock time give the same dump.
 */
#include <fmt/format.h>

#include "platform/random.h"
#include "sandbox/handlers.h"

namespace kw::sandbox::user_dump {
namespace {

constexpr int kUsers = 10'000, kDay = 86'400;

/// Many leave early and a few stay long, as real players do.
std::string MakeUser(int number, std::int64_t now, platform::Random& random) {
    const int age = random.Range(0, 90);
    const int days = std::min(age, random.Range(0, 8) * random.Range(0, 7));
    const int level = 1 + std::min(days * 2 + random.Range(0, 9), 59);
    // As days is at most age, nobody is last seen after now: an age of 10 with 4 days puts the
    // last visit 6 days back.
    const std::int64_t registered = now - std::int64_t{age} * kDay, seen = registered + std::int64_t{days} * kDay;
    std::string record =
        fmt::format("{}x主公{}x{}x{}x{}x{}x{}x{}x{}x{}x0x{}x{}", 10'000 + number, number, number % 3 ? "ad1.4" : "1.4",
                    registered, seen, seen, days * 6000 + level * 90, level, number % 12 ? 0 : level * 6,
                    random.Range(0, 4000), days, std::min(level, 45));
    for (const int limit : {12, 32, 8, 10, 30, 20, 40, 32, 16, 101, 9})
        record += fmt::format("x{}", random.Range(0, limit));
    return record;
}

}  // namespace

void Register(Handlers& handlers) {
    handlers.On("getallkwuser", [](Call& call) {
        platform::SeededRandom random(1);
        std::string dump;
        for (int number = 0; number < kUsers; ++number)
            dump += (number ? "X" : "") + MakeUser(number, call.now, random);
        call.reply.Pstr(std::move(dump));
    });
}

}  // namespace kw::sandbox::user_dump
