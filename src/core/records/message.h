#pragma once

#include <string>
#include <string_view>

#include "core/records/date_time.h"

namespace kw::core {

class ServerClock;

/// One chat message, notice or comment:
/// "sender id,sender name,receiver name,receiver id,content,kind,stamp,level[,agreements,comment id]".
struct Message {
    Message() = default;
    /// The chat form, or with `ismaply` the comment form.
    Message(std::string_view text, const ServerClock& clock, bool ismaply = false);
    /// A message that the player sends now.
    Message(std::string fromId, std::string fromName, std::string toId, std::string toName, std::string text,
            std::string kind, int level, const ServerClock& clock);

    std::string fromUserId;
    std::string fromUserName;
    std::string toUserName;
    /// The receiver of a private message, the share marker of a world message or the board of a comment.
    std::string toUserId;
    std::string content;
    DateTime sendTime;
    /// "tofriend", "toworld", "addfriend" and so on.
    std::string messageType;
    int lv = 0;
    bool isread = false;
    int agreenum = 0;
    std::string msgid;
};

}  // namespace kw::core
