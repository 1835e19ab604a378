/*
 * Offers groups of words, one group at a time, in a strip that is rebuilt whenever a group is
 * opened. A tap on a word lights it and then reports it to the owner. The word in force is kept
 * apart from the chips, so it survives closing the strip or opening another group.
 */
#include "generals/list/word_chooser.h"

#include "base/text.h"
#include "ui/widgets.h"

namespace kw::generals {

WordChooser::WordChooser(Names names, Pick onPick)
    : Widget("WordChooser"),
      names_(std::move(names)),
      onPick_(std::move(onPick)),
      groups_(Add<ui::Tabs>("groups", ui::Toggle::Style::Chip)),
      line_(Add<ui::Row>().Gap(ui::theme::kTight).Hidden()),
      strip_(line_.Add<ui::ScrollView>(names_.strip, ui::ScrollView::Direction::Horizontal).Grow()) {
    AsColumn(0);
    strip_.Height(ui::theme::kTapSize).Content().Gap(ui::theme::kTight);
    line_.Add<ui::RoundButton>(names_.close, "icon/up", [this] { Close(); })
        .Diameter(34)
        .Size(ui::theme::kTapSize)
        .Justify(ui::Align::Centre);
}

void WordChooser::AddGroup(std::string name, std::string_view caption, std::vector<std::string_view> words) {
    groups_.AddTab(std::move(name), fmt::format("{} ▼", caption), [this, words = std::move(words)] { Open(words); });
    groups_.Select(-1);
}

void WordChooser::Open(const std::vector<std::string_view>& words) {
    constexpr float kLeastChipWidth = 52;
    // Drops the pointers before the chips they point to are destroyed.
    words_.clear();
    strip_.Content().DestroyChildren();
    for (const std::string_view word : words) {
        const auto pick = [this, word](bool) {
            // Also lights the word again if the tap had switched its chip off: tapping the word in
            // force does not clear it.
            Mark(word);
            onPick_(word);
        };
        words_.push_back(&strip_.Content().Add<ui::Toggle>(names_.word, word, pick).MinWidth(kLeastChipWidth));
    }
    // The new chips start without the mark. The copy keeps Mark from assigning `marked_` from a
    // view of itself.
    Mark(std::string(marked_));
    strip_.ScrollToStart();
    line_.Show();
}

void WordChooser::Mark(std::string_view word) {
    marked_ = word;
    // Sets every chip in the strip, so the one lit before goes out.
    for (ui::Toggle* chip : words_) chip->SetChecked(chip->Caption().Text() == marked_);
}

void WordChooser::Close() {
    groups_.Select(-1);
    line_.Hide();
}

}  // namespace kw::generals
