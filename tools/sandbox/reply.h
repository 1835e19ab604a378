#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kw::sandbox {

inline constexpr int kHeartbeatAction = 1;
inline constexpr int kStartAction = 1999;
inline constexpr int kGameAction = 2000;
inline constexpr int kEnterAction = 2001;

/// One command as the server received it: "word,arguments".
struct Command {
    int action = 0;
    std::string text;
    /// The zone by which it came, from 1.
    int zone = 1;

    std::string Word() const;
    /// Everything after the first comma.
    std::string Arguments() const;
    /// One argument, counted from 0; empty when it is missing.
    std::string Argument(int index) const;
    /// The same as a number; 0 when it is none.
    int Number(int index) const;
};

/// What the server answers to one command: Reply().Status(2).Pstr("宝石不足").Set("usermail", "0").
class Reply {
public:
    /// No answer at all.
    static Reply Silence();
    /// A head with this status and description, and no body.
    static Reply HeadStatus(int status, std::string description = "");
    /// This text as the body, in place of the fields.
    static Reply RawText(std::string text);
    /// These bytes as the whole reply, head included.
    static Reply RawBytes(std::string bytes);

    /// The names of the lines of an action's reply, in order.
    static const std::vector<std::string_view>& FieldNames(int action);

    /// Sets a field by its wire name: "pstr7", "pstrmsg", "userziyuan". An unknown name throws.
    Reply& Set(std::string_view field, std::string text);
    const std::string& Get(std::string_view field) const;

    /// 1 unless set.
    Reply& Status(int status) { return Set("actionstatus", std::to_string(status)); }
    Reply& Pstr(std::string text) { return Set("pstr", std::move(text)); }
    /// "pstr2" to "pstr9".
    Reply& Pstr(int number, std::string text) { return Set("pstr" + std::to_string(number), std::move(text)); }
    Reply& Block(std::string_view name, std::string text) { return Set(name, std::move(text)); }

    /// The lines of the reply to this command, or the raw text. "testpa" echoes the word unless it was set.
    std::string Text(const Command& command) const;
    /// Head and body, uncompressed and unframed; none for silence.
    std::optional<std::string> Bytes(const Command& command, int messageId) const;

private:
    enum class Form { Fields, Silence, HeadOnly, RawText, RawBytes };

    static Reply Raw(Form form, std::string text);

    Form form_ = Form::Fields;
    std::map<std::string, std::string, std::less<>> fields_{{"actionstatus", "1"}};
    int headStatus_ = 0;
    std::string raw_;
};

}  // namespace kw::sandbox
