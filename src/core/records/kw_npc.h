#pragma once

#include <string>
#include <string_view>

namespace kw::core {

/// A character of the story scenes:
/// "id,name,status,is a man,task status,icon,scene,dialogues by status,favour,liked items,sparring offer".
struct KWNPC {
    KWNPC() = default;
    explicit KWNPC(std::string_view text);

    /// The dialogue for the current status; 0 when there is none.
    int GetDiaNum() const;
    /// The current status shows a badge.
    bool HasTanhao() const;
    /// The favour in words, from "冷淡" to "崇拜".
    std::string_view FavourLevel() const;

    int id = 0;
    std::string name;
    int status = 0;
    bool isman = false;
    int taskstatus = 0;
    std::string icon;
    int posnum = 0;
    /// A '=' list of "status_dialogue id_badge".
    std::string statuschange;
    int haogan = 0;
    /// A '=' list of item names.
    std::string aihao;
    /// "offer_largest line-up_fight id_unused_allowed generals".
    std::string qiecuoinfo;
};

}  // namespace kw::core
