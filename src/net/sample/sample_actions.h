#pragma once

namespace kw::net {
class Net;
}

namespace kw::net::sample {

struct GameSetting;

/// The ranking actions are sent in protocol-buffers form when their parameters are made around a record
/// (ActionParam::Around), and with named parameters otherwise.
enum SampleAction {
    kRankEntryAction = 100,    ///< RankData, to a result around a RankData or around none
    kAddRankAction = 1000,     ///< RankData, to no result
    kRankPageAction = 1001,    ///< Request1001Pack, to a result around a Response1001Pack or around none
    kPassportAction = 1002,    ///< gives "passportID" and "password"
    kLoginAction = 1004,       ///< gives "SessionID", "UserID", "GuideID" and more, and starts the session
    kCreateRoleAction = 1005,  ///< takes "roleName", "Sex" and "HeadID"
    kRoleInfoAction = 1008,    ///< gives "RoleName" and more, or no result when refused
};

/// Lets the front end send the sample actions. The settings must outlive it.
void RegisterSampleActions(Net& net, GameSetting& setting);

}  // namespace kw::net::sample
