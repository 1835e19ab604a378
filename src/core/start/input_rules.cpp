/*
 * Checks what the player types before it is put into a command, and gives back the first tip that
 * applies, or nothing. Lengths are counted in UTF-16 units, not bytes, so five Chinese characters
 * count as 5 although they take 15 bytes.
 */
#include "core/start/input_rules.h"

#include <algorithm>

#include "base/text.h"

namespace kw::core {
namespace {

constexpr int kAccountLength = 11;
constexpr int kShortestPassword = 6, kLongestPassword = 16;
constexpr int kLongestRoleName = 5;

// UTF-8 sorts as its code points do.
bool IsNameCharacter(std::string_view character) {
    // The sizes must match because the comparison goes byte by byte: without that, "10" would fall
    // between "0" and "9". A three-byte full-width digit fails too, as it sorts above the last
    // Chinese character allowed.
    const auto within = [character](std::string_view first, std::string_view last) {
        return character.size() == first.size() && character >= first && character <= last;
    };
    return within("0", "9") || within("A", "Z") || within("a", "z") || within("\u4E00", "\u9FA5");
}

}  // namespace

// Commas are refused first because they separate the fields of a command, and one inside a
// password would shift every field after it. Passwords of 6 and of 16 units both pass.
std::optional<std::string_view> AccountProblem(std::string_view account, std::string_view password) {
    if (Contains(account, ",") || Contains(password, ",")) return "不能含有,";
    if (Utf16Length(account) != kAccountLength) return "帐号长度需要是11位";
    const int length = Utf16Length(password);
    if (length < kShortestPassword || length > kLongestPassword) return "密码长度不符";
    return std::nullopt;
}

// The order decides the tip: a short name with an X gets the X tip, not the one about characters.
// An empty name passes all three checks, and CreateSure relies on that.
std::optional<std::string_view> RoleNameProblem(std::string_view name) {
    if (Utf16Length(name) > kLongestRoleName) return "不能超过5个字";
    if (Contains(name, "X") || Contains(name, "x")) return "不能含有X,x";
    if (!IsHanzi(name)) return "昵称只能是汉字字母和数字组成";
    return std::nullopt;
}

// True for empty text, since no character breaks the rule.
bool IsHanzi(std::string_view text) { return std::ranges::all_of(Characters(text), IsNameCharacter); }

}  // namespace kw::core
