/*
 * Keeps two countdowns, each as a starting time and a length in seconds; the time left is worked
 * out when asked for. Expedition and conquest battles share one, restarted by either successful
 * reply.
 */
#include "social/alliance/alliance_fights.h"

#include "core/state/kw_manager.h"
#include "social/alliance/commands.h"

namespace kw::social {
namespace {

constexpr int kExpeditionBattleSeconds = 180;

}  // namespace

AllianceFights::AllianceFights(core::Game& game) : game_(game), sydttime(Now()), yuanzhengsttime(Now()) {
    OnReplyText(game, {"yuanzhengfight", "shangluofight"}, ReplyWhen::Successful, [this](const std::string&) {
        yuanzhengsttime = Now();
        yuanzhengshengyusecond = kExpeditionBattleSeconds;
    });
}

void AllianceFights::StartAssaultClock(int seconds) {
    sydttime = Now();
    shengyusecond = seconds;
}

std::int64_t AllianceFights::Now() const { return game_.state.GetNowTimechuoMillL(); }

// Part seconds are dropped: 61,900 milliseconds count as 61, which leaves 119 of 180. Nothing
// stops the countdown at zero, so it goes negative afterwards.
int AllianceFights::SecondsSince(std::int64_t milliseconds) const {
    return static_cast<int>((Now() - milliseconds) / 1000);
}

}  // namespace kw::social
