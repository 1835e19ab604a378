#pragma once

#include <memory>

#include "ui/fwd.h"
#include "ui/widgets/list.h"

namespace kw::core {

struct Game;
struct Zhanbao;

/// The row of a report on the garrison's defence, with its replay and, after a defeat, revenge.
class ZhanbaoPref : public ui::ListRow {
public:
    explicit ZhanbaoPref(Game& game);

    void UpdateShow(std::shared_ptr<Zhanbao> report);

private:
    void Huifang();
    void Fuchou();

    Game& game_;
    std::shared_ptr<Zhanbao> zb;
    ui::Label& isvic;
    ui::Column& texts_;
    ui::Label& jingongname;
    ui::Label& time;
    ui::Button& fuchoug;
};

}  // namespace kw::core
