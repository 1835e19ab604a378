#pragma once

#include "ui/fwd.h"

namespace kw::core {
class Portrait;
struct Game;
struct UserHanshiBaozang;
}  // namespace kw::core

namespace kw::city {

class HanshibaoxiangPref;

/// The floor treasure: 25 chests a floor, and the general who is its great prize.
class HanshibaozangManager {
public:
    explicit HanshibaozangManager(core::Game& game);

    void OnClickHanshiBaozang();

private:
    void AddHeader();
    void EnterHanshibaozang(const core::UserHanshiBaozang& uhb);
    void UpdateShow(const core::UserHanshiBaozang& uhb);
    void CloseHanshibaozang();

    core::Game& game_;
    ui::Page& hanshibaozang;
    core::Portrait* portrait_ = nullptr;
    ui::Label *ceng = nullptr, *djiang = nullptr, *yaoshinum = nullptr, *date = nullptr;
    ui::List<HanshibaoxiangPref>* baozangs = nullptr;
};

}  // namespace kw::city
