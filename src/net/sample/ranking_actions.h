#pragma once

#include "net/sample/base_action.h"

namespace kw::net::sample {

/// An action of the ranking, which speaks protocol buffers or named parameters as its parameters choose.
class RankingAction : public BaseAction {
protected:
    using BaseAction::BaseAction;

    /// Writes the record that the parameters are made around; false, writing nothing, when they are named values.
    template <class Record>
    bool SendRecord(NetWriter& writer, const ActionParam& parameters);
    void SendEntry(NetWriter& writer, const ActionParam& parameters);

    bool isCustom = false;
};

/// Asks for one entry of the ranking.
class Action100 final : public RankingAction {
public:
    Action100() : RankingAction(kRankEntryAction) {}

private:
    void SendParameter(NetWriter& writer, const ActionParam& parameters) override { SendEntry(writer, parameters); }
    void DecodePackage(NetReader* reader) override;
};

/// Adds an entry to the ranking.
class Action1000 final : public RankingAction {
public:
    Action1000() : RankingAction(kAddRankAction) {}

private:
    void SendParameter(NetWriter& writer, const ActionParam& parameters) override;
    void DecodePackage(NetReader* reader) override;
};

/// Asks for one page of the ranking.
class Action1001 final : public RankingAction {
public:
    Action1001() : RankingAction(kRankPageAction) {}

private:
    void SendParameter(NetWriter& writer, const ActionParam& parameters) override;
    void DecodePackage(NetReader* reader) override;
};

}  // namespace kw::net::sample
