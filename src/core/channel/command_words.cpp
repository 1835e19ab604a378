/*
 * Sorts command words into groups that decide how the channel gates and logs them, each question
 * being a lookup among fixed words.
 */
#include "core/channel/command_words.h"

#include "base/lookup.h"

namespace kw::core {
namespace {

constexpr std::string_view kPollingWords[]{
    "teamwaiting",      "updatelmz",        "getguanzhanname", "updatefriendpvpguanzhaning",
    "sendcaozuojilu",   "updatebaguazhen",  "updateshangluo",  "updateyuanzheng",
    "gongdajudianing",  "posclick",         "teamchoosing",    "teammatching",
    "teamwaitfighting", "teamwaitexcuting", "listeningmsg",    "shoucheng",
    "pvpmatching"};

// A word belongs here only if its reply handler calls ReleaseGate; otherwise the gate would stay
// closed after the reply.
constexpr std::string_view kSelfReleasingWords[]{
    "zdzdjieguo",           "yijianequipjianghunstart", "chuzheng",     "checkyuanzhengisfirst",
    "checkshangluoisfirst", "lianmengxuanzhan",         "lianmengboss", "getlianmenginfo"};

// Each word here is also a polling word. Replies to some, such as "pvpmatching", still leave a log
// line, as HasQuietReply names fewer.
constexpr std::string_view kQuietWords[]{"teamchoosing",    "listeningmsg",    "pvpmatching",   "teamwaitexcuting",
                                         "updatebaguazhen", "updateyuanzheng", "updateshangluo"};

// A gift code is worth goods, and one of them opens the operator's grant screen.
constexpr std::string_view kSecretWords[]{"duihuanma"};

}  // namespace

bool IsPollingWord(std::string_view word) { return IsIn(word, kPollingWords); }

bool OpensGateInItsHandler(std::string_view word) { return IsIn(word, kSelfReleasingWords); }

std::string_view LoggedPart(std::string_view word, std::string_view command) {
    // An empty result means that nothing is logged; "duihuanma,ABC" gives just "duihuanma".
    if (IsIn(word, kQuietWords)) return {};
    return IsIn(word, kSecretWords) ? word : command;
}

bool HasQuietReply(std::string_view word) { return IsOneOf(word, "teamchoosing", "listeningmsg", "teamwaitexcuting"); }

}  // namespace kw::core
