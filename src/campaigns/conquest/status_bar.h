#pragma once

#include "ui/fwd.h"
#include "ui/widgets/boxes.h"

namespace kw::campaigns {

struct ConquestStatus;

/// The player's title, lands, power and grain, over his three metals and their incomes.
class ConquestStatusBar : public ui::Widget<ConquestStatusBar> {
public:
    ConquestStatusBar();

    void UpdateShow(const ConquestStatus& status);

private:
    struct Metal {
        ui::Label& held;
        ui::Label& income;
    };

    ui::Label& AddFigure(std::string name, std::string_view caption);
    Metal AddMetal(const std::string& name, std::string_view metal, Colour colour);

    ui::Row& standing_;
    ui::Label& juewei;
    ui::Label& lingdi;
    ui::Label& shili;
    ui::Label& junliang;
    ui::Row& metals_;
    Metal gold_, silver_, copper_;
};

}  // namespace kw::campaigns
