#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/fwd.h"
#include "ui/widget.h"

namespace kw::generals {

/// A row of chips, each of which opens a strip of words to filter a list by.
class WordChooser : public ui::Widget<WordChooser> {
public:
    using Pick = std::function<void(std::string_view word)>;
    struct Names {
        std::string strip, word, close;
    };

    WordChooser(Names names, Pick onPick);

    /// The words must be literals.
    void AddGroup(std::string name, std::string_view caption, std::vector<std::string_view> words);
    /// Lights the word that is in force; "" for none.
    void Mark(std::string_view word);
    void Close();

private:
    void Open(const std::vector<std::string_view>& words);

    Names names_;
    Pick onPick_;
    std::string marked_;
    ui::Tabs& groups_;
    ui::Row& line_;
    ui::ScrollView& strip_;
    std::vector<ui::Toggle*> words_;
};

}  // namespace kw::generals
