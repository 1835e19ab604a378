#pragma once

#include <deque>
#include <map>

#include "platform/random.h"
#include "support/client.h"

namespace kw::test {

/// Plays at random, preferring the controls that it has tried least.
class Monkey {
public:
    Monkey(Client& client, std::uint64_t seed) : client_(client), random_(seed) {}

    /// Taps, drags, typing and short waits.
    void Play(int moves);
    /// Does what a lost player would: closes, goes back, waits and logs in again. False when the hub stays out of
    /// reach.
    bool FindHub();
    /// Its last moves, for a failure's message.
    std::string Trail() const;

private:
    bool AtHub();
    /// Whether the client keeps asking about a party's battle, which only the server can end.
    bool AwaitsTheServer();
    /// Taps the least-tried control that is within reach and passes the test.
    bool TapOne(bool (*wanted)(const ui::Node&));
    void TapNode(ui::Node& node, ui::Point at);
    void Swipe();
    ui::Point AnyPoint();

    Client& client_;
    platform::SeededRandom random_;
    std::map<std::string, int> tries_;
    std::deque<std::string> trail_;
};

/// How many times over to run each random test: $KW_ROUNDS, for a longer hunt, or else 1.
int Rounds();

}  // namespace kw::test
