/*
 * Walks the shown part of a scene and finds nodes in it by name or by label text. FindShown
 * filters the list from ShownNodes, which brings the layout up to date first, so the nodes' frames
 * are current.
 */
#include "ui/inspect.h"

#include "ui/widgets/label.h"
#include "ui/widgets/pressable.h"
#include "ui/widgets/scroll_view.h"

namespace kw::ui {
namespace {

void CollectShown(Node& parent, std::vector<Node*>& nodes) {
    for (const auto& child : parent.Children()) {
        // A hidden node takes its whole subtree out of the list.
        if (!child->IsShown()) continue;
        nodes.push_back(child.get());
        CollectShown(*child, nodes);
    }
}

}  // namespace

std::vector<Node*> ShownNodes(Scene& scene) {
    scene.UpdateLayout();
    std::vector<Node*> nodes;
    CollectShown(scene.Root(), nodes);
    return nodes;
}

std::vector<Node*> FindShown(Scene& scene, std::string_view target) {
    constexpr std::string_view kByText = "text:";
    const auto matches = [&](const Node* node) {
        if (!target.starts_with(kByText)) return node->Name() == target;
        return dynamic_cast<const Label*>(node) && node->PlainText() == target.substr(kByText.size());
    };
    std::vector<Node*> nodes = ShownNodes(scene);
    std::erase_if(nodes, std::not_fn(matches));
    return nodes;
}

bool IsTappable(const Node& node) {
    const auto* pressable = dynamic_cast<const Pressable*>(&node);
    // A node inside a button does not count, only the button itself.
    return pressable && pressable->Enabled() && pressable->Connected();
}

void Reveal(Node& node) {
    for (Node* ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent()) {
        // Goes on past the first scroll view, as views can be nested; the innermost one moves
        // first.
        if (auto* view = dynamic_cast<ScrollView*>(ancestor)) view->ScrollIntoView(node);
    }
}

}  // namespace kw::ui
