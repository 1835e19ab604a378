#pragma once

#include "operator/statistics/kw_user.h"
#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::console {

class DateForm;
class FenxiDanbiaoPref;

/// The statistics screen: narrows the users of the dump by date, task and device, and charts one measure.
class FenxiManager {
public:
    explicit FenxiManager(core::Game& game);

    /// Every user of the last sound dump.
    const Users& Dump() const { return kwusers; }

private:
    void AddSelectionForm(ui::Node& forms);
    void AddChartForm(ui::Node& forms);

    void UpdateKWuserInter(std::string_view dump);
    void ChooseTime();
    void ChooseDevice(bool android);
    void UpdateShow();
    void FenxiBack();

    core::Game& game_;
    ui::Page& fenxiInter;
    ui::ScrollView& view_;
    DateForm* dates_ = nullptr;
    ui::InputField *starttaskid = nullptr, *endtaskid = nullptr;
    ui::Label *shebeil = nullptr, *typel = nullptr, *bgtypel = nullptr;
    ui::Group<FenxiDanbiaoPref>* fenxigrid = nullptr;

    Users kwusers, allnowuser, nowuser;
    std::string type, bgtype;
};

}  // namespace kw::console
