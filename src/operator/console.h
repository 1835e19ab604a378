/*
 * Owns the operator's pages as one object, with their types only declared, so that including this
 * header does not pull in theirs.
 */
#pragma once

#include <memory>

namespace kw::core {
struct Game;
}

namespace kw::console {

class BetFightPage;
class ChongzhijiemianManager;
class FenxiManager;
class GuanliManager;
class SummaryPage;

/// The operator's console, grant screen and statistics.
struct Console {
    explicit Console(core::Game& game);
    ~Console();

    // Members are built in this order and destroyed in reverse, so manager and statistics outlive
    // the later pages that are given references to them.
    const std::unique_ptr<GuanliManager> manager;
    const std::unique_ptr<FenxiManager> statistics;
    const std::unique_ptr<SummaryPage> summary;
    const std::unique_ptr<BetFightPage> betFights;
    const std::unique_ptr<ChongzhijiemianManager> grants;
};

}  // namespace kw::console
