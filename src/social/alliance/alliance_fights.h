#pragma once

#include <cstdint>

namespace kw::core {
struct Game;
}

namespace kw::social {

/// The clocks of the alliance's timed fights, which the battle shows too.
class AllianceFights {
public:
    explicit AllianceFights(core::Game& game);

    /// Takes the seconds that an assault has left, as the server has just reported them.
    void StartAssaultClock(int seconds);
    int AssaultSecondsLeft() const { return shengyusecond - SecondsSince(sydttime); }
    /// Of the running expedition or conquest battle.
    int ExpeditionSecondsLeft() const { return yuanzhengshengyusecond - SecondsSince(yuanzhengsttime); }

private:
    std::int64_t Now() const;
    int SecondsSince(std::int64_t milliseconds) const;

    core::Game& game_;
    int shengyusecond = 0, yuanzhengshengyusecond = 0;
    std::int64_t sydttime, yuanzhengsttime;
};

}  // namespace kw::social
