#pragma once

#include <functional>
#include <string_view>

namespace kw::core {

/// How a channel tells the player something.
struct Notices {
    std::function<void(std::string_view)> centreTip, floatingTip, modalTip;
    std::function<void()> loginLost;

    void CommandFailed() const { centreTip("网络异常，请重试"); }
};

}  // namespace kw::core
