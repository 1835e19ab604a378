/*
 * Switches one button between starting and cancelling a search, and adds the moving stops to the
 * search text.
 */
#include "social/arena/match_button.h"

#include "core/shell/poll.h"

namespace kw::social {

MatchButton::MatchButton(std::string name, ui::Action onTap) : Widget(std::move(name), "", std::move(onTap)) {
    SetMatching(false);
}

void MatchButton::SetMatching(bool matching) {
    matching_ = matching;
    SetCaption(matching ? "取消" : "匹配");
    SetStyle(matching ? Style::Plain : Style::Main);
}

// Below 0.33 gives one stop, below 0.66 two, otherwise three.
std::string WithDots(std::string_view text, const core::Poll& poll) {
    return std::string(text) + (poll.Elapsed() < 0.33f ? "。" : poll.Elapsed() < 0.66f ? "。。" : "。。。");
}

}  // namespace kw::social
