#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "ui/fwd.h"

namespace kw::core {
class GeneralCard;
class PriceTag;
struct Game;
struct Reply;
struct Wujiang;
}  // namespace kw::core

namespace kw::generals {

class GeneralList;
class MyWujiangsManager;

/// The page on which other generals are fed to the selected one, for experience or for a star.
class TrainingPage {
public:
    TrainingPage(core::Game& game, MyWujiangsManager& screen);

    /// Opens the page, if he may gain a star; unless `istiaozhuan`, in the mode for that.
    void OnClickPeiyang(bool istiaozhuan);

private:
    enum class Mode { LevelUp, StarUp };
    using General = std::shared_ptr<core::Wujiang>;

    void AddSlots();
    void AddButtons();

    void OnClickPeiyangBack();
    void Shengji();
    void Shengxing();
    /// Frees every slot and draws the page anew in that mode.
    void Restart(Mode mode);
    void UpdateShowPeiyangshengji(const core::Wujiang& trained);
    /// Draws what differs for a star over the level-up page.
    void ShengxingUpdateshow(const core::Wujiang& trained);
    void ShowExperience(const core::Wujiang& trained);

    void Toggle(const General& material);
    void Feed(const General& material);
    void Release(core::GeneralCard& slot);
    void CountIn(const core::Wujiang& material, int sign);
    core::GeneralCard* SlotOf(const core::Wujiang& material) const;

    void PeiyangClick();
    void ShengjiClick();
    void ShengxingClick();
    /// In the order of the roster.
    std::vector<std::string_view> MaterialIds() const;
    void OnLevelledUp(const core::Reply& reply);
    void OnStarredUp(const core::Reply& reply);

    core::Game& game_;
    MyWujiangsManager& screen_;
    ui::Page& peiyang;
    ui::Row& band_;
    core::GeneralCard& trained_;
    ui::Plate& plate_;
    ui::Row& levels_;
    ui::Label& peiyanglv;
    ui::Sprite& arrow_;
    ui::Label& peiyanglv2;
    ui::ProgressBar& expbar_;
    ui::Label& shengxingxiaoguo;
    ui::Row& slotRow_;
    ui::Row& rarities_;
    GeneralList& peiyangGrid;
    core::PriceTag& peiyanggold;
    core::PriceTag& peiyangneedgold;
    ui::Button& confirm_;
    std::vector<core::GeneralCard*> peiyanglist;
    std::vector<ui::Node*> shengxingsuos;

    Mode peiyangType = Mode::LevelUp;
    int experience_ = 0, gold_ = 0;
};

}  // namespace kw::generals
