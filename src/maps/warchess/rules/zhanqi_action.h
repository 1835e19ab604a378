#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kw::maps {

/// The command word of the player's orders and of the client's answers for the computer.
inline constexpr std::string_view kOrderWord = "zhanqireceivefromplayer";

/// One step of an action list: "type>content>id".
struct ZhanqiAction {
    explicit ZhanqiAction(std::string_view info);
    ZhanqiAction(std::string_view actionType, std::string actionContent, int actionId = 1)
        : type(actionType), content(std::move(actionContent)), id(actionId) {}
    std::string ToStr() const;

    std::string type, content;
    int id = 0;
};

/// A line of dialogue: "box.speaker.portrait.words".
struct ZhanqiDia {
    explicit ZhanqiDia(std::string_view info);

    int pos = 0;
    std::string name, icon, content;
};

/// A point to which the battle can be rewound: "turn;cell=cell…;army#army…".
struct ZhanqiTimeLeap {
    explicit ZhanqiTimeLeap(std::string_view info);

    int turn = 0;
    std::vector<std::string> nodes, armys;
};

}  // namespace kw::maps
