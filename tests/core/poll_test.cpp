/*
 * Drives a poll by letting the client's time run and counting the requests that left. Each look at
 * Sent() also empties it, so every check sees just its own span. The fixture's panel stands in for
 * a page that can be hidden.
 */
#include "core/shell/poll.h"

#include <gmock/gmock.h>

#include "core/shell/screens.h"
#include "support/client.h"
#include "ui/widgets/boxes.h"

namespace kw::test {
namespace {

using Repeat = core::Poll::Repeat;

class Polls : public testing::Test {
protected:
    /// How many requests leave in that time.
    std::size_t SentIn(double seconds) {
        client.Wait(seconds);
        return client.Sent().size();
    }

    Client client = Enter();
    ui::Node& screen = client.Game().screens.pages.Add<ui::Panel>("screen");
};

TEST_F(Polls, AFixedOneCountsOnlyWhileItsScreenIsShown) {
    core::Poll poll(client.Game(), screen, "sendcaozuojilu", 5, Repeat::Always, [] { return "3,4"; });
    client.Wait(10.2);
    EXPECT_THAT(client.Sent(), testing::ElementsAre("sendcaozuojilu,3,4", "sendcaozuojilu,3,4"));
    screen.Hide();
    // Twenty hidden seconds would hold four periods of 5, yet nothing leaves.
    EXPECT_EQ(SentIn(20), 0);
    screen.Show();
    EXPECT_EQ(SentIn(4.5), 0);
    EXPECT_EQ(SentIn(0.5), 1);
}

TEST_F(Polls, AnArmedOneSendsOnceUnlessItsRequestIsLost) {
    core::Poll poll(client.Game(), screen, "sendcaozuojilu", 1, Repeat::WhenArmed);
    EXPECT_EQ(SentIn(3), 0);
    poll.Arm();
    EXPECT_EQ(SentIn(3), 1);

    client.ExpectErrors();
    // The lost request leaves the poll armed, so a second follows; its answer ends the series.
    client.Server().Once("sendcaozuojilu", sandbox::Reply::HeadStatus(10000));
    poll.Arm();
    EXPECT_EQ(SentIn(4), 2);
}

}  // namespace
}  // namespace kw::test
