/*
 * Reports what the screen shows and what the server received. Readable joins the waiting tips with
 * the texts of the shown nodes, and Shows, ShowsPart and Describe build on it; lookups by target
 * go through the driver. Nothing here settles first, so the answers describe the present moment.
 */
#include "base/lookup.h"
#include "base/text.h"
#include "core/shell/tips.h"
#include "support/client_parts.h"
#include "ui/inspect.h"
#include "ui/text/markup.h"

namespace kw::test {
namespace {

// Searches depth first: the node's own text wins, then the first shown child that yields one. A
// button without text that holds an empty icon, "Go" and "3" gives "Go".
std::string TextOf(const ui::Node& node) {
    std::string text = node.PlainText();
    for (const auto& child : node.Children()) {
        if (text.empty() && child->IsShown()) text = TextOf(*child);
    }
    return text;
}

/// Each name once, in the order of first appearance, with how often it appears.
std::string Tally(const std::vector<std::string>& names) {
    std::vector<std::string> entries;
    std::set<std::string_view> seen;
    for (const std::string& name : names) {
        if (!seen.insert(name).second) continue;
        // Counts over the whole list at the first appearance, so "A", "B", "A" becomes "A ×2 | B".
        const auto count = std::ranges::count(names, name);
        entries.push_back(count > 1 ? fmt::format("{} ×{}", name, count) : name);
    }
    return Join(entries, " | ");
}

}  // namespace

std::vector<std::string> Client::QueuedTips() {
    std::vector<std::string> tips = Game().tips.Waiting();
    for (std::string& tip : tips) tip = ui::Markup(tip).plain;
    return tips;
}

std::vector<std::string> Client::Readable() {
    std::vector<std::string> texts = QueuedTips();
    for (const ui::Node* node : ui::ShownNodes(Game().scene)) texts.push_back(node->PlainText());
    // Nodes without a text would otherwise make Shows("") true and fill Describe with blanks.
    std::erase(texts, "");
    return texts;
}

bool Client::Shows(std::string_view text) { return std::ranges::count(Readable(), text) > 0; }

bool Client::ShowsPart(std::string_view part) {
    return std::ranges::any_of(Readable(), [&](std::string_view text) { return Contains(text, part); });
}

int Client::Count(std::string_view target) { return std::ssize(Driver().Matches(target)); }

ui::Node& Client::Find(std::string_view target, Where where) {
    // The step returns a pointer because a plain lambda would return a copy of the node, not a
    // reference.
    return *At(where, [&] { return &Driver().Find(target); });
}

std::string Client::Text(std::string_view target, Where where) { return TextOf(Find(target, where)); }

std::vector<std::string> Client::Texts(std::string_view target) {
    std::vector<std::string> texts;
    for (const ui::Node* node : Driver().Matches(target)) texts.push_back(TextOf(*node));
    return texts;
}

std::vector<std::string> Client::Lint() { return ui::Lint(Game().scene); }

std::string Client::Describe() {
    constexpr int kLongestText = 30, kLongestLine = 1500;
    std::vector<std::string> tappable, texts = Readable();
    for (const ui::Node* node : ui::ShownNodes(Game().scene)) {
        if (ui::IsTappable(*node)) tappable.push_back(node->Name());
    }
    // Shortening comes before the tally, so long texts with the same beginning are counted as one
    // entry.
    for (std::string& text : texts) text = ReplaceAll(Utf16Prefix(text, kLongestText), "\n", " ");
    return fmt::format("Tappable: {}\nTexts: {}", Tally(tappable), Utf16Prefix(Tally(texts), kLongestLine));
}

void Client::Screenshot(const std::string& file) { Driver().Screenshot(file); }

std::vector<std::string> Client::SentWithPolls() {
    std::vector<std::string> texts;
    for (sandbox::Command& command : Server().TakeReceived()) texts.push_back(std::move(command.text));
    return texts;
}

std::vector<std::string> Client::Sent() {
    std::vector<std::string> texts = SentWithPolls();
    std::erase_if(texts, [](std::string_view text) {
        // Compares only the word before the comma. The commands left out here have been taken from
        // the server as well, so a later SentWithPolls does not give them.
        return IsOneOf(Before(text, ','), "listeningmsg", "posclick", "shoucheng");
    });
    return texts;
}

}  // namespace kw::test
