#pragma once

#include "net/sample/base_action.h"

namespace kw::net::sample {

/// Asks for a new passport.
class Action1002 final : public BaseAction {
public:
    explicit Action1002(const GameSetting& setting) : BaseAction(kPassportAction), setting_(setting) {}

private:
    void SendParameter(NetWriter& writer, const ActionParam& parameters) override;
    void DecodePackage(NetReader* reader) override;

    const GameSetting& setting_;
};

/// Logs in, after which every request and the heartbeat carry the session.
class Action1004 final : public BaseAction {
public:
    Action1004(const GameSetting& setting, Net& net) : BaseAction(kLoginAction), setting_(setting), net_(net) {}

private:
    void SendParameter(NetWriter& writer, const ActionParam& parameters) override;
    void DecodePackage(NetReader* reader) override;

    const GameSetting& setting_;
    Net& net_;
};

/// Creates the role.
class Action1005 final : public BaseAction {
public:
    explicit Action1005(const GameSetting& setting) : BaseAction(kCreateRoleAction), setting_(setting) {}

private:
    void SendParameter(NetWriter& writer, const ActionParam& parameters) override;
    void DecodePackage(NetReader* reader) override;

    const GameSetting& setting_;
};

/// Asks for the role, and keeps its name in the settings.
class Action1008 final : public BaseAction {
public:
    explicit Action1008(GameSetting& setting) : BaseAction(kRoleInfoAction), setting_(setting) {}

private:
    void SendParameter(NetWriter&, const ActionParam&) override {}
    void DecodePackage(NetReader* reader) override;

    GameSetting& setting_;
};

}  // namespace kw::net::sample
