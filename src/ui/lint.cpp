/*
 * Walks the shown nodes of a scene, parents before children, and returns a line of text for each
 * layout problem found. Checks on a single node, or on a label and the small pictures drawn before
 * it, run during the walk. Buttons and labels are also gathered by panel and compared in pairs
 * once the walk is over. The panel and the visible area are handed down by value from parent to
 * child.
 */
#include <fmt/format.h>

#include <cmath>
#include <map>

#include "base/text.h"
#include "ui/inspect.h"
#include "ui/widgets/label.h"
#include "ui/widgets/pressable.h"

namespace kw::ui {
namespace {

/// Differences below this are rounding.
constexpr float kSlack = 1;
/// A picture no larger than this on either side is a mark or a badge, which is lost when text is drawn over it.
constexpr float kMarkSize = 24;

/// A button, a label or a small picture, as far as it can be seen.
struct Mark {
    Node* node;
    Rect area;
};

/// What a node inherits from its ancestors.
struct Surroundings {
    // The nearest ancestor marked as a panel, or the root if there is none. It is the key under
    // which marks are gathered and compared.
    const Node* panel;
    Rect view;
    // Set below a node that clips. The screen check is dropped there, since what lies beyond that
    // node's edges is cut off anyway.
    bool clipped;
};

// Unnamed ancestors are skipped without using up one of the two names: "ok" in an unnamed box in
// "menu" in "town" gives "town/menu/ok".
std::string Describe(Node& node) {
    std::string path = node.Name().empty() ? std::string(node.Kind()) : node.Name();
    int namesLeft = 2;
    for (const Node* ancestor = node.Parent(); ancestor && namesLeft > 0; ancestor = ancestor->Parent()) {
        if (ancestor->Name().empty()) continue;
        path = ancestor->Name() + "/" + path;
        --namesLeft;
    }
    const std::string text = node.PlainText();
    const Rect area = node.Bounds();
    return fmt::format("{}{} [{:.0f},{:.0f} {:.0f}x{:.0f}]", path,
                       text.empty() ? "" : fmt::format(" \"{}\"", Utf16Prefix(text, 16)), area.x, area.y, area.width,
                       area.height);
}

// A hidden child is skipped with all it holds, so a button whose only content is a switched-off
// caption shows nothing.
bool ShowsSomething(const Node& node) {
    return node.HasPicture() || !node.PlainText().empty() ||
           std::ranges::any_of(node.Children(),
                               [](const auto& child) { return child->IsShown() && ShowsSomething(*child); });
}

/// One walk over the shown nodes.
class Linter {
public:
    std::vector<std::string> Run(Node& root) {
        // The root itself is not checked; it stands in as the panel of whatever lies outside any
        // panel.
        for (const auto& child : root.Children()) Visit(*child, {&root, kScreen, false});
        for (const auto* marks : {&buttons_, &labels_}) {
            for (const auto& [panel, ofPanel] : *marks) CheckOverlaps(ofPanel);
        }
        return std::move(problems_);
    }

private:
    // Works on its own copy of the surroundings, so a change reaches the children but not the
    // siblings. The node's own checks come before that change, hence a button that is itself a
    // panel is still compared with its neighbours outside.
    void Visit(Node& node, Surroundings around) {
        if (!node.IsShown()) return;
        const Rect area = node.Bounds();
        if (!around.clipped && !area.Empty() && LeavesScreen(area)) Report(node, "is outside the screen");
        if (auto* label = dynamic_cast<Label*>(&node)) CheckLabel(*label, around);
        if (auto* button = dynamic_cast<Pressable*>(&node)) CheckButton(*button, around);
        if (IsMark(node, area)) marks_[around.panel].push_back({&node, around.view.Intersection(area)});

        if (node.GetTraits().panel) around.panel = &node;
        if (node.GetTraits().clips) around = {around.panel, around.view.Intersection(area), true};
        for (const auto& child : node.Children()) Visit(*child, around);
    }

    static bool LeavesScreen(Rect area) {
        return area.x < -kSlack || area.y < -kSlack || area.Right() > kScreen.width + kSlack ||
               area.Bottom() > kScreen.height + kSlack;
    }

    // Both sides must fit: 24 by 24 counts, 24 by 30 does not.
    static bool IsMark(const Node& node, Rect area) {
        return node.HasPicture() && node.Opacity() > 0 && !area.Empty() &&
               std::max(area.width, area.height) <= kMarkSize;
    }

    /// Whether the picture is drawn as the label's ground: the label lies in it, or in the box that it fills.
    static bool Backs(Node& picture, const Label& label) {
        if (picture.Holds(label)) return true;
        Node* box = picture.Parent();
        if (!box || !box->Holds(label)) return false;
        const Rect outer = box->Bounds(), inner = picture.Bounds();
        return std::abs(outer.x - inner.x) <= kSlack && std::abs(outer.y - inner.y) <= kSlack &&
               std::abs(outer.Right() - inner.Right()) <= kSlack && std::abs(outer.Bottom() - inner.Bottom()) <= kSlack;
    }

    /// The marks visited so far are drawn before the label, so its text hides any that it meets.
    void CheckCovers(Label& label, const std::vector<Mark>& drawnBefore, Rect text) {
        for (const Mark& mark : drawnBefore) {
            const Rect shared = text.Intersection(mark.area);
            // An overlap must exceed one unit in both directions: 10 by 0.5 passes, 2 by 2 is
            // reported.
            if (shared.width <= kSlack || shared.height <= kSlack || Backs(*mark.node, label)) continue;
            Report(label, "covers " + Describe(*mark.node));
        }
    }

    void CheckLabel(Label& label, const Surroundings& around) {
        if (label.PlainText().empty()) return;
        if (label.Overflows()) Report(label, "overflows its box");
        if (label.LacksGlyphs()) Report(label, "has a character that the font lacks");
        const Rect text = label.TextRect();
        const Point from = label.ToScreen(text.Origin()), to = label.ToScreen({text.Right(), text.Bottom()});
        // A label that is itself a panel is its own key, so its text is not held against
        // neighbours outside it.
        const Node* panel = label.GetTraits().panel ? &label : around.panel;
        const Rect shown = around.view.Intersection({from.x, from.y, to.x - from.x, to.y - from.y});
        CheckCovers(label, marks_[panel], shown);
        labels_[panel].push_back({&label, shown});
    }

    void CheckButton(Pressable& button, const Surroundings& around) {
        if (!button.Catches({})) return;
        const Rect frame = button.Frame();
        // A button with a frame as large as the screen may be blank and lie under others, but must
        // still be connected.
        const bool backdrop = frame.Size() == kScreen.Size();
        if (!button.Connected()) Report(button, "has nothing connected to it");
        if (!backdrop && !ShowsSomething(button)) Report(button, "has neither caption nor picture");
        // The frame is the laid-out size, which scaling does not touch, so a button in
        // mid-animation is not reported for being shrunk.
        if (!button.GetTraits().small && std::min(frame.width, frame.height) < theme::kTapSize - kSlack / 2) {
            Report(button, "is under 44 pixels on a side");
        }
        if (!backdrop) buttons_[around.panel].push_back({&button, around.view.Intersection(button.Bounds())});
    }

    // Marks lie in the order of the walk, so the first of a pair may be an ancestor of the second
    // but not the reverse. That is why Holds is asked one way round.
    void CheckOverlaps(const std::vector<Mark>& marks) {
        for (auto first = marks.begin(); first != marks.end(); ++first) {
            for (auto second = first + 1; second != marks.end(); ++second) {
                const Rect shared = first->area.Intersection(second->area);
                if (shared.width <= kSlack || shared.height <= kSlack || first->node->Holds(*second->node)) continue;
                Report(*first->node, "overlaps " + Describe(*second->node));
            }
        }
    }

    void Report(Node& node, std::string_view problem) {
        problems_.push_back(fmt::format("{} {}", Describe(node), problem));
    }

    // The walk reads marks_ while it is still growing, as its content at that moment is what is
    // drawn beneath the label. The other two are compared when complete.
    std::map<const Node*, std::vector<Mark>> buttons_, labels_, marks_;
    std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> Lint(Scene& scene) {
    // CheckButton reads Frame(), which, unlike Bounds(), does not bring the layout up to date.
    scene.UpdateLayout();
    return Linter().Run(scene.Root());
}

}  // namespace kw::ui
