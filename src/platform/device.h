#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/random.h"

namespace kw::platform {

class Assets;

/// Texts and numbers kept on the device between runs. A missing key reads as "" or 0.
class KeyStore {
public:
    virtual ~KeyStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    int GetInt(std::string_view key) const;
    void SetInt(std::string_view key, int value);
};

/// Secrets, kept in the device's protected store and nowhere else. No call holds up a frame.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    /// "" when there is none.
    virtual std::string Get(std::string_view key) = 0;
    /// An empty secret removes the key.
    virtual void Set(std::string_view key, std::string_view secret) = 0;
};

/// Sounds by name. An unknown name, or no sound device, plays nothing.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void PlayEffect(std::string_view name) = 0;
    /// Loops until stopped or replaced.
    virtual void PlayMusic(std::string_view name) = 0;
    virtual void StopMusic() = 0;
};

/// The device's web browser.
class Browser {
public:
    virtual ~Browser() = default;

    /// Opens an http or https address. Gives false, and opens nothing, for any other text.
    bool Open(std::string_view address);

private:
    virtual void Launch(const std::string& address) = 0;
};

/// Everything that the client asks of the machine it runs on.
struct Device {
    Clock& clock;
    Random& random;
    KeyStore& keys;
    CredentialStore& credentials;
    const Assets& assets;
    Audio& audio;
    Browser& browser;
};

}  // namespace kw::platform
