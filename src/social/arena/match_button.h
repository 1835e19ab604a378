#pragma once

#include "ui/widgets/button.h"

namespace kw::core {
class Poll;
}

namespace kw::social {

/// The button that starts the search for other players, and cancels it.
class MatchButton : public ui::Widget<MatchButton, ui::Button> {
public:
    explicit MatchButton(std::string name, ui::Action onTap = {});

    bool IsMatching() const { return matching_; }
    void SetMatching(bool matching);

private:
    bool matching_ = false;
};

/// The text with one to three full stops, which count the second from one poll to the next.
std::string WithDots(std::string_view text, const core::Poll& poll);

}  // namespace kw::social
