#pragma once

#include <string_view>

namespace kw::core {

/// The parts of the player's state that a reply can carry. An empty one keeps what is held.
struct StateBlocks {
    std::string_view jhs = {};           ///< "userjianghun": souls
    std::string_view wjs = {};           ///< "userwujiang": generals
    std::string_view ziyuan = {};        ///< "userziyuan": resources
    std::string_view map = {};           ///< "usermap": the exploration map
    std::string_view dj = {};            ///< "userdaoju": items
    std::string_view zhudi = {};         ///< "userzhudi": the garrison
    std::string_view tks = {};           ///< "usertask": tasks
    std::string_view acs = {};           ///< "userachieve": achievements
    std::string_view umail = {};         ///< "usermail": mails
    std::string_view ufd = {};           ///< "userfriends": friends
    std::string_view jhys = {};          ///< "jianghunyes": soul presets
    std::string_view zxps = {};          ///< "zhuxianpians": main-story volumes
    std::string_view zjm = {};           ///< "userzhujiemian": the story hub
    std::string_view ydtc = {};          ///< "useryindaotaskchain": guide tasks
    std::string_view morenchuzhan = {};  ///< "usermorenchuzhan": default line-ups
};

}  // namespace kw::core
