#pragma once

#include <string>

#include "platform/device.h"

namespace kw::platform {

/// Hands an address to the desktop's opener as its one argument, with no shell between.
class DesktopBrowser final : public Browser {
public:
    explicit DesktopBrowser(std::string opener = "xdg-open") : opener_(std::move(opener)) {}

private:
    void Launch(const std::string& address) override;

    std::string opener_;
};

}  // namespace kw::platform
