#pragma once

#include "ui/fwd.h"
#include "ui/widget.h"

namespace kw::core {
struct Buff;
}

namespace kw::battle {

class BuffIcon;

/// A buff with its description.
class EnemyBufPref : public ui::Widget<EnemyBufPref> {
public:
    EnemyBufPref();

    void UpdateShow(const core::Buff& buff);

private:
    BuffIcon& buficon;
    ui::Label& desc;
};

}  // namespace kw::battle
