/*
 * Numbers chapters across parts: part 2, chapter 3 is 7 + 3 = 10; an unlisted part gives 0.
 */
#include "core/state/game_values.h"

#include <array>

#include "base/lookup.h"

namespace kw::core {

int GameValues::GetZhangjieIndex() const {
    static constexpr std::array kChaptersBeforePart{0, 7, 12, 20};
    const int* before = ElementAt(kChaptersBeforePart, piannow - 1);
    return before ? *before + zhangjienow : 0;
}

}  // namespace kw::core
