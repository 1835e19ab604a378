#pragma once

#include <chrono>
#include <memory>
#include <thread>

#include "platform/device.h"

namespace kw::platform {

/// Secrets in the desktop's keyring. A locked keyring can block for good, so only a thread of its own talks to it, and
/// calls are answered from a copy in memory. With no keyring that copy is all there is.
class Keyring final : public CredentialStore {
public:
    /// Starts to fetch the secrets of that profile; profiles do not see each other's.
    explicit Keyring(std::string profile);
    /// Gives unfinished writes a moment to land.
    ~Keyring() override;

    /// Waits for the stored secrets, which read as "" until then. False when the time ran out.
    bool WaitUntilFetched(std::chrono::milliseconds limit);

    std::string Get(std::string_view key) override;
    void Set(std::string_view key, std::string_view secret) override;

private:
    class Worker;

    std::shared_ptr<Worker> worker_;  // Shared with the thread, which is left behind when it is stuck.
    std::thread thread_;
};

}  // namespace kw::platform
