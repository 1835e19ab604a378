/*
 * Writes a game command as one text parameter and turns the single text of its reply into named
 * values. DecodePackage reads that text, splits it at line breaks and has ReadFields name the
 * lines by position. Action1999 uses one fixed list of names, while Action2000 picks by the number
 * of lines how much of a longer list applies. SendParameter also settles what ReportsFailure will
 * answer for this request.
 */
#include "net/command_actions.h"

#include <algorithm>
#include <array>
#include <span>

#include "base/fields.h"
#include "base/log.h"
#include "base/lookup.h"
#include "base/text.h"
#include "net/net_reader.h"

namespace kw::net {
namespace {

constexpr std::string_view kCommand = "testpa";
constexpr std::string_view kStatus = "actionstatus";

constexpr auto kShortReply =
    std::to_array<std::string_view>({kCommand, "pstr", "pstr2", "pstr3", "pstr4", "pstr5", kStatus});

// clang-format off
constexpr auto kLongReply = std::to_array<std::string_view>({
    kCommand, "userziyuan", "userwujiang", "userjianghun", "usermap", "userdaoju", "userzhudi", "usertask",
    "userachieve", "usermail", "userfriends", "pstr", "pstr2", "pstr3", "pstr4", "pstr5", "pstrmsg", kStatus,
    "jianghunyes",
    "zhuxianpians", "pstr6",
    "userzhujiemian",
    "useryindaotaskchain", "usermorenchuzhan", "pstr7", "pstr8", "pstr9"});
// clang-format on

/// A length that the long reply may have, and how many names its result then holds; those past its end are empty.
struct LongForm {
    int lines;
    std::size_t names;
};

// For example, 18 lines are given 19 names, so the result also holds "jianghunyes" as an empty
// text.
constexpr std::array kLongForms{LongForm{18, 19}, LongForm{19, 21}, LongForm{21, 27}, LongForm{22, 27},
                                LongForm{27, 27}};

ActionResult NameLines(const Fields& lines, std::span<const std::string_view> names) {
    ActionResult result;
    for (int position = 0; const std::string_view name : names) {
        if (name == kStatus) {
            // The status has to be stored as an int, because DecodePackage asks for it with
            // Get<int>, which throws on a text.
            result.Set(name, lines.Int(position));
        } else {
            // Names can outnumber lines: 19 names over 18 lines also ask for position 18.
            result.Set(name, lines.Has(position) ? lines.Text(position) : std::string());
        }
        ++position;
    }
    return result;
}

/// The text without the lines that no reply has a name for, so that their number costs nothing.
std::string_view KnownLines(std::string_view text) {
    std::size_t start = 0;
    for (std::size_t line = 0; line < kLongReply.size(); ++line) {
        const std::size_t end = text.find('\n', start);
        if (end == text.npos) return text;
        start = end + 1;
    }
    // The loop has passed 27 line breaks here, and start - 1 leaves out the last of them, which
    // would otherwise open a 28th, empty field. A text of 30 lines is thus read as one of 27.
    return text.substr(0, start - 1);
}

}  // namespace

void CommandAction::SendParameter(NetWriter& writer, const ActionParam& parameters) {
    const std::optional<std::string_view> command = parameters.FindText(kCommand);
    // Set anew by every send, so an action that is used again follows its latest command.
    mayBeErrorReport_ = command && Before(*command, ',') == "errorinfo";
    writer.writeString(kCommand, command);
}

void CommandAction::DecodePackage(NetReader* reader) {
    // This string must live until the method ends, since KnownLines returns a view into it.
    const std::optional<std::string> text = Required(reader).readString();
    if (!text) throw MalformedBytes("the reply text is cut short");
    const Fields lines(KnownLines(*text), '\n');
    actionResult = ReadFields(lines);

    // Never the text itself: replies to login commands carry the password.
    const std::string_view word = Before(lines.View(0), ',');
    // The result is already stored at this point, so a poll skips the log line and nothing else.
    if (IsPoll(word)) return;
    LogDebug("Action {} reply {}: status {}, {} bytes", ActionId(), word, actionResult.Get<int>(kStatus), text->size());
}

ActionResult Action1999::ReadFields(const Fields& lines) const { return NameLines(lines, kShortReply); }

ActionResult Action2000::ReadFields(const Fields& lines) const {
    const LongForm* form = FindRow(kLongForms, &LongForm::lines, lines.Count());
    if (!form) throw MalformedText(fmt::format("a reply cannot have {} fields", lines.Count()));
    return NameLines(lines, std::span(kLongReply).first(form->names));
}

}  // namespace kw::net
