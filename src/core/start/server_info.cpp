/*
 * Reads a server from its comma-separated record: "3,East,host:80,busy" gives id 3, name "East",
 * url "host:80", status "busy".
 */
#include "core/start/server_info.h"

#include "base/fields.h"
#include "base/log.h"

namespace kw::core {

ServerInfo::ServerInfo(std::string_view text) {
    LogDebug("{}", text);
    const Fields fields(text, ',');
    id = fields.Int(0);
    name = fields.Text(1);
    url = fields.Text(2);
    status = fields.Text(3);
}

}  // namespace kw::core
