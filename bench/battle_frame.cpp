#include "app/features.h"
#include "battle/playback/zhandou_manager.h"
#include "frames.h"
#include "support/battles.h"

namespace kw::bench {
namespace {

/// Ten figures with buffs strike at each other, again and again, and each blow shows its number.
void BattleFrame(benchmark::State& state) {
    auto client = test::Enter();
    std::string entries;
    for (int striker = 1; striker <= battle::kLastOrdinaryPosition; ++striker) {
        const int target = battle::kLastOrdinaryPosition + 1 - striker;
        entries += fmt::format("攻击动作+{0}+{1}+|血量变化+{1}+减+{2}|", striker, target, 100 + striker);
    }
    const std::string melee = test::Sample(client, "#newzhandouattack#1#" + entries + "##3_0|0|0|0_${battle_buffs}");
    test::OpenBattle(client, "${battle_start_pvezhanyi}", melee);
    battle::Playhead& playhead = client.Features().battle.playback->playhead;
    TimeFrames(state, client, [&] {
        if (playhead.zdactionList.empty()) playhead.GetActionList(melee, true);
    });
}
BENCHMARK(BattleFrame);

}  // namespace
}  // namespace kw::bench
