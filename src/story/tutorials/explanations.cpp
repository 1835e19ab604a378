/*
 * Builds a hidden panel for each distinct explanation name when constructed, then only shows and
 * hides those panels. Pages and asides share one map, and the page flag lets asides be cleared
 * while a page stays up. Showing a page first hides all panels, so one page stands at a time.
 */
#include "story/tutorials/explanations.h"

#include "ui/widgets.h"

namespace kw::story {
namespace {

// Both tables are indexed by HintAt, so their entries must keep its order: Middle is 1 and gives
// Centre with -40.
constexpr ui::Anchor kAnchors[] = {ui::Anchor::Top, ui::Anchor::Centre, ui::Anchor::Bottom};
constexpr float kOffsets[] = {150, -40, -210};

}  // namespace

Explanations::Explanations(ui::Node& overlay, const std::vector<Tutorial>& catalogue) {
    for (const Tutorial& tutorial : catalogue) {
        if (!tutorial.explanation.name.empty()) Add(overlay, tutorial.explanation, true);
        for (const Explanation& page : tutorial.panels) Add(overlay, page, true);
        for (const TutorialStep& step : tutorial.steps) {
            for (const Explanation& aside : step.asides) Add(overlay, aside, false);
        }
    }
}

void Explanations::Add(ui::Node& overlay, const Explanation& explanation, bool page) {
    // The first use of a name fixes its text and kind. Within a tutorial, pages are added before
    // asides, so a shared name becomes a page.
    if (panels_.contains(explanation.name)) return;
    auto& panel = overlay.Add<ui::Column>(std::string(explanation.name)).Hidden();
    panel.Width(ui::theme::kPopupWidth).Skin("skin/parchment").OnParchment().Padding(page ? 22 : 14);
    panel.Add<ui::Label>("text", explanation.text).LinePitch(25);
    if (page) {
        panel.At(ui::Anchor::Centre);
        panel.Add<ui::Label>("", "点击任意处继续").Muted().Aligned(ui::Align::Centre);
    } else {
        const auto at = static_cast<std::size_t>(explanation.at);
        panel.At(kAnchors[at], 0, kOffsets[at]);
    }
    // The key is a view, so the characters of the name must outlive this map.
    panels_.emplace(explanation.name, Panel{&panel, page});
}

void Explanations::ShowPage(const Explanation& page) {
    HideAll();
    if (ui::Node* panel = Find(page.name)) panel->Show();
}

void Explanations::ShowAsides(const TutorialStep& step) {
    HideAsides();
    for (const Explanation& aside : step.asides) {
        if (ui::Node* panel = Find(aside.name)) panel->Show();
    }
}

void Explanations::HideAsides() {
    for (const auto& [name, panel] : panels_) {
        if (!panel.page) panel.node->Hide();
    }
}

void Explanations::HideAll() {
    for (const auto& [name, panel] : panels_) panel.node->Hide();
}

bool Explanations::IsReading() const {
    for (const auto& [name, panel] : panels_) {
        if (panel.page && panel.node->IsShown()) return true;
    }
    return false;
}

ui::Node* Explanations::Find(std::string_view name) const {
    const auto found = panels_.find(name);
    return found == panels_.end() ? nullptr : found->second.node;
}

}  // namespace kw::story
