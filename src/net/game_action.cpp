/*
 * Takes a request through its stages: Send writes it, TryDecodePackage reads the reply and
 * OnCallback passes the result on. The two reply stages turn an exception into false and a stored
 * error text by way of Failed, while Send clears the writer and lets the exception through.
 */
#include "net/game_action.h"

#include "base/log.h"

namespace kw::net {

int GameAction::AddCallback(ReplyCallback callback) {
    // An empty callback is not stored but still uses up a key, and erasing that key later does no
    // harm.
    if (callback) Callback.emplace(nextKey_, std::move(callback));
    return nextKey_++;
}

Bytes GameAction::Send(NetWriter& writer, const ActionParam& parameters) {
    // With the writer's counter at 8, this request is number 7.
    Head.MsgId = writer.MsgId() - 1;
    try {
        SetActionHead(writer);
        SendParameter(writer, parameters);
        Bytes request = writer.PostData();
        writer.resetData();
        return request;
    } catch (...) {
        // Or the half-written parameters would travel with the next request.
        writer.resetData();
        throw;
    }
}

bool GameAction::TryDecodePackage(NetReader* reader) {
    try {
        DecodePackage(reader);
        return true;
    } catch (const std::exception& error) {
        return Failed(fmt::format("Action {} decode package error:{}", ActionId(), error.what()));
    }
}

// Callbacks run in the order they were added, and the first that throws keeps the later ones from
// running.
bool GameAction::OnCallback(const ActionResult& result) {
    try {
        // A copy, as a callback may remove one.
        for (const auto callbacks = Callback; const auto& [key, callback] : callbacks) callback(result);
        return true;
    } catch (const std::exception& error) {
        return Failed(fmt::format("Action {} callback process error:{}", ActionId(), error.what()));
    }
}

void GameAction::SetActionHead(NetWriter& writer) { writer.writeInt32("actionId", ActionId()); }

NetReader& GameAction::Required(NetReader* reader) {
    if (!reader) throw std::runtime_error("no reply");
    return *reader;
}

bool GameAction::Failed(std::string error) {
    error_ = std::move(error);
    LogDebug("{}", error_);
    return false;
}

}  // namespace kw::net
