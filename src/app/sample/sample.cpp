/*
 * Steps that the sample screens share: sending to the default server, logging in, and writing or
 * reading the role fields.
 */
#include "app/sample/sample.h"

#include "base/log.h"

namespace kw::app::sample {

void Sample::SendToDefaultServer(int actionId, net::ReplyCallback callback, const net::ActionParam& parameters) {
    // The writer is shared and may still hold a ranking address, so the address is set again
    // before each send.
    net.Writer().SetUrl();
    net.Send(actionId, std::move(callback), parameters);
}

void Sample::SendLogin(const std::string& user, const std::string& pwd, net::ReplyCallback callback) {
    LogDebug("{}", net.Writer().initurl);
    // The login is sent without parameters, so the name and password must be in the shared
    // settings beforehand.
    options.setting.Pid = user;
    options.setting.Password = pwd;
    SendToDefaultServer(net::sample::kLoginAction, std::move(callback));
}

net::ActionParam Sample::RoleParameters(const std::string& roleName, bool firstRole) {
    return {{"roleName", roleName}, {"Sex", firstRole ? "0" : "1"}, {"HeadID", firstRole ? "role1" : "role2"}};
}

bool Sample::NeedsRole(const net::ActionResult& login) {
    return !login.IsNone() && login.Get<int>("GuideID") == net::sample::kCreateRoleAction;
}

}  // namespace kw::app::sample
