#pragma once

#include <string>
#include <string_view>

namespace kw::platform {
struct Device;
}

namespace kw::core {

/// Who plays on this device, and where. The password is kept in the credential store only.
class Identity {
public:
    explicit Identity(platform::Device& device) : device_(device) {}

    std::string GuestId() const;
    void SetGuestId(std::string_view id);

    std::string Account() const;
    std::string Password() const;
    void SetAccount(std::string_view account, std::string_view password);

    /// The remembered server; 0 for none.
    int ServerId() const;
    void SetServerId(int id);

    void Forget();

private:
    platform::Device& device_;
};

}  // namespace kw::core
