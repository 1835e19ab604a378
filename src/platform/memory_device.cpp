/*
 * Looks a text up by a view of its key, with no temporary string, since the map's comparison is
 * transparent.
 */
#include "platform/memory_device.h"

namespace kw::platform {

std::string MemoryKeyStore::GetString(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? "" : found->second;
}

}  // namespace kw::platform
