#pragma once

#include "base/fields.h"
#include "operator/common/form.h"

namespace kw::core {
struct Game;
}

namespace kw::console {

/// Looks a player up by id, and shows whom the server returned: the target of the page's other commands.
class PlayerLookup : public Form {
public:
    PlayerLookup(core::Game& game, std::string word);

    /// From "id,name,status,time stamp,extra text".
    void SureUser(const Fields& record);

    /// Empty until the server has returned a player.
    std::string userid;

private:
    core::Game& game_;
    ui::Label* currentusername;
    ui::InputField* useridinput;
    ui::Label& currentstatus;
};

/// Hands the record that these words answer with to `accept`; an empty one means that the id was unknown.
void OnRecord(core::Game& game, std::initializer_list<std::string_view> words,
              std::function<void(const std::string& record)> accept);

}  // namespace kw::console
