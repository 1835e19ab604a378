/*
 * Builds the features in the order in which their members are declared: each layer is handed the
 * ones before it, while the console takes only the game.
 */
#include "app/features.h"

namespace kw::app {

Features::Features(core::Game& game)
    : generals(game),
      maps(game, generals),
      campaigns(game, generals, maps),
      social(game, generals, maps, campaigns),
      city(game, generals, maps, campaigns, social),
      battle(game, generals, maps, campaigns, social, city),
      story(game, generals, maps, campaigns, social, city, battle),
      console(game) {}

}  // namespace kw::app
