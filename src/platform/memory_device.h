#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/device.h"

namespace kw::platform {

using TextsByKey = std::map<std::string, std::string, std::less<>>;

/// Keys that last as long as this object.
class MemoryKeyStore final : public KeyStore {
public:
    bool HasKey(std::string_view key) const override { return values.contains(key); }
    std::string GetString(std::string_view key) const override;
    void SetString(std::string_view key, std::string_view value) override { values[std::string(key)] = value; }

    TextsByKey values;
};

/// Secrets that last as long as this object.
class MemoryCredentialStore final : public CredentialStore {
public:
    std::string Get(std::string_view key) override { return secrets_.GetString(key); }
    void Set(std::string_view key, std::string_view secret) override { secrets_.SetString(key, secret); }

private:
    MemoryKeyStore secrets_;
};

/// Notes what would be heard.
class MemoryAudio final : public Audio {
public:
    void PlayEffect(std::string_view name) override { effects.emplace_back(name); }
    void PlayMusic(std::string_view name) override { music = name; }
    void StopMusic() override { music.clear(); }

    std::vector<std::string> effects;
    std::string music;
};

/// Notes what would be opened.
class MemoryBrowser final : public Browser {
public:
    std::vector<std::string> opened;

private:
    void Launch(const std::string& address) override { opened.push_back(address); }
};

/// A device that leaves no trace on the machine and behaves the same in every run.
struct MemoryDevice {
    /// 2024-03-15 12:00 in China, a Friday.
    static constexpr std::int64_t kStartMillis = 1'710'475'200'000;
    static constexpr int kUtcOffsetSeconds = 8 * 3600;

    ManualClock clock{kStartMillis, kUtcOffsetSeconds};
    SeededRandom random{1};
    MemoryKeyStore keys;
    MemoryCredentialStore credentials;
    Assets assets;
    MemoryAudio audio;
    MemoryBrowser browser;

    Device Services() { return {clock, random, keys, credentials, assets, audio, browser}; }
};

}  // namespace kw::platform
