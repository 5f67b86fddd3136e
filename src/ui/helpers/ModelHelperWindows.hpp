/*
 * Declares the class that answers the helper windows' questions and carries out their actions,
 * working through references to app objects that have to outlive it. The locale, currency,
 * country, zone and list readers are answered directly from its own const members, so those
 * answers stay the same for as long as the object lives. The folder, need and app choosers return
 * nothing and report through a callback instead.
 */
#pragma once

#include "app/services/Service.hpp"
#include "helpers/lists/ListReaders.hpp"
#include "ui/helpers/HelperWindowsSurroundings.hpp"

#include <filesystem>

namespace kobble::app {
class AppModel;
class FileChooser;
class Helpers;
class HouseholdSport;
}

namespace kobble::ui {

class WindowRouter;

// The helper windows' and apps' surroundings over the application model, the helper centre, the
// clipboard, the desktop's file chooser, entries, browser and folders, the household's clock and sport, the rules' list
// readers, the locale as the program started in it, and the router's windows.
class ModelHelperWindows final : public HelperWindowsSurroundings {
public:
    ModelHelperWindows(app::AppModel& model, const app::Service<app::Helpers>& helpers,
                       const app::Service<app::FileChooser>& files, app::HouseholdSport& scores,
                       helpers::ListReaders readers, WindowRouter& router);

    void setHelper(const std::string& helperId, bool on) override;
    void pickExportFolder(std::function<void()> picked) override;
    std::vector<Pet> pets() const override;
    std::optional<std::string> previewPet(const content::HelperDefinition& helper) const override;
    std::optional<std::string> missingNeed(const content::HelperDefinition& helper) const override;
    void grantNeed(const content::HelperDefinition& helper, std::function<void()> picked) override;
    ActionOutcome pickGroup(const std::string& groupId) override;
    ActionOutcome resetChanges() override;
    void copy(const QString& text) override;
    std::string appName(const std::string& id) const override;
    // The chosen ids can arrive only through `chosen`. It is taken by value, so it can be kept
    // after this call has returned.
    void chooseApps(std::function<void(std::vector<std::string>)> chosen) override;

    std::string locale() const override { return locale_; }
    std::string dateText(core::Date date) const override;
    std::optional<std::string> fullDate(const std::string& day) const override;
    std::string timeOfDay(int hour, int minute) const override;
    std::string timeAt(core::Date date) const override;
    std::string localCurrency() const override { return currency_; }
    // None stands for an unknown country, so a caller has to cope with both cases, as
    // `optionEdits::ordered` does with its optional country.
    std::optional<std::string> country() const override { return country_; }
    std::string zone() const override { return zone_; }
    std::vector<std::string> zones() const override;

    // Hands out a reference into this object: it must not be used after the object is gone.
    const helpers::ListReaders& readers() const override { return readers_; }
    core::Uuid newId() override;
    void openPage(const std::string& address) override;
    std::vector<helpers::ScoreLeague> leagues() const override;
    app::LeagueTeams teams(const std::string& league) const override;
    void loadTeams(const std::string& league) override;
    void turnOnScores() override;
    void saveTeams(const std::vector<helpers::FollowedTeam>& teams) override;
    void openPrivacy() override;
    void openGame(const std::string& game) override;

    const content::HelperCatalog& catalog() const override;
    helpers::HelperPreferences preferences() const override;
    void setPreferences(helpers::HelperPreferences preferences) override;
    std::vector<helpers::RecentItem> recent() const override;
    void pickScreenshotsFolder(std::function<void(std::string name)> named) override;
    void clearScreenshotsFolder() override;
    std::optional<helpers::HelperState::Focus> focus() const override;
    // No minutes: the focus helper's length.
    void startFocus(const std::string& task) override;
    void togglePauseFocus() override;
    void endFocus() override;

private:
    // The reference members own nothing. Whoever creates this object keeps the model, services,
    // scores and router alive for longer than it.
    app::AppModel& model_;
    const app::Service<app::Helpers>& helpers_;
    const app::Service<app::FileChooser>& files_;
    app::HouseholdSport& scores_;
    const helpers::ListReaders readers_;
    WindowRouter& router_;
    // Const members are set once, in the constructor. They are initialised in the order declared
    // here, whatever order the constructor's list has, so an initialiser may use only members
    // declared above its own.
    const std::vector<std::filesystem::path> dataDirs_;
    // The locale's, as the program started.
    const std::string locale_;
    const std::string currency_;
    const std::optional<std::string> country_;
    const std::string zone_;
};

} // namespace kobble::ui
