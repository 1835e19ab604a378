#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "story/tutorials/tutorial.h"
#include "ui/fwd.h"

namespace kw::story {

/// The explanation panels of the overlay, one for each name in the catalogue. A page stands in the middle and is read
/// and tapped away; an aside stands beside a step's pointer while the player presses its control.
class Explanations {
public:
    Explanations(ui::Node& overlay, const std::vector<Tutorial>& catalogue);

    void ShowPage(const Explanation& page);
    void ShowAsides(const TutorialStep& step);
    void HideAsides();
    void HideAll();
    /// Whether a page is up to be read.
    bool IsReading() const;
    /// The panel of that name, or null.
    ui::Node* Find(std::string_view name) const;

private:
    void Add(ui::Node& overlay, const Explanation& explanation, bool page);

    struct Panel {
        ui::Node* node;
        bool page;
    };
    std::map<std::string_view, Panel> panels_;
};

}  // namespace kw::story
