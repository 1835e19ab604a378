/*
 * Drives a client with seeded random input and can bring it back to the hub from wherever that
 * led. Play and FindHub both go through TapOne, which picks among the shown controls by the counts
 * in tries_, and TapNode, which updates those counts and the trail. Choices are drawn from one
 * generator, so their order matters for repeating a run from its seed.
 */
#include "whole/monkey.h"

#include "base/lookup.h"
#include "base/numbers.h"
#include "base/text.h"
#include "drive/driver.h"
#include "ui/inspect.h"
#include "ui/widgets/input_field.h"

namespace kw::test {
namespace {

constexpr int kMostMovesHome = 400;
constexpr std::size_t kTrailLength = 30;
constexpr const char* kTyped[] = {"1", "赵云", "99999999999", "-1", "a,b|c_d+e", "[ff0000]红", "13800000000", ""};

bool Anything(const ui::Node&) { return true; }

bool LeadsOut(const ui::Node& node) {
    constexpr std::string_view kWords[] = {"Back", "back",   "Close",  "close", "Fanhui",
                                           "Quit", "Cancel", "Chetui", "Leave", "Login"};
    // Logging out leads to the start screen, not back to the hub.
    if (Contains(node.Name(), "LoginOut")) return false;
    // Any part of the name will do: "CloseZhanqiZhuxian" passes by "Close", and "OnClickLogin" by
    // "Login", which is the way back after a lost connection.
    return std::ranges::any_of(kWords, [&](std::string_view word) { return Contains(node.Name(), word); });
}

/// Tells the same button on different screens apart.
std::string PathOf(const ui::Node& node) {
    // The node must have a parent. Without a panel above it, the topmost node gives the name.
    const ui::Node* panel = node.Parent();
    while (panel->Parent() && !panel->GetTraits().panel) panel = panel->Parent();
    return panel->Name() + "/" + node.Name();
}

// Fails for a node with something else over its centre, such as a pop-up.
bool WithinReach(ui::Node& node) {
    ui::Reveal(node);
    return node.OwningScene()->NodeAt(node.Bounds().Centre()) == &node;
}

}  // namespace

void Monkey::Play(int moves) {
    for (int move = 0; move < moves; ++move) {
        // The upper end is excluded, so of 20 kinds one swipes, two tap a random point and 17 try
        // a control. The last three also wait a whole second.
        const int kind = random_.Range(0, 20);
        if (kind == 0) {
            Swipe();
        } else if (kind <= 2 || !TapOne(Anything)) {
            client_.TapAt(AnyPoint());
        }
        client_.Wait(kind >= 17 ? 1 : 0.05);
    }
}

bool Monkey::FindHub() {
    // Old counts would push well-used ways out to the back.
    tries_.clear();
    for (int move = 0; move < kMostMovesHome && !AtHub(); ++move) {
        // A question, a dialogue or a battle is left only by going on with it.
        if (move % 3 == 2 || !TapOne(LeadsOut)) Play(1);
        client_.Wait(move < kMostMovesHome / 4 ? 0.1 : 2);
        // Checked once, at move 200, since the check itself takes five seconds and uses up the
        // sent commands.
        if (move == kMostMovesHome / 2 && AwaitsTheServer()) client_.DropConnection();
    }
    return AtHub();
}

bool Monkey::AwaitsTheServer() {
    client_.Sent();
    client_.Wait(5);
    return IsIn("teamwaitexcuting,", client_.Sent());
}

bool Monkey::AtHub() { return client_.IsShown("Mail") && WithinReach(client_.Find("Mail")); }

bool Monkey::TapOne(bool (*wanted)(const ui::Node&)) {
    // Sorted by tries and then by a random number, so equally tried controls come in random order.
    std::multimap<std::pair<int, int>, ui::Node*> candidates;
    for (ui::Node* node : ui::ShownNodes(client_.Game().scene)) {
        if (ui::IsTappable(*node) && wanted(*node))
            candidates.insert({{tries_[PathOf(*node)], random_.Range(0, 1 << 20)}, node});
    }
    for (const auto& [order, node] : candidates) {
        if (!WithinReach(*node)) continue;
        // A board or a map is one large control.
        const bool large = node->Frame().height > ui::kScreen.height / 2;
        TapNode(*node, large && random_.Range(0, 2) ? AnyPoint() : node->Bounds().Centre());
        return true;
    }
    return false;
}

void Monkey::TapNode(ui::Node& node, ui::Point at) {
    ++tries_[trail_.emplace_back(PathOf(node))];
    if (trail_.size() > kTrailLength) trail_.pop_front();
    // Found out before the tap, which may remove the node.
    const bool input = dynamic_cast<ui::InputField*>(&node) != nullptr;
    client_.TapAt(at);
    if (input) client_.Game().scene.TypeText(kTyped[random_.Range(0, std::size(kTyped))]);
}

void Monkey::Swipe() {
    const ui::Point from = AnyPoint(), to = AnyPoint();
    client_.Driver().Press(from);
    // Settled after every frame, or the run would depend on how quickly the server answers a poll.
    for (const float share : {0.3f, 0.6f, 1.0f}) {
        client_.Settle();
        client_.Driver().Move(ui::Lerp(from, to, share));
    }
    client_.Settle();
    client_.Driver().Release(to);
}

// Braces evaluate from left to right, so x is drawn before y with every compiler.
ui::Point Monkey::AnyPoint() { return {random_.Between(0, ui::kScreen.width), random_.Between(0, ui::kScreen.height)}; }

std::string Monkey::Trail() const { return Join(trail_, " > "); }

int Rounds() {
    const char* rounds = std::getenv("KW_ROUNDS");
    return rounds ? ParseInt(rounds) : 1;
}

}  // namespace kw::test
