#pragma once

#include <array>

#include "generals/recruiting/pool_views.h"

namespace kw::core {
struct Game;
}

namespace kw::generals {

/// The two generals whom the player wishes for, on a poster, each over the button that changes him.
class WishPair : public ui::Widget<WishPair> {
public:
    /// The buttons are named after the operation, with "1" and "2". The action is given 0 or 1.
    WishPair(const std::string& operation, const std::function<void(int wish)>& change);

    void UpdateShow(std::string_view title, std::string_view note, const std::array<std::string, 2>& wishes);
    void SetChangeable(int wish, bool changeable);
    std::array<std::string, 2> Wishes() const;

private:
    struct Slot {
        ui::Label& name;
        ui::Button& change;
        ui::Label& usedUp;
    };

    Poster& poster_;
    std::vector<Slot> slots_;
};

/// The page of the standing wish (xuyuan), where each change goes to the server at once.
class WishPage : public ui::Widget<WishPage> {
public:
    explicit WishPage(core::Game& game);

    /// From the two names, joined by '_'.
    void UpdateXuyuan(std::string_view wishes);

private:
    void ChangeXuyuan(int wish);
    void ShowWishes(const std::array<std::string, 2>& wishes);

    core::Game& game_;
    WishPair& pair_;
};

/// The panel of the newcomers' (xinren) and the advanced wish pool, whose picks change here until they are confirmed.
class WishPoolPanel : public ui::Widget<WishPoolPanel> {
public:
    explicit WishPoolPanel(core::Game& game);

    /// The generals on offer are joined by ','.
    void Open(std::string_view pool, std::string_view offered);
    bool HasUnconfirmedChange() const { return decision_.IsSwitchedOn(); }

private:
    void ChangexinrenXuyuan(int pick);
    void XinrenXuyuanQueren();
    void XinrenchangeXuyuanquxiao() { ShowPicks(StoredPicks()); }
    void ShowPicks(const std::array<std::string, 2>& picks);
    std::array<std::string, 2> StoredPicks() const;

    core::Game& game_;
    std::string pool_, xuyuaninfo;
    WishPair& pair_;
    ui::Row& decision_;
    ui::Label& offer_;
};

}  // namespace kw::generals
