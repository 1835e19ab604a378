/*
 * Fills a message in one of two ways: from a comma-separated text with the stamp it carries, or
 * from ready values with the server's current time.
 */
#include "core/records/message.h"

#include "base/fields.h"
#include "core/records/server_clock.h"

namespace kw::core {

Message::Message(std::string_view text, const ServerClock& clock, bool ismaply) {
    const Fields fields(text, ',');
    fromUserId = fields.Text(0);
    fromUserName = fields.Text(1);
    toUserName = fields.Text(2);
    toUserId = fields.Text(3);
    content = fields.Text(4);
    messageType = fields.Text(5);
    // The stamp is moved by `timesp`; one that ends up at 0 or below gives the device's time
    // instead.
    sendTime = clock.GetDateTime(fields.View(6));
    lv = fields.Int(7);
    // The chat form ends at the level, so `agreenum` stays 0 and `msgid` empty.
    if (!ismaply) return;
    agreenum = fields.Int(8);
    msgid = fields.Text(9);
}

Message::Message(std::string fromId, std::string fromName, std::string toId, std::string toName, std::string text,
                 std::string kind, int level, const ServerClock& clock)
    : fromUserId(std::move(fromId)),
      fromUserName(std::move(fromName)),
      toUserName(std::move(toName)),
      toUserId(std::move(toId)),
      content(std::move(text)),
      sendTime(clock.GetNowTime()),
      messageType(std::move(kind)),
      lv(level) {}

}  // namespace kw::core
