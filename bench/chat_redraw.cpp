#include <benchmark/benchmark.h>

#include "app/features.h"
#include "base/text.h"
#include "core/records/user_friends.h"
#include "core/state/kw_manager.h"
#include "social/friends/chat_panel.h"
#include "social/friends/friends.h"
#include "social/friends/inbox.h"
#include "support/client.h"
#include "ui/scene.h"

namespace kw::bench {
namespace {

/// After this many new messages the store is put back, untimed, so that it keeps its size.
constexpr int kRound = 50;

/// From a world message in the inbox to its row, laid out in the open chat.
void ChatRedraw(benchmark::State& state, int stored) {
    auto client = test::Enter();
    core::Game& game = client.Game();
    const social::Friends& friends = *client.Features().social.friends;
    int number = 0;
    const auto next = [&] {
        ++number;
        const std::string text =
            fmt::format("{0},豪杰{0},,,第{1}句：有没有人一起打白虎祠？,toworld,1710475200,50", number % 37, number);
        return std::make_shared<core::Message>(text, game.state);
    };
    Records<core::Message> earlier;
    while (std::ssize(earlier) < stored - kRound) earlier.push_back(next());
    const auto putBack = [&] {
        game.state.userfriends->messages = earlier;
        friends.chat->HiddenChat();
        friends.chat->OpenChat();
    };

    putBack();
    for (auto _ : state) {
        if (std::ssize(game.state.userfriends->messages) == stored) {
            state.PauseTiming();
            putBack();
            state.ResumeTiming();
        }
        friends.inbox->Enqueue(next());
        friends.inbox->NewMessageHand();
        game.scene.UpdateLayout();
    }
    if (!client.ShowsPart(fmt::format("第{}句", number))) state.SkipWithError("the newest message is not shown");
}

void ChatRedraw100(benchmark::State& state) { ChatRedraw(state, 100); }
BENCHMARK(ChatRedraw100);

void ChatRedraw10000(benchmark::State& state) { ChatRedraw(state, 10'000); }
BENCHMARK(ChatRedraw10000);

}  // namespace
}  // namespace kw::bench
