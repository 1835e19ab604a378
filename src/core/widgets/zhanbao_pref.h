#pragma once

#include <memory>

#include "ui/fwd.h"
#include "ui/widgets/list.h"

namespace kw::core {

struct Game;
struct Zhanbao;

/// The row of a battle report: how it went, against whom and when, and its replay.
class ReportRow : public ui::ListRow {
public:
    void UpdateShow(std::shared_ptr<Zhanbao> report);

protected:
    ReportRow(std::string name, Game& game);

    /// A further button, before the replay's.
    ui::Button& AddAction(std::string name, std::string_view caption, ui::Action action);

    Game& game_;
    std::shared_ptr<Zhanbao> zb;

private:
    void Huifang();

    ui::Label& isvic;
    ui::Column& texts_;
    ui::Label& jingongname;
    ui::Label& time;
    ui::Button& replay_;
};

/// The row of a report on the garrison's defence, which offers revenge after a defeat.
class ZhanbaoPref : public ReportRow {
public:
    explicit ZhanbaoPref(Game& game);

    void UpdateShow(std::shared_ptr<Zhanbao> report);

private:
    void Fuchou();

    ui::Button& fuchoug;
};

}  // namespace kw::core
