#pragma once

namespace kw::core {
struct Game;
struct Reply;
}  // namespace kw::core

namespace kw::city {

class Hub;

/// Collects the city's income (shoucheng): on every return to the city, and on the hour while the player is in it.
class Collection {
public:
    Collection(core::Game& game, Hub& hub);

    void Shoucheng();

private:
    void UpdateShowNeedTime();
    void OnCollected(const core::Reply& reply);
    void CheckBadges();

    core::Game& game_;
    Hub& hub_;
    /// The hour of the day of the last timed collection.
    int hour = 0;
};

}  // namespace kw::city
