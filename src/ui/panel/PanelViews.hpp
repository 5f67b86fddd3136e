#pragma once

#include "core/watch/Watchers.hpp"
#include "ui/home/cards/HomeCardReadsOf.hpp"
#include "ui/home/cards/HomeCardsModel.hpp"
#include "ui/panel/HeldPeekModel.hpp"
#include "ui/panel/ModelPanel.hpp"
#include "ui/panel/PanelModel.hpp"
#include "ui/panel/PanelTheme.hpp"
#include "ui/panel/PetAvatars.hpp"

#include <functional>
#include <optional>
#include <string>

namespace kobble::app {
class AppModel;
class ScoresModel;
struct Services;
}
namespace kobble::render {
class Theme;
}

namespace kobble::ui {

class PanelStage;
class WindowHousehold;
class WindowRouter;

// The tray panel's views, put together: its view model on the application model, the theme and
// the icons, and the QML of the panel registered with the router as "PanelView". Made once the
// router and the model exist; lives as long as they do.
class PanelViews {
public:
    struct Parts {
        WindowRouter& router;
        app::AppModel& model;
        WindowHousehold& household; // the windows' household door, which outlives the views
        const app::Services& services; // the model's
        const app::ScoresModel& scores; // the home grid's sports tile
        const render::Theme& theme;
        std::optional<std::string> domain; // of our feedback page
        std::function<bool()> reduceMotion; // the desktop asks for less motion
        PanelStage& stage;
    };

    explicit PanelViews(Parts parts);
    ~PanelViews();
    PanelViews(const PanelViews&) = delete;
    PanelViews& operator=(const PanelViews&) = delete;

    PanelModel& model() { return model_; }
    HomeCardsModel& cards() { return cards_; }
    // The peek window at one held item ("HeldPeekView", window "heldpeek").
    HeldPeekModel& peek() { return peek_; }
    PanelTheme& theme() { return theme_; }

    // The panel's QML, as registered; tests load the same files.
    static QUrl view(const QString& file);
    // Registers the panel's views and what they read with `router`.
    static void registerWith(WindowRouter& router, PanelModel& model, HomeCardsModel& cards, PanelTheme& theme,
                             PetAvatars::Find avatars);

private:
    PanelTheme theme_;
    ModelPanel panel_;
    PanelModel model_;
    HomeCardsModel cards_;
    HeldPeekModel peek_;
    // The cards read again with each new copy of the engine: a goodbye called off, a postcard read.
    core::Watch engineWatch_;
};

// A pet of the model's household as its avatar shows it; none for a pet that is gone.
std::optional<AvatarPet> avatarOf(const app::AppModel& model, std::string_view petId);

} // namespace kobble::ui
