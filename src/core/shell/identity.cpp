/*
 * Passes the player's identity straight through to the device's stores and keeps no copy, so every
 * getter asks the store again.
 */
#include "core/shell/identity.h"

#include "platform/device.h"

namespace kw::core {
namespace {

// Saved entries are found by these texts; after a change to one, the value stored under the old
// key is no longer read.
constexpr std::string_view kGuestIdKey = "kelwanuuid";
constexpr std::string_view kAccountKey = "kelwanid";
constexpr std::string_view kPasswordKey = "kelwanpsw";
constexpr std::string_view kServerKey = "nowserver";

}  // namespace

std::string Identity::GuestId() const { return device_.keys.GetString(kGuestIdKey); }

void Identity::SetGuestId(std::string_view id) { device_.keys.SetString(kGuestIdKey, id); }

std::string Identity::Account() const { return device_.keys.GetString(kAccountKey); }

std::string Identity::Password() const { return device_.credentials.Get(kPasswordKey); }

void Identity::SetAccount(std::string_view account, std::string_view password) {
    device_.keys.SetString(kAccountKey, account);
    device_.credentials.Set(kPasswordKey, password);
}

int Identity::ServerId() const { return device_.keys.GetInt(kServerKey); }

void Identity::SetServerId(int id) { device_.keys.SetInt(kServerKey, id); }

// Overwrites the entries with empty values instead of removing them. SetAccount clears both the
// account and the password, which lie in different stores.
void Identity::Forget() {
    SetGuestId("");
    SetAccount("", "");
    SetServerId(0);
}

}  // namespace kw::core
