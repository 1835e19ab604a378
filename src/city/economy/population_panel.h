#pragma once

#include "ui/fwd.h"
#include "ui/widget.h"

namespace kw::core {
struct Game;
}

namespace kw::city {

struct Job;

/// The three jobs with their people and yields, over a line that sums them up and counts down to the collection.
class PopulationPanel : public ui::Widget<PopulationPanel> {
public:
    explicit PopulationPanel(core::Game& game);

    void UpdateShowRenKounum();
    /// The right end of the lower line, for buttons.
    ui::Row& Corner() { return line_; }

private:
    struct JobNames;
    struct JobView {
        const Job* job;
        ui::Label* people;
        ui::Label* yield;
    };

    void AddJob(ui::Node& parent, const JobNames& names);
    void AddPeople(const Job& job);
    void RemovePeople(const Job& job);
    void ShowCountdown();

    core::Game& game_;
    std::vector<JobView> jobs_;
    ui::Row& wells_;
    ui::Row& line_;
    ui::Grid& summary_;
    ui::Label& renkounum;
    ui::Label& beilvL;
    ui::Label& needtime;
    ui::Label& minxinshouyi;
};

}  // namespace kw::city
