#pragma once

#include <filesystem>
#include <memory>

#include "platform/memory_device.h"

struct sqlite3;

namespace kw::platform {

/// Keys in an SQLite file. They are read once; each change is written at once.
class SqliteKeyStore final : public KeyStore {
public:
    /// Makes the folder when it is missing. Throws when it cannot hold the keys.
    explicit SqliteKeyStore(const std::filesystem::path& folder);

    /// The client's folder in $XDG_DATA_HOME, else in ~/.local/share.
    static std::filesystem::path DefaultFolder();

    bool HasKey(std::string_view key) const override { return cache_.HasKey(key); }
    std::string GetString(std::string_view key) const override { return cache_.GetString(key); }
    /// A write that fails is logged, and the value holds for this run.
    void SetString(std::string_view key, std::string_view value) override;

private:
    void Open(const std::filesystem::path& folder);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    MemoryKeyStore cache_;
};

}  // namespace kw::platform
