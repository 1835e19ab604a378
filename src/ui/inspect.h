#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/scene.h"

/// Looks at a scene from outside, for tests and tools.
namespace kw::ui {

/// Every shown node below the root, in drawing order, laid out.
std::vector<Node*> ShownNodes(Scene& scene);

/// The shown nodes of that name, or, for "text:…", the labels that show exactly that text.
std::vector<Node*> FindShown(Scene& scene, std::string_view target);

/// Whether the node itself acts on a tap.
bool IsTappable(const Node& node);

/// Scrolls every scroll view around the node so that it is in view.
void Reveal(Node& node);

/// What is wrong with the shown screen, one text a problem: overflowing text, missing characters, nodes off the screen,
/// overlapping buttons or labels, labels drawn over a mark or badge, blank or unconnected buttons, small tap targets.
std::vector<std::string> Lint(Scene& scene);

}  // namespace kw::ui
