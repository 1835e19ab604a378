#include "story/story.h"

namespace kw::story {

Story::Story(core::Game&, generals::Generals&, maps::Maps&, campaigns::Campaigns&, social::Social&, city::City&,
             battle::Battle&) {}

Story::~Story() = default;

}  // namespace kw::story
