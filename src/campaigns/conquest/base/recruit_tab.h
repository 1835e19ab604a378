#pragma once

#include "campaigns/conquest/base/base_page.h"

namespace kw::campaigns {

/// The base's tab that starts and cancels recruiting and emergency recruiting. The server counts their times down.
class RecruitTab {
public:
    RecruitTab(TaofaManager& manager, ConquestBase& base);

private:
    struct Kind {
        /// Starts the names of its labels.
        std::string name;
        std::string caption, buttonName, startWord, cancelWord, soldier, sky;
    };

    /// The plate of one kind of recruiting.
    struct Drive {
        void Show(bool underWay, int secondsLeft, int number, int percent) const;

        std::string caption;
        ui::Label& time;
        ui::Label& count;
        ui::Label& rate;
        ui::Button& button;
    };

    Drive AddDrive(const Kind& kind);
    void UpdateZhengbing();

    TaofaManager& manager_;
    ui::Column& zhengbing;
    const Drive ordinary_, emergency_;
};

}  // namespace kw::campaigns
