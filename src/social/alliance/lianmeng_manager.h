#pragma once

#include <memory>
#include <string>

#include "base/signal.h"
#include "core/shell/poll.h"
#include "ui/fwd.h"

namespace kw::core {
struct Game;
struct Lianmeng;
}  // namespace kw::core

namespace kw::social {

/// The alliance screen: the held record, the main page with its tabs, and the way to and from its other pages.
class LianmengManager {
public:
    enum class Tab { Home, Stronghold, War, Activities };

    explicit LianmengManager(core::Game& game);
    ~LianmengManager();

    /// The city's alliance button.
    void Lianmeng();
    /// Reads an alliance's record, and shows its main page in place of the city.
    void OpenLianmeng(std::string_view info);
    void CloseLianmeng();
    /// Shows the screen in place of the city, with none of its pages chosen.
    void ShowRoot();

    /// Adds the next tab, in the order of `Tab`, and gives the column of its content.
    ui::Column& AddTab(std::string name, std::string buttonName, std::string_view caption, std::function<void()> onTap);
    void ShowTab(Tab tab);

    /// Adds a page that takes the main page's place. Its back button leaves it.
    ui::Page& AddPage(std::string name, std::string_view title, std::string backName);
    /// Shows the page in place of the main page and of any other.
    void Enter(ui::Node& page);
    /// Does nothing for a page that has been left already, as a late reply may ask.
    void Leave(ui::Node& page);

    /// Sends the word every five seconds while the page is shown. All such pages count on one timer.
    void PollWhileShown(ui::Node& page, std::string word, std::function<std::string()> arguments = {});

    /// The player's name among the members; empty while he has no protagonist.
    std::string LordName() const;
    bool IsLeader() const;
    /// Writes the alliance's tier in its colour.
    void ShowTier(ui::Label& label) const;

    /// Never null; empty until the server has sent one.
    std::shared_ptr<const core::Lianmeng> lianmeng;
    /// The main page was opened with a fresh record.
    Signal<> opened;

    ui::Panel& root;
    ui::Page& lianmengmain;

private:
    void HideAll();
    void OpenLianmengMain(std::shared_ptr<const core::Lianmeng> record);

    core::Game& game_;
    std::vector<ui::Column*> tabs_;
    Tab shownTab_ = Tab::Home;
    /// The page that last took the main page's place.
    ui::Node* entered_ = nullptr;
    std::vector<std::unique_ptr<core::Poll>> polls_;
};

}  // namespace kw::social
