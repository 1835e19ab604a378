/*
 * Reads a mail's five fixed fields, then takes each further '+' field as an attachment.
 */
#include "core/records/mail_info.h"

#include "base/fields.h"

namespace kw::core {

MailInfo::MailInfo(std::string_view info) {
    const Fields fields(info, '+');
    fields.ReadFrom(0, id, name, desc, status, shengyutime);
    items.assign(fields.begin() + 5, fields.end());
}

}  // namespace kw::core
