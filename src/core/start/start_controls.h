#pragma once

#include "ui/fwd.h"
#include "ui/node.h"

namespace kw::core {

/// The controls on the dark ground of the start scene: a pill that names the server, one large button beneath it,
/// and a row for lesser buttons. The server panel and the login panel lay them out alike.
struct StartControls {
    StartControls(ui::Node& panel, std::string serverLabelName);

    /// The text button at the pill's right end.
    ui::Pressable& AddServerSwitch(std::string name, ui::Action onTap);
    void AddMainButton(std::string name, std::string_view caption, ui::Action onTap);
    ui::Button& AddLesserButton(std::string name, std::string_view caption, ui::Action onTap);

    ui::Column& column;
    ui::Row& pill;
    ui::Label& serverName;
    ui::Stack& middle;
    ui::Row& lesser;
};

}  // namespace kw::core
