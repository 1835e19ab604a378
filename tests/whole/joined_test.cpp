#include <gmock/gmock.h>

#include <algorithm>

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

/// The names of everything shown now, so that a pop-up of mere labels counts as a change.
std::multiset<std::string> Shown(Client& client) {
    std::multiset<std::string> names;
    for (const ui::Node* node : ui::ShownNodes(client.Game().scene)) names.insert(node->Name());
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
        const std::multiset<std::string> before = Shown(client);
        client.Tap(entry);
        client.Wait(1);
        const bool opened = Shown(client) != before;
        EXPECT_TRUE(opened || !client.Sent().empty()) << "The button does nothing";
        EXPECT_THAT(client.Lint(), IsEmpty());
        ASSERT_TRUE(monkey.FindHub()) << monkey.Trail();
        // A switch such as the banner's is put back by a second tap, so that every entry stays in reach.
        if (!std::ranges::includes(Controls(client), hub) && client.IsShown(entry)) client.Tap(entry);
        ASSERT_TRUE(std::ranges::includes(Controls(client), hub)) << "The hub lost entries. " << monkey.Trail();
    }
}

}  // namespace
}  // namespace kw::test
