/*
 * Checks that the client stays usable after damaged replies, random taps and lost connections.
 * Record takes a tour and keeps what the server answered; two of the tests damage such replies,
 * while the third only needs the screens that the tour leads to. Afterwards the client must still
 * draw and send, or find its way to the hub. Seeds come from the tour's name, so a failure can be
 * repeated.
 */
#include <gtest/gtest.h>

#include <mutex>

#include "base/lookup.h"
#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/session.h"
#include "drive/canvas.h"
#include "drive/driver.h"
#include "support/tour.h"
#include "whole/monkey.h"
#include "whole/mutation.h"

namespace kw::test {
namespace {

using sandbox::Command;
using sandbox::Reply;

constexpr int kGameAction = 2000;

// The command is kept with its reply because the reply's field names and text depend on it.
struct Exchange {
    Command command;
    Reply reply;
};

/// Every tour of the gallery serves as a way to some screens, and as a source of real replies to damage.
class Survival : public testing::TestWithParam<int> {
protected:
    static const Tour& TheTour() { return Tours()[GetParam()]; }

    Visitor NewClient() {
        Visitor client(canvas_, [](Client&, std::string_view) {});
        client.ExpectErrors();
        return client;
    }

    /// Takes the tour, and gives the last exchange of each word.
    std::map<std::string, Exchange> Record(Visitor& client) {
        // The hook may be called from a thread other than the test's.
        std::mutex mutex;
        std::map<std::string, Exchange> exchanges;
        client.Server().SetHook([&](const Command& command, Reply& reply) {
            const std::scoped_lock lock(mutex);
            exchanges.insert_or_assign(command.Word(), Exchange{command, reply});
        });
        TheTour().Take(client);
        // Lets late replies in before the hook goes. It must go before the return, as it refers to
        // the local map and mutex.
        client.Settle();
        client.Server().SetHook(nullptr);
        return exchanges;
    }

    /// Nothing is stuck: the screen draws, and the next good command goes out and is answered.
    static void ExpectAlive(Client& client) {
        client.Wait(0.1);
        client.Driver().Draw();
        // Without a session there is no command to try, so having drawn is enough.
        if (client.Game().session.IsDisconnected() || client.IsShown("startgame")) return;
        EXPECT_TRUE(client.Send("getmoney"));
        EXPECT_FALSE(client.Game().channel.isSending);
    }

    std::shared_ptr<drive::Canvas> canvas_ = std::make_shared<drive::Canvas>();
    // FNV-1a gives the same seed on every run, which std::hash does not promise. This member must
    // stand before random_, which is initialised from it.
    const std::uint64_t seed_ = Fnv1a(TheTour().name);
    platform::SeededRandom random_{seed_};
};

TEST_P(Survival, DamagedRepliesAtAnyTime) {
    Visitor client = NewClient();
    const auto exchanges = Record(client);
    Monkey monkey(client, seed_);
    for (const auto& [word, exchange] : exchanges) {
        if (exchange.command.action != kGameAction) continue;
        // Goes through the kinds of damage in order: with two rounds there are 14 turns, and turn
        // 9 has kind 9 % 7 = 2, ExtraSeparator.
        for (int turn = 0; turn < kKindsOfDamage * Rounds(); ++turn) {
            const Reply damaged = Damaged(exchange.reply, exchange.command, Damage(turn % kKindsOfDamage), random_);
            SCOPED_TRACE(damaged.Text(exchange.command).substr(0, 600));
            client.Server().Once(word, damaged);
            // Sent from whatever screen the monkey has reached, so the reply may arrive where
            // nothing expects it.
            client.Send(word, exchange.command.Arguments());
            monkey.Play(1);
            client.Server().Restore(word);
        }
        SCOPED_TRACE(word);
        ExpectAlive(client);
    }
}

TEST_P(Survival, ADamagedReplyInMidTour) {
    Visitor rehearsal = NewClient();
    const auto exchanges = Record(rehearsal);
    // A tour that sent nothing leaves no word to choose, and the random index needs at least one.
    for (int round = 0; round < 2 * Rounds() && !exchanges.empty(); ++round) {
        const std::string victim = std::next(exchanges.begin(), random_.Range(0, std::ssize(exchanges)))->first;
        const Damage damage = Damage(random_.Range(0, kKindsOfDamage));
        SCOPED_TRACE(fmt::format("damage {} to {}", static_cast<int>(damage), victim));

        Visitor client = NewClient();
        // The hook owns its generator instead of sharing random_ with the test. Of the chosen
        // word's replies the first two are damaged, and later ones pass unchanged.
        client.Server().SetHook([&, random = platform::SeededRandom(seed_ + round), left = 2](const Command& command,
                                                                                              Reply& reply) mutable {
            if (command.Word() == victim && left-- > 0) reply = Damaged(reply, command, damage, random);
        });
        try {
            TheTour().Take(client);
        } catch (const std::exception&) {
            // The tour has lost its way, as it well may.
        }
        Monkey monkey(client, seed_ + round);
        monkey.Play(10);
        // From here on replies must be good, or ExpectAlive and the way home would be judged on
        // damaged ones.
        client.Server().SetHook(nullptr);
        ExpectAlive(client);
        EXPECT_TRUE(monkey.FindHub()) << monkey.Trail();
    }
}

TEST_P(Survival, RandomTapsAndLostConnections) {
    for (int round = 0; round < Rounds(); ++round) {
        Visitor client = NewClient();
        // Taken for the screens it leads to; the recorded replies are not used.
        Record(client);
        Monkey monkey(client, seed_ + round);
        monkey.Play(60);
        client.Driver().Draw();
        // Stops the test on failure, as the second half is meant to start from the hub.
        ASSERT_TRUE(monkey.FindHub()) << monkey.Trail();

        monkey.Play(30);
        client.DropConnection();
        monkey.Play(5);
        EXPECT_TRUE(monkey.FindHub()) << monkey.Trail();
    }
}

/// The sheets of widgets are no screens of the game.
std::vector<int> GameTours() {
    std::vector<int> indexes;
    for (int index = 0; index < std::ssize(Tours()); ++index) {
        // Keeps indexes because the test parameter is an index into Tours().
        if (!IsOneOf(Tours()[index].feature, "toolkit", "widgets")) indexes.push_back(index);
    }
    return indexes;
}

// GoogleTest needs these names to be unique and made of letters, digits and underscores, so a
// tour's feature and name must keep to that.
INSTANTIATE_TEST_SUITE_P(After, Survival, testing::ValuesIn(GameTours()),
                         [](const auto& info) { return Tours()[info.param].feature + "_" + Tours()[info.param].name; });

}  // namespace
}  // namespace kw::test
