#pragma once

#include "helpers/prefs/HelperPreferences.hpp"
#include "helpers/state/HelperState.hpp"
#include "ui/kit/ActionOutcome.hpp"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {
struct LeagueTeams;
}
namespace kobble::content {
struct HelperCatalog;
struct HelperDefinition;
} // namespace kobble::content
namespace kobble::core {
class Uuid;
struct Date;
} // namespace kobble::core
namespace kobble::helpers {
struct FollowedTeam;
struct ListReaders;
struct RecentItem;
struct ScoreLeague;
} // namespace kobble::helpers

namespace kobble::ui {

// What the helper windows (the settings, the catalogue and the options' editors) and the panel's
// helper apps (the helpers app with its hub, the focus, flights, parcels, service status and
// sports apps) reach beyond the model's doors and the windows' household door: switching a helper
// as the model does, the needs it asks the desktop for, the pets that bring the alerts, the helper
// centre's set-ups, preferences, things brought and focus session, the screenshots folder, the
// clipboard, the application chooser, the locale's words for days, times, money, region and
// zones, how list lines read, fresh ids, the browser, the scores service's leagues and their
// teams, and the sports app's live scores, followed teams and windows. The helper views fill it
// over the application model, the desktop and the household's sport (`ModelHelperWindows`); the
// tests fake it once (`test::FakeHelperWindows`).
// Main thread only; each call reads anew.
class HelperWindowsSurroundings {
public:
    struct Pet {
        std::string id; // UUID text
        std::string name;
        std::string templateId;
        bool onVacation = false;
    };

    virtual ~HelperWindowsSurroundings();

    // Switches the helper; switched on, what a permission answers is asked for at once.
    virtual void setHelper(const std::string& helperId, bool on) = 0;
    // Asks for the export helper's folder; `picked` is told once one is kept.
    virtual void pickExportFolder(std::function<void()> picked) = 0;
    // The household's pets in its order, and the one that would bring a helper's alert now.
    virtual std::vector<Pet> pets() const = 0;
    virtual std::optional<std::string> previewPet(const content::HelperDefinition& helper) const = 0;
    // What the helper still needs from the desktop, as the hub's rows say it; none when nothing.
    virtual std::optional<std::string> missingNeed(const content::HelperDefinition& helper) const = 0;
    // Asks for what the helper needs; `picked` is told once a folder it needed is kept.
    virtual void grantNeed(const content::HelperDefinition& helper, std::function<void()> picked) = 0;
    // The helper centre's set-up card: a group's helpers, and every helper back to its default.
    virtual ActionOutcome pickGroup(const std::string& groupId) = 0;
    virtual ActionOutcome resetChanges() = 0;
    virtual void copy(const QString& text) = 0;
    // The name the desktop shows for an application's desktop entry id.
    virtual std::string appName(const std::string& id) const = 0;
    // Asks the user for applications; `chosen` gets their desktop entry ids.
    virtual void chooseApps(std::function<void(std::vector<std::string>)> chosen) = 0;

    // The locale the program writes its times and dates in ("en", "de"), as its clock style says.
    virtual std::string locale() const = 0;
    // The locale's abbreviated date.
    virtual std::string dateText(core::Date date) const = 0;
    // A day ("2026-12-18") in the locale's full date; none when it reads as no day.
    virtual std::optional<std::string> fullDate(const std::string& day) const = 0;
    // A time of day in the locale's short form, and a moment's time of day in the household's zone.
    virtual std::string timeOfDay(int hour, int minute) const = 0;
    virtual std::string timeAt(core::Date date) const = 0;
    // The locale's currency's code, "USD" when it has none.
    virtual std::string localCurrency() const = 0;
    // The region of the user's locale ("PT"), which orders an option's sections.
    virtual std::optional<std::string> country() const = 0;
    // The zone a new person starts with, and the zones to choose from.
    virtual std::string zone() const = 0;
    virtual std::vector<std::string> zones() const = 0;

    // How the lines of a list option read, as the sources and rules read them.
    virtual const helpers::ListReaders& readers() const = 0;
    // An id for a new parcel or flight.
    virtual core::Uuid newId() = 0;
    // Opens a web page in the browser.
    virtual void openPage(const std::string& address) = 0;
    // The leagues the scores service lists, and a league's teams as held now.
    virtual std::vector<helpers::ScoreLeague> leagues() const = 0;
    virtual app::LeagueTeams teams(const std::string& league) const = 0;
    // Asks the service for a league's teams; the views redraw when they come.
    virtual void loadTeams(const std::string& league) = 0;
    // Turns the scores helper on; the sources follow.
    virtual void turnOnScores() = 0;
    // Stores the followed teams with their cheering pets filled in; a list that is not empty
    // turns live scores on.
    virtual void saveTeams(const std::vector<helpers::FollowedTeam>& teams) = 0;
    // The settings' privacy page, and a game in the sports app.
    virtual void openPrivacy() = 0;
    virtual void openGame(const std::string& game) = 0;

    // The helper catalogue and the preferences over it; stored preferences go to the helper centre.
    virtual const content::HelperCatalog& catalog() const = 0;
    virtual helpers::HelperPreferences preferences() const = 0;
    virtual void setPreferences(helpers::HelperPreferences preferences) = 0;
    // The things the pets brought.
    virtual std::vector<helpers::RecentItem> recent() const = 0;
    // Asks for the folder the screenshots go to; `named` gets the chosen folder's name, and is
    // not called when the user cancels.
    virtual void pickScreenshotsFolder(std::function<void(std::string name)> named) = 0;
    virtual void clearScreenshotsFolder() = 0;
    virtual std::optional<helpers::HelperState::Focus> focus() const = 0;
    // An empty task starts the focus helper's own session.
    virtual void startFocus(const std::string& task) = 0;
    virtual void togglePauseFocus() = 0;
    virtual void endFocus() = 0;
};

} // namespace kobble::ui
