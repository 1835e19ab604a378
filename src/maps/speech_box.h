#pragma once

#include <string>
#include <string_view>

#include "ui/fwd.h"
#include "ui/widgets/boxes.h"

namespace kw::maps {

/// One line of talk at the foot of the screen: the speaker's portrait and name over his words, which are typed out.
class SpeechBox : public ui::Widget<SpeechBox, ui::Column> {
public:
    struct Names {
        std::string box, icon, speaker, words;
    };

    SpeechBox(Names names, float wordsHeight);

    /// Moves the speaker to the right, facing left.
    void FaceLeft();
    /// An empty speaker or portrait is left out.
    void Say(std::string_view speaker, std::string portrait, std::string_view text);

    /// The row of the portrait and the name.
    ui::Row& head;

private:
    ui::Sprite& icon_;
    ui::Stack& ribbon_;

public:
    ui::Label& name;
    ui::Label& words;
};

}  // namespace kw::maps
