/*
 * Shows messages as coloured lines in a scrolling list, dropping old ones from the front before
 * each new one is added. The deque mirrors the list's children, oldest first.
 */
#include "maps/exploration/map_log.h"

#include "base/lookup.h"
#include "maps/exploration/exploration_rules.h"
#include "ui/widgets.h"

namespace kw::maps {
namespace {

struct Ink {
    std::string_view code;
    Colour colour;
};
constexpr Ink kInks[] = {{"w", ui::theme::kText}, {"r", ui::theme::kBad}, {"y", ui::theme::kYellow}};

}  // namespace

MapLog::MapLog() : Widget("MapLog"), msggrid(Add<ui::ScrollView>("msggrid")) {
    AsColumn().Padding(ui::theme::kWide, 5).Skin("skin/plate");
    msggrid.Content().Gap(0);
}

void MapLog::AddMsg(std::string_view s, std::string_view co, int ind, int max) {
    for (int count = LinesToDrop(static_cast<int>(msgs.size()), ind, max); count > 0; --count) {
        msgs.front()->Destroy();
        msgs.pop_front();
    }
    auto& row = msggrid.Content().Add<ui::Label>("msgpref", s, ui::kCaption).Muted();
    // An unknown colour code leaves the label muted.
    if (const Ink* ink = FindRow(kInks, &Ink::code, co)) row.SetColour(ink->colour);
    msgs.push_back(&row);
    msggrid.ScrollToEnd();
}

void MapLog::Clear() {
    // Both go together, or the deque would keep pointers to destroyed labels.
    msggrid.Content().DestroyChildren();
    msgs.clear();
}

}  // namespace kw::maps
