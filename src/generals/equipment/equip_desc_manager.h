#pragma once

#include <memory>

#include "base/signal.h"
#include "ui/fwd.h"
#include "ui/geometry.h"

namespace kw::core {
class ItemIcon;
struct Equip;
struct Game;
}  // namespace kw::core

namespace kw::generals {

/// The pop-up with the details of a piece of equipment, and the questions before anything is done to it.
class EquipDescManager {
public:
    explicit EquipDescManager(core::Game& game);

    /// Fills the pop-up and shows it.
    void UpdateShow(std::shared_ptr<core::Equip> e, bool isonlyread);
    void Close();

    /// The item that was shown last.
    std::shared_ptr<core::Equip> equip;
    /// The player has confirmed that the selected general should wear it.
    Signal<> equipConfirmed;

private:
    ui::MessagePopup& AddQuestion(const char* name, const char* title, const char* closeName, const char* textName);
    void AddButtons();
    void ShowEffects();
    void OpenFenjieaTip();
    void OpenQianghuaTip();
    void OpenEquipOrXiexiaTip();
    void CloseOnReleaseOutside(ui::Point at);
    void CloseAndSend(const char* word);

    core::Game& game_;
    Lifetime life_;
    ui::Popup& equipinfodesc;
    ui::Row& head_;
    core::ItemIcon& icon_;
    ui::Column& titles_;
    ui::Label& nameandlv;
    ui::Table& facts_;
    ui::Label& equiptype;
    ui::Label& pro;
    ui::Plate& exclusive_;
    ui::Label& zhuanshutexiao;
    ui::Label& zhuanshutexiaodesc;
    ui::Parchment& sheet_;
    ui::ScrollView& texiaos;
    ui::Row& buttons_;
    ui::Button& fenjiebtn;
    ui::Button& qianghuabtn;
    ui::Button& zhuangbeibtn;
    ui::MessagePopup& qianghuatip;
    ui::MessagePopup& fenjietip;
    ui::MessagePopup& equipingtip;
    ui::MessagePopup& xiexiatip;
};

}  // namespace kw::generals
