#pragma once

#include <string>
#include <string_view>

#include "ui/fwd.h"

namespace kw::core {

class GonggaoPref;

/// The server's notices (gonggao), shown in place of the login panel.
class NoticeBoard {
public:
    NoticeBoard(ui::Node& parent, ui::Node& loginmain);

    /// The body's lines are joined by '&'.
    void SetNotices(std::string_view headline, std::string_view body);
    bool HasHeadline() const { return !gonggao1.empty(); }

    void OnClickGonggao();

private:
    void InitGonggao();
    void GonggaoBack();

    ui::Node& loginmain_;
    ui::Popup& gonggaoInter;
    ui::Label& gonggao1l;
    ui::List<GonggaoPref>& gonggaotable;
    std::string gonggao1, gonggao2;
};

}  // namespace kw::core
