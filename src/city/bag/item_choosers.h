#pragma once

#include <functional>
#include <string>

#include "base/fields.h"
#include "ui/fwd.h"

namespace kw::core {
class ItemIcon;
class Tips;
struct Wujiang;
}  // namespace kw::core

namespace kw::city {

class GeneralChoice;

/// Uses the selected item on what was chosen: one or more arguments, joined by ','.
using UseItemOn = std::function<void(const std::string& choice)>;

/// Chooses how many imperial souls (dipo) become those of which profession.
class ImperialSoulChooser {
public:
    ImperialSoulChooser(ui::Node& parent, UseItemOn use);

    void Open(int held);
    void Close();

private:
    void AddDipoNum();
    void DeDipoNum();
    void ChangeDipoType();
    void UpdateShow();

    ui::Popup& zixuandipointer;
    core::ItemIcon& icon_;
    ui::Row& typeLine_;
    ui::Label& zixuandipotype;
    ui::Label& zixuandiponuml;
    int zixuandiponum = 0;
    int held_ = 0, type_ = 0;
};

/// Chooses the general that a seal (shuaiyin) is exchanged for.
class SealChooser {
public:
    SealChooser(ui::Node& parent, UseItemOn use);

    void Open(const Records<core::Wujiang>& generals);
    void Close();

private:
    ui::Popup& zixuanjianglingInter;
    ui::List<GeneralChoice>& zixuanjianglingGrid;
};

/// Chooses the five generals among whom the amulet (hufu) draws. The choice is kept from one use to the next.
class AmuletChooser {
public:
    AmuletChooser(ui::Node& parent, core::Tips& tips, UseItemOn use);

    void Open(const Records<core::Wujiang>& generals);
    void Close();

private:
    static constexpr int kSlots = 5;

    void HufuZixuan(std::shared_ptr<core::Wujiang> general);
    void ZixuanHufuSure();
    void MarkChosen();
    GeneralChoice* SlotOf(const std::string& wjname) const;

    core::Tips& tips_;
    UseItemOn use_;
    ui::Popup& hufusuijiinter;
    ui::Group<GeneralChoice>& zixuanhufulist;
    ui::List<GeneralChoice>& zixuanhufugrid;
};

}  // namespace kw::city
