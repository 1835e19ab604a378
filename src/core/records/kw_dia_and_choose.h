#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kw::core {

/// A story dialogue and the choices that end it: "id,speaker,line#line=choice=choice".
struct KWDiaAndChoose {
    /// "speaker:text", or a text that the dialogue's own speaker says. Nobody says a line whose speaker is empty.
    struct Line {
        std::string speaker;
        std::string text;
    };

    /// "label+kind[+next dialogue id]".
    struct Choice {
        std::string label;
        std::string kind;
        /// -1 when it leads nowhere.
        int nextDialogue = -1;
    };

    KWDiaAndChoose() = default;
    explicit KWDiaAndChoose(std::string_view text);

    /// Read one of `dias` and one of `chooses`.
    Line ReadLine(std::string_view line) const;
    static Choice ReadChoice(std::string_view choice);

    int id = 0;
    /// The default speaker, and the key of the portrait.
    std::string name;
    std::vector<std::string> dias;
    std::vector<std::string> chooses;
};

}  // namespace kw::core
