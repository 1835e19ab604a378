#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kw::platform {

/// The files shipped with the game. Names may come from the server, so none can leave the folder.
class Assets {
public:
    explicit Assets(std::filesystem::path folder = DefaultFolder()) : folder_(std::move(folder)) {}

    /// $KW_ASSETS, else the nearest "assets" folder above the running program.
    static std::filesystem::path DefaultFolder();

    /// The file of that name ("art/parts.svg"), if there is one.
    std::optional<std::filesystem::path> Find(std::string_view name) const;
    std::optional<std::string> Read(std::string_view name) const;
    /// The text table "text/<name>.txt"; empty when there is none.
    std::string Text(std::string_view name) const;

private:
    std::filesystem::path folder_;
};

}  // namespace kw::platform
