#pragma once

#include <optional>
#include <string>

namespace kw::net::sample {

/// The device, client and account values that the sample actions send. The sample program owns one.
struct GameSetting {
    std::optional<std::string> Pid;
    /// In memory only: never stored and never logged.
    std::optional<std::string> Password;
    int MobileType = 1;
    std::string DeviceID = "32-E1-4C-36-F5-C140";
    int ScreenX = 860;
    int ScreenY = 460;
    std::string RetailID = "0000";
    int GameID = 1;
    int ServerID = 1;
    std::string ClientAppVersion = "1.0";
    std::optional<std::string> RoleName;

    /// The key under which the login enciphers the password; each deployment may set its own.
    std::string ClientPasswordKey = "k4=7=2bd";
};

}  // namespace kw::net::sample
