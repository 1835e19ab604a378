#pragma once

namespace kw::core {
struct Game;
}

namespace kw::maps {

class MapFlow;
class MapLog;

/// The client's own rules for arriving at a node, for play without the server's verdict.
class ArrivalRules {
public:
    ArrivalRules(core::Game& game, MapFlow& flow, MapLog& log) : game_(game), flow_(flow), log_(log) {}

    /// Fights the first host under the protagonist; without one, checks the node.
    void CheckFight();
    /// Springs an ambush, then plays the node's dialogue or picks up its item.
    void CheckNode();

private:
    core::Game& game_;
    MapFlow& flow_;
    MapLog& log_;
};

}  // namespace kw::maps
