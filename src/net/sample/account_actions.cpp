#include "net/sample/account_actions.h"

#include <charconv>

#include "base/log.h"
#include "base/text.h"
#include "net/net.h"
#include "net/net_reader.h"
#include "net/sample/des_algorithm_new.h"
#include "net/sample/game_setting.h"

namespace kw::net::sample {
namespace {

enum class Wire { Text, Int, Byte };

/// One value of a reply, and the name that it gets in the result.
struct ReplyField {
    std::string_view name;
    Wire wire = Wire::Text;
};

ActionResult ReadNamed(NetReader& reader, std::initializer_list<ReplyField> fields) {
    ActionResult result;
    for (const auto& [name, wire] : fields) {
        if (wire != Wire::Text) {
            result.Set(name, wire == Wire::Int ? reader.getInt() : reader.getByte());
        } else if (std::optional<std::string> text = reader.readString()) {
            result.Set(name, std::move(*text));
        }
    }
    return result;
}

std::uint64_t ParseUserId(std::string_view text) {
    std::uint64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size()) throw MalformedBytes("the user id is not a number");
    return id;
}

void WriteScreen(NetWriter& writer, const GameSetting& setting) {
    writer.writeInt32("ScreenX", setting.ScreenX);
    writer.writeInt32("ScreenY", setting.ScreenY);
}

}  // namespace

void Action1002::SendParameter(NetWriter& writer, const ActionParam&) {
    writer.writeInt32("MobileType", setting_.MobileType);
    writer.writeInt32("GameID", setting_.GameID);
    writer.writeString("RetailID", setting_.RetailID);
    writer.writeString("ClientAppVersion", setting_.ClientAppVersion);
    WriteScreen(writer, setting_);
    writer.writeString("DeviceID", setting_.DeviceID);
    writer.writeInt32("ServerID", setting_.ServerID);
}

void Action1002::DecodePackage(NetReader* reader) {
    actionResult = ReadNamed(Required(reader), {{"passportID"}, {"password"}});
}

void Action1004::SendParameter(NetWriter& writer, const ActionParam&) {
    if (!setting_.Password) throw std::invalid_argument("there is no password to log in with");
    writer.writeInt32("MobileType", setting_.MobileType);
    writer.writeString("Pid", setting_.Pid);
    writer.writeString("Pwd", DESAlgorithmNew().EncodePwd(*setting_.Password, setting_.ClientPasswordKey));
    writer.writeString("DeviceID", setting_.DeviceID);
    WriteScreen(writer, setting_);
    writer.writeString("RetailID", setting_.RetailID);
    writer.writeInt32("GameType", setting_.GameID);
    writer.writeInt32("ServerID", setting_.ServerID);
    writer.writeString("RetailUser", "");
    writer.writeString("ClientAppVersion", setting_.ClientAppVersion);
}

void Action1004::DecodePackage(NetReader* reader) {
    actionResult = ReadNamed(Required(reader), {{"SessionID"},
                                                {"UserID"},
                                                {"UserType", Wire::Int},
                                                {"LoginTime"},
                                                {"GuideID", Wire::Int},
                                                {"PassportId"},
                                                {"RefeshToken"},
                                                {"QihooUserID"},
                                                {"Scope"}});
    NetWriter& writer = net_.Writer();
    writer.setUserID(ParseUserId(Trim(actionResult.Get<std::string>("UserID"))));
    if (const auto session = actionResult.FindText("SessionID")) writer.setSessionID(std::string(*session));
    net_.ReBuildHearbeat();
}

void Action1005::SendParameter(NetWriter& writer, const ActionParam& parameters) {
    writer.writeString("UserName", parameters.FindText("roleName"));
    writer.writeString("Sex", parameters.FindText("Sex"));
    writer.writeString("HeadID", parameters.FindText("HeadID"));
    writer.writeString("RetailID", setting_.RetailID);
    writer.writeString("Pid", setting_.Pid);
    writer.writeInt32("MobileType", setting_.MobileType);
    WriteScreen(writer, setting_);
    writer.writeString("ClientAppVersion", setting_.ClientAppVersion);
    writer.writeInt32("GameType", setting_.GameID);
    writer.writeInt32("ServerID", setting_.ServerID);
}

void Action1005::DecodePackage(NetReader* reader) {
    // The reply holds nothing, but a request that got none has created no role.
    Required(reader);
    LogDebug("1");
    actionResult = ActionResult();
}

void Action1008::DecodePackage(NetReader* reader) {
    NetReader& reply = Required(reader);
    if (!reply.Success()) {
        LogError("Action {} error {}-{}", ActionId(), reply.StatusCode(), reply.Description());
        return;
    }
    actionResult = ReadNamed(reply, {{"RoleID", Wire::Int},
                                     {"RoleName"},
                                     {"HeadImg"},
                                     {"Sex", Wire::Byte},
                                     {"LvNum", Wire::Int},
                                     {"ExperienceNum", Wire::Int},
                                     {"LifeNum", Wire::Int},
                                     {"LifeMaxNum", Wire::Int}});
    setting_.RoleName = actionResult.FindText("RoleName");
}

}  // namespace kw::net::sample
