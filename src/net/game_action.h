#pragma once

#include <map>
#include <string>

#include "net/failure.h"
#include "net/head_formater.h"

namespace kw::net {

class NetReader;

/// One request of one kind: writes its parameters, decodes its reply and calls its sender back.
class GameAction {
public:
    explicit GameAction(int actionId) { Head.ActionId = actionId; }
    virtual ~GameAction() = default;

    PackageHead Head;
    FailureCallback onFailure;

    int ActionId() const { return Head.ActionId; }

    /// Gives the key by which the callback can be removed.
    int AddCallback(ReplyCallback callback);
    void RemoveCallback(int key) { Callback.erase(key); }

    /// The finished request. The writer is left on its next parameter text, also when this throws.
    Bytes Send(NetWriter& writer, const ActionParam& parameters);
    /// The reader is null when no reply came. Both of these catch a failure, log it and give false.
    bool TryDecodePackage(NetReader* reader);
    bool OnCallback(const ActionResult& result);
    /// What was logged for the last such failure.
    const std::string& Error() const { return error_; }

    virtual const ActionResult& GetResponseData() const = 0;
    /// Whether the server should be told when this request fails.
    virtual bool ReportsFailure() const { return true; }

protected:
    virtual void SetActionHead(NetWriter& writer);
    virtual void SendParameter(NetWriter& writer, const ActionParam& parameters) = 0;
    virtual void DecodePackage(NetReader* reader) = 0;

    /// The reader, for a decoder that cannot do without a reply.
    static NetReader& Required(NetReader* reader);

private:
    bool Failed(std::string error);

    std::map<int, ReplyCallback> Callback;
    int nextKey_ = 0;
    std::string error_;
};

}  // namespace kw::net
