/*
 * Locates the folder of shipped files and reads files in it by name. Text builds a name for Read,
 * and Read asks Find, which turns a name into a path.
 */
#include "platform/assets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/text.h"

namespace kw::platform {

namespace fs = std::filesystem;

fs::path Assets::DefaultFolder() {
    if (const char* chosen = std::getenv("KW_ASSETS")) return chosen;
    std::error_code error;
    // For /opt/kw/bin/game this tries /opt/kw/bin, then /opt/kw, and so on up to the root. When
    // the link cannot be read the path is empty and the loop is skipped.
    for (fs::path folder = fs::read_symlink("/proc/self/exe", error); folder.has_relative_path();) {
        folder = folder.parent_path();
        if (fs::is_directory(folder / "assets", error)) return folder / "assets";
    }
    return "assets";
}

std::optional<fs::path> Assets::Find(std::string_view name) const {
    // An absolute name would replace folder_ when joined to it, and a null character would cut the
    // name short in the system call.
    if (name.starts_with('/') || Contains(name, "..") || name.find('\0') != name.npos) return std::nullopt;
    std::error_code error;
    const fs::path path = folder_ / name;
    return fs::is_regular_file(path, error) ? std::optional(path) : std::nullopt;
}

std::optional<std::string> Assets::Read(std::string_view name) const {
    const auto path = Find(name);
    if (!path) return std::nullopt;
    std::ostringstream content;
    content << std::ifstream(*path, std::ios::binary).rdbuf();
    return std::move(content).str();
}

std::string Assets::Text(std::string_view name) const {
    // Find would not see this slash, since "text/" goes in front of it.
    if (name.starts_with('/')) return "";
    return Read(fmt::format("text/{}.txt", name)).value_or("");
}

}  // namespace kw::platform
