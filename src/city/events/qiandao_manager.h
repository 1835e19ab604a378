#pragma once

#include <string>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::city {

class QiandaoPref;

/// The daily sign-in: each day's reward, dimmed once it has been given.
class QiandaoManager {
public:
    explicit QiandaoManager(core::Game& game);

    void OnClickQiandao();

private:
    void EnterQiandao(std::string qiandaostr, int ind);
    void UpdateShow();
    void Quit();

    core::Game& game_;
    ui::Page& qiandao;
    ui::Label& signed_;
    ui::List<QiandaoPref>& qiandaos;
};

}  // namespace kw::city
