#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace kw::core {

/// A group of ports that can tell which of them nobody has connected.
class PortSet {
public:
    PortSet() = default;
    PortSet(const PortSet&) = delete;
    PortSet& operator=(const PortSet&) = delete;

    const std::vector<std::string_view>& Unconnected() const { return unconnected_; }

private:
    template <class Signature>
    friend class Port;

    std::vector<std::string_view> unconnected_;
};

template <class Signature>
class Port;

/// A call to a feature that the caller may not include. The feature that answers it connects it.
/// Until then a call does nothing and gives the result's default.
template <class Result, class... Arguments>
class Port<Result(Arguments...)> {
public:
    Port(PortSet& set, std::string_view name) : set_(set), name_(name) { set_.unconnected_.push_back(name_); }

    void Connect(std::function<Result(Arguments...)> target) {
        target_ = std::move(target);
        std::erase(set_.unconnected_, name_);
    }

    Result operator()(Arguments... arguments) const {
        return target_ ? target_(std::forward<Arguments>(arguments)...) : Result();
    }

private:
    PortSet& set_;
    std::string_view name_;
    std::function<Result(Arguments...)> target_;
};

}  // namespace kw::core
