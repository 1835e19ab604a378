#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/fields.h"
#include "core/records/dijun.h"

namespace kw::core {

/// The hosts standing on a node. A node of an older copy of the map shares the list of the current one.
using Hosts = std::shared_ptr<Records<Dijun>>;

/// One place on the exploration map: "name#type#x#y#desc#explored#status#durability#left#dialogue#item#host#…".
struct Node {
    Node() = default;
    explicit Node(std::string_view text);

    std::string name;
    std::string type;
    int x = 0;
    int y = 0;
    std::string desc;
    bool istansuo = false;
    std::string status;
    Hosts enemylist = std::make_shared<Records<Dijun>>();
    int naijiu = 0;
    int naijiunow = 0;
    std::string dia;
    std::string item;
};

}  // namespace kw::core
