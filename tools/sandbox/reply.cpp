/*
 * Reads the parts of a command and writes the reply to it. A reply is either a set of named fields
 * or one raw string, and form_ decides how Text and Bytes treat it. The fields become lines only
 * when the command is known, since its action selects which names are written and in what order.
 */
#include "sandbox/reply.h"

#include <stdexcept>

#include "base/fields.h"
#include "base/lookup.h"
#include "base/text.h"
#include "sandbox/wire.h"

namespace kw::sandbox {

std::string Command::Word() const { return std::string(Before(text, ',')); }

// For "login,abc" the word has 5 letters and the arguments start at 6. For a bare "login" 6 would
// lie past the end, where substr throws, so it is held to 5.
std::string Command::Arguments() const { return text.substr(std::min(Word().size() + 1, text.size())); }

std::string Command::Argument(int index) const { return ElementOr(Split(Arguments(), ','), index); }

int Command::Number(int index) const { return TryParseInt(Argument(index)).value_or(0); }

Reply Reply::Raw(Form form, std::string text) {
    Reply reply;
    reply.form_ = form;
    reply.raw_ = std::move(text);
    return reply;
}

Reply Reply::Silence() { return Raw(Form::Silence, ""); }

Reply Reply::HeadStatus(int status, std::string description) {
    // The description travels in raw_, which Bytes puts into the head for this form and into the
    // body for RawText.
    Reply reply = Raw(Form::HeadOnly, std::move(description));
    reply.headStatus_ = status;
    return reply;
}

Reply Reply::RawText(std::string text) { return Raw(Form::RawText, std::move(text)); }

Reply Reply::RawBytes(std::string bytes) { return Raw(Form::RawBytes, std::move(bytes)); }

// The order here is the order of the lines sent, so moving or inserting a name shifts those after
// it. The start action has 7 lines, all others 27.
const std::vector<std::string_view>& Reply::FieldNames(int action) {
    static const std::vector<std::string_view> kShort{"testpa", "pstr",  "pstr2",       "pstr3",
                                                      "pstr4",  "pstr5", "actionstatus"};
    static const std::vector<std::string_view> kLong{"testpa",
                                                     "userziyuan",
                                                     "userwujiang",
                                                     "userjianghun",
                                                     "usermap",
                                                     "userdaoju",
                                                     "userzhudi",
                                                     "usertask",
                                                     "userachieve",
                                                     "usermail",
                                                     "userfriends",
                                                     "pstr",
                                                     "pstr2",
                                                     "pstr3",
                                                     "pstr4",
                                                     "pstr5",
                                                     "pstrmsg",
                                                     "actionstatus",
                                                     "jianghunyes",
                                                     "zhuxianpians",
                                                     "pstr6",
                                                     "userzhujiemian",
                                                     "useryindaotaskchain",
                                                     "usermorenchuzhan",
                                                     "pstr7",
                                                     "pstr8",
                                                     "pstr9"};
    return action == kStartAction ? kShort : kLong;
}

Reply& Reply::Set(std::string_view field, std::string text) {
    // A reply does not know its action yet, so names are checked against the long list, which
    // contains the short one. A field such as "usermail" is therefore accepted but left out when
    // the action turns out to be the start action.
    if (!IsIn(field, FieldNames(kGameAction))) throw std::invalid_argument(fmt::format("no reply field \"{}\"", field));
    fields_[std::string(field)] = std::move(text);
    return *this;
}

const std::string& Reply::Get(std::string_view field) const {
    // Static, so that the returned reference, and the views that Text takes of it, stay valid.
    static const std::string kEmpty;
    const auto found = fields_.find(field);
    return found == fields_.end() ? kEmpty : found->second;
}

std::string Reply::Text(const Command& command) const {
    if (form_ != Form::Fields) return raw_;
    const std::string word = command.Word();
    std::vector<std::string_view> lines;
    // An unset field still gives an empty line, which keeps the later ones in their places.
    for (const std::string_view field : FieldNames(command.action)) lines.push_back(Get(field));
    // Tests for presence, not for emptiness: a "testpa" set to an empty text stays empty.
    if (!fields_.contains("testpa")) lines.front() = word;
    return Join(lines, "\n");
}

std::optional<std::string> Reply::Bytes(const Command& command, int messageId) const {
    if (form_ == Form::Silence) return std::nullopt;
    if (form_ == Form::RawBytes) return raw_;
    const bool headOnly = form_ == Form::HeadOnly;
    // Only a head-only reply has a description; for raw text raw_ is the body and must not appear
    // twice.
    const std::string description = Counted(headOnly ? raw_ : "");
    const std::string time = Counted("");
    // A head-only reply ends after the time, without even the count of an empty body.
    const std::string body = headOnly ? "" : Counted(Text(command));
    const std::string rest =
        EncodeInt(headStatus_) + EncodeInt(messageId) + description + EncodeInt(command.action) + time + body;
    // The total length counts itself.
    return EncodeInt(static_cast<std::int32_t>(rest.size() + sizeof(std::int32_t))) + rest;
}

}  // namespace kw::sandbox
