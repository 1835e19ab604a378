/*
 * Finds a rank's grade; the returned view points at static text.
 */
#include "core/records/grade_words.h"

#include "base/lookup.h"

namespace kw::core {

std::string_view GradeOfWord(std::string_view word) {
    const GradeWord* row = FindRow(kGradeWords, &GradeWord::word, word);
    return row ? row->grade : "";
}

}  // namespace kw::core
