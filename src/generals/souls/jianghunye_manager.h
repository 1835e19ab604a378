#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
struct Jianghunye;
}  // namespace kw::core

namespace kw::generals {

class JianghunyePref;
class MyWujiangsManager;
class SoulPage;
class SoulSlot;

/// The pop-up with the saved presets of six souls, and the soul page's buttons that save one and open it.
class JianghunyeManager {
public:
    JianghunyeManager(core::Game& game, MyWujiangsManager& screen, SoulPage& page);

private:
    void AddDetails();
    void AddReplies(SoulPage& page);
    void UserJianghunye();
    void InitJianghunye(std::string_view info);
    /// Lists the presets of a general's catalogue id; "" lists the common ones.
    void Init(const std::string& key);
    void OnClickZhuanyongfangan();
    /// Null empties the details.
    void UpdateShow(std::shared_ptr<core::Jianghunye> preset);
    void Equipjianghunye();
    void UpdateJianghunyename();
    void Back();

    core::Game& game_;
    MyWujiangsManager& screen_;
    std::shared_ptr<core::Jianghunye> cjhy;

    ui::Popup& jianghunyeinter;
    ui::Tabs& tabs_;
    ui::List<JianghunyePref>& grid;
    ui::Row& nameLine_;
    ui::Label& fanganleibie;
    ui::InputField& jianghunyeinput;
    std::array<SoulSlot*, 6> jhyjhlist{};
};

}  // namespace kw::generals
