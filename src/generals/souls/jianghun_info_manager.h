#pragma once

#include <memory>

#include "base/signal.h"
#include "ui/fwd.h"

namespace kw::core {
struct Game;
struct Jianghun;
struct Reply;
}  // namespace kw::core

namespace kw::generals {

class AttributeLines;
class EffectStars;

/// The pop-up with a soul's details. The next release of a touch, wherever it lands, closes it.
class JianghunInfoManager {
public:
    /// Alone over a veil, or at one end of a page that goes on taking taps.
    enum class Place { Alone, Top, Bottom };

    explicit JianghunInfoManager(core::Game& game);

    void UpdateShow(std::shared_ptr<core::Jianghun> jh, bool onlyread, bool iscanqizhi, Place place = Place::Alone);
    void EquipOrXiexia();
    void Close();

    /// What its buttons ask for.
    Signal<> equipRequested, unequipRequested, strengthenRequested, refineRequested, recastRequested;
    /// A soul's record was replaced by one with or without the discard mark.
    Signal<> discardMarkChanged;

private:
    void ShowReward(std::shared_ptr<core::Jianghun> soul);
    void MoveTo(Place place);
    void ShowAttributes();
    void ShowEffect();
    void JianghuQizhiOrNoQizhi();
    void OnDiscardMark(const core::Reply& reply, bool marked);

    core::Game& game_;
    std::shared_ptr<core::Jianghun> jianghun;
    bool closing_ = false;
    Lifetime life_;

    ui::Panel& jianghuninfodesc;
    ui::Panel& veil_;
    ui::Column& window_;
    ui::Row& head_;
    ui::Sprite& icon_;
    ui::Column& titles_;
    ui::Label& jhtypeandlevel;
    ui::Row& marks_;
    ui::Label& xiyoudu;
    ui::Label& pos;
    ui::Stars& starlist;
    ui::Pressable& qizhi;
    ui::Sprite& noqizhi;
    ui::Row& details_;
    ui::Parchment& sheet_;
    AttributeLines& mpro;
    AttributeLines& pros;
    ui::Column& bonuses_;
    ui::Label& erjiantao;
    ui::Label& sijiantao;
    ui::Row& effectLine_;
    ui::Label& txl;
    ui::Label& tx;
    EffectStars& starg;
    ui::Label& txdesc;
    ui::Row& buttons_;

public:
    /// Strengthen, refine, recast, and equip or unequip.
    ui::Button& b1;
    ui::Button& b3;
    ui::Button& chongzhubtn;
    ui::Button& b2;
};

}  // namespace kw::generals
