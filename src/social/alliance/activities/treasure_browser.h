#pragma once

#include <string>
#include <vector>

#include "ui/fwd.h"

namespace kw::core {
class ZhandouResultItem;
struct Game;
}  // namespace kw::core

namespace kw::social {

class BaguaBaoxiangPref;

/// What tells one activity's treasure from another's: its command words and the names of its nodes.
struct TreasureFamily {
    const char* title;
    const char *askWord, *openWord;
    const char *panel, *contentsPanel;
    /// What the names of its grids, and of its labels, start with.
    const char *gridPrefix, *labelPrefix;
    const char *last, *next, *close, *closeContents;
};

extern const TreasureFamily kBaguaTreasure, kExpeditionTreasure, kConquestTreasure, kWarTreasure;

/// An activity's batches of chests, of which each member may pick one.
class TreasureBrowser {
public:
    TreasureBrowser(core::Game& game, ui::Node& page, const TreasureFamily& family);

    /// Asks the server for the batches; its answer opens the browser.
    void Ask();

    ui::Popup& panel;

private:
    void Init(std::string_view text);
    void ShowBatch(std::string_view text);
    void Last();
    void Next();
    void Pick(const BaguaBaoxiangPref& chest);
    void ShowContents(std::string_view content);

    core::Game& game_;
    const TreasureFamily& family_;
    std::vector<std::string> batches_;
    int baozangindex = 0, baozangid = 0;
    bool mayPick_ = false;

    ui::Row& heading_;
    ui::Label &currentcishu, &choosestatus;
    ui::List<BaguaBaoxiangPref>& chests_;
    ui::Popup& contentsPanel_;
    ui::List<core::ZhandouResultItem>& contents_;
};

}  // namespace kw::social
