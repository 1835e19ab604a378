/*
 * Turns the stored JSON text of a reply into a typed value, parsing it anew on each call.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "net/net_reader.h"

namespace kw::net {

template <class Value>
Value NetReader::readValue() const {
    return nlohmann::json::parse(Data).get<Value>();
}

}  // namespace kw::net
