#pragma once

#include "app/sample/sample.h"
#include "ui/widgets.h"

namespace kw::app::sample {

/// Reads the sample ranking over HTTP or a socket, and adds entries to it.
class TestGUI : public ui::Popup {
public:
    explicit TestGUI(Sample& sample);

private:
    void GetRanking(const std::string& address);
    void AddRanking();
    net::ActionParam GetReuqest1001() const;
    void OnRankingCallback(const net::ActionResult& result);

    Sample& sample_;
    ui::Table* rankList = nullptr;
    int index = 1;
};

}  // namespace kw::app::sample
