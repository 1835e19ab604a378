/*
 * Collects tours while static objects are being initialised, and enters a tour's player before its
 * walk.
 */
#include "support/tour.h"

#include <filesystem>

#include "base/text.h"

namespace kw::test {
namespace {

// A local static is made on first use, so AddTour works in whatever order the files' statics are
// initialised.
std::vector<Tour>& Added() {
    static std::vector<Tour> tours;
    return tours;
}

}  // namespace

void Tour::Take(Visitor& client) const {
    if (player) client.Enter(player());
    walk(client);
}

const std::vector<Tour>& Tours() { return Added(); }

bool AddTour(std::string_view file, std::string name, Player (*player)(), void (*walk)(Visitor&)) {
    // "mail_screens.cpp" gives "mail".
    const std::string feature = ReplaceAll(std::filesystem::path(file).stem().string(), "_screens", "");
    Added().push_back({feature, std::move(name), player, walk});
    return true;
}

}  // namespace kw::test
