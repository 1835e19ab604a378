#pragma once

#include "ui/fwd.h"
#include "ui/widgets/list.h"

namespace kw::core {
struct MailInfo;
}

namespace kw::city {

/// A mail's row: its title, the start of its text and the time that it has left.
class MailPref : public ui::ListRow {
public:
    MailPref();

    void UpdateShow(std::shared_ptr<core::MailInfo> mail);

    std::shared_ptr<core::MailInfo> mailinfo;

private:
    ui::Sprite& icon_;
    ui::Column& texts_;
    ui::Label& mailname;
    ui::Label& excerpt_;
    ui::Label& shengyutime;
};

}  // namespace kw::city
