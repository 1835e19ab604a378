#include <gmock/gmock.h>

#include "core/start/core.h"
#include "drive/driver.h"
#include "support/client.h"
#include "ui/inspect.h"
#include "whole/monkey.h"

namespace kw::test {
namespace {

using testing::IsEmpty;

TEST(Joined, EveryPortIsConnected) { EXPECT_THAT(Enter().Driver().App().Core().UnconnectedPorts(), IsEmpty()); }

/// The names of everything that can be tapped now.
std::set<std::string> Controls(Client& client) {
    std::set<std::string> names;
    for (const ui::Node* node : ui::ShownNodes(client.Game().scene)) {
        if (ui::IsTappable(*node)) names.insert(node->Name());
    }
    return names;
}

TEST(Joined, AVeteranVisitsEveryFeatureFromTheHubAndComesBack) {
    auto client = Enter();
    const std::set<std::string> hub = Controls(client);
    ASSERT_GT(hub.size(), 30u);
    Monkey monkey(client, 1);
    for (const std::string& entry : hub) {
        SCOPED_TRACE(entry);
        client.Sent();
        client.Tap(entry);
        client.Wait(1);
        const bool opened = Controls(client) != hub;
        EXPECT_TRUE(opened || !client.Sent().empty()) << "The button does nothing";
        EXPECT_THAT(client.Lint(), IsEmpty());
        ASSERT_TRUE(monkey.FindHub()) << monkey.Trail();
    }
}

}  // namespace
}  // namespace kw::test
