/*
 * Connects the helper windows and the helpers app to the application: the model for switches,
 * folders and the catalogue, the helper centre for preferences, recent items and focus, the sport
 * household for leagues and teams, and the router for other windows. Most methods forward one call
 * and hold no state of their own. Locale facts are read once at construction, while dates and
 * times follow the model's calendar at each call. Changes to the scores helper are stored first,
 * and the model's sources are updated after them.
 */
#include "ui/helpers/ModelHelperWindows.hpp"

#include "app/helpers/Helpers.hpp"
#include "app/links/InstalledApps.hpp"
#include "app/model/AppModel.hpp"
#include "app/scores/HouseholdSport.hpp"
#include "app/scores/ScoreTeams.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "app/usage/DesktopApps.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"
#include "core/Uuid.hpp"
#include "core/time/ClockStyle.hpp"
#include "core/time/ClockTexts.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "helpers/centre/RecentItem.hpp"
#include "helpers/lists/OptionList.hpp"
#include "helpers/scores/ScoreLeague.hpp"
#include "helpers/scores/ScoresFollows.hpp"
#include "ui/kit/LocaleClock.hpp"
#include "ui/panel/HelperSetup.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QTime>
#include <QTimeZone>
#include <QUrl>

namespace kobble::ui {

namespace {

// Gives a territory code such as "FR" for fr_FR, or nullopt for a locale tied to no territory,
// which has no code worth passing on.
std::optional<std::string> localeCountry() {
    const QLocale locale;
    if (locale.territory() == QLocale::AnyTerritory) return std::nullopt;
    return QLocale::territoryToCode(locale.territory()).toStdString();
}

// Some locales, such as the plain C locale, have no currency. The fallback means callers always
// get a code that isn't empty.
std::string localeCurrency() {
    const QString code = QLocale().currencySymbol(QLocale::CurrencyIsoCode);
    return code.isEmpty() ? std::string("USD") : code.toStdString();
}

// The one id that turnOnScores() and saveTeams() both use, so that switching on and storing teams
// reach the same helper.
constexpr std::string_view scoresHelper = "scores";

} // namespace

// The data folders, clock locale, currency, country and zone are fixed here for the object's life.
// The model, services, sport household and router are kept by reference and must outlive it; the
// list readers are moved in and owned.
ModelHelperWindows::ModelHelperWindows(app::AppModel& model, const app::Service<app::Helpers>& helpers,
                                       const app::Service<app::FileChooser>& files, app::HouseholdSport& scores,
                                       helpers::ListReaders readers, WindowRouter& router)
    : model_(model), helpers_(helpers), files_(files), scores_(scores), readers_(std::move(readers)), router_(router),
      dataDirs_(app::xdgDataDirs()), locale_(core::ClockStyle::current().locale), currency_(localeCurrency()),
      country_(localeCountry()), zone_(QTimeZone::systemTimeZoneId().toStdString()) {}

void ModelHelperWindows::setHelper(const std::string& helperId, bool on) { model_.helperSwitches().setHelper(helperId, on); }

void ModelHelperWindows::pickExportFolder(std::function<void()> picked) { model_.folders().pickExportFolder(std::move(picked)); }

std::vector<HelperWindowsSurroundings::Pet> ModelHelperWindows::pets() const {
    std::vector<Pet> pets;
    // No engine means no household yet, which gives an empty list and not an error. A missing
    // template id becomes an empty string, so the views needn't handle an absent value.
    if (const auto& engine = model_.engine()) {
        for (const brain::Pet& pet : engine->brain.household.zida)
            pets.push_back({pet.id.text(), pet.name, pet.templateID.value_or(""), pet.status.is<brain::PetStatus::Vacation>()});
    }
    return pets;
}

// Reduces the switches' preview to the pet's id. nullopt means that no pet is named for this
// helper's delivery.
std::optional<std::string> ModelHelperWindows::previewPet(const content::HelperDefinition& helper) const {
    const auto pet = model_.helperSwitches().deliveringPetPreview(helper);
    return pet ? std::optional(pet->id.text()) : std::nullopt;
}

std::optional<std::string> ModelHelperWindows::missingNeed(const content::HelperDefinition& helper) const {
    return model_.helperSwitches().missingNeed(helper);
}

void ModelHelperWindows::grantNeed(const content::HelperDefinition& helper, std::function<void()> picked) {
    model_.helperSwitches().grantNeed(helper, std::move(picked));
}

ActionOutcome ModelHelperWindows::pickGroup(const std::string& groupId) {
    return helperSetup::pickGroup(*helpers_, groupId);
}

ActionOutcome ModelHelperWindows::resetChanges() { return helperSetup::resetChanges(*helpers_); }

void ModelHelperWindows::copy(const QString& text) { QGuiApplication::clipboard()->setText(text); }

std::string ModelHelperWindows::appName(const std::string& id) const { return app::appDisplayName(id, dataDirs_); }

void ModelHelperWindows::chooseApps(std::function<void(std::vector<std::string>)> chosen) {
    const app::FileAsk ask{.kind = app::FileAsk::Kind::openFile,
                           .title = content::L("Choose an application"),
                           .acceptLabel = content::L("Add"),
                           .startFolder = "/usr/share/applications",
                           .suggestedName = std::nullopt,
                           .filters = {{content::L("Applications"), {"*.desktop"}}}};
    // The callback owns `chosen`, because the dialog may be answered long after this method has
    // returned.
    files_->choose(ask, [chosen = std::move(chosen)](app::FileChosen answer) {
        // No result and a result without a path both end here, so the caller's list stays as it
        // was and no empty id is added.
        if (!answer || !*answer) return;
        // An application is known by its desktop entry's name without ".desktop".
        const std::filesystem::path entry(**answer);
        // A file such as "notes.txt" is dropped even if the dialog lets it through. For
        // "org.example.Maps.desktop" stem() takes off the last extension alone and leaves
        // "org.example.Maps".
        if (entry.extension() == ".desktop") chosen({entry.stem().string()});
    });
}

// Works on a bare hour and minute, with no date or zone. The hour must be 0 to 23 and the minute 0
// to 59 for QTime to be valid.
std::string ModelHelperWindows::timeOfDay(int hour, int minute) const {
    return LocaleClock{}.time(QTime(hour, minute)).toStdString();
}

// A date is a moment, so it needs a zone to become a time of day. The zone is the model calendar's
// and not the fixed `zone_`, which keeps the text in step with the household's clock.
std::string ModelHelperWindows::timeAt(core::Date date) const {
    return LocaleClock{}.time(date, LocaleClock::zoneOf(model_.clock()->calendar())).toStdString();
}

std::string ModelHelperWindows::dateText(core::Date date) const {
    return core::ClockTexts{.calendar = model_.clock()->calendar()}.dateText(date);
}

// Reads the stored day and writes it out with the same calendar; with two different zones the text
// could land on the day before or after. A day that can't be read gives nullopt.
std::optional<std::string> ModelHelperWindows::fullDate(const std::string& day) const {
    const core::ClockTexts texts{.calendar = model_.clock()->calendar()};
    const auto date = helpers::OptionList::dayDate(day, texts.calendar);
    return date ? std::optional(texts.fullDate(*date)) : std::nullopt;
}

std::vector<std::string> ModelHelperWindows::zones() const {
    std::vector<std::string> zones;
    for (const auto& id : QTimeZone::availableTimeZoneIds()) zones.push_back(id.toStdString());
    return zones;
}

core::Uuid ModelHelperWindows::newId() { return core::Uuid::random(); }

// The desktop picks the program for the address by its scheme, so a web address opens in the
// user's browser and not in a window of this program.
void ModelHelperWindows::openPage(const std::string& address) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

std::vector<helpers::ScoreLeague> ModelHelperWindows::leagues() const { return scores_.scores.scoreLeagueList(); }

app::LeagueTeams ModelHelperWindows::teams(const std::string& league) const { return scores_.teams.of(league); }

void ModelHelperWindows::loadTeams(const std::string& league) { scores_.teams.load(league, false); }

// The sources are updated after the switch is set, so that the update finds the helper already on.
void ModelHelperWindows::turnOnScores() {
    model_.helperSwitches().setHelper(std::string(scoresHelper), true);
    model_.updateSources();
}

// Builds the new setting from the stored one and the followed teams, with their cheerers filled in
// first. When withTeams() yields no setting, nothing is stored, but the steps after it still run.
void ModelHelperWindows::saveTeams(const std::vector<helpers::FollowedTeam>& teams) {
    auto& scores = scores_.scores;
    if (const auto setting = helpers::ScoresFollows(scores.setting()).withTeams(scores.withCheerers(teams)))
        model_.helperSwitches().updateHelper(std::string(scoresHelper),
                                             [&setting](helpers::HelperSetting& stored) { stored = *setting; });
    // An empty list means that nothing is followed any more: it can be stored like any other, but
    // it doesn't turn live scores on.
    if (!teams.empty()) scores.ensureLiveScoresOn();
    // Comes last, so the sources are updated from the stored teams and the live scores switch as
    // they now stand.
    model_.updateSources();
}

void ModelHelperWindows::openPrivacy() { router_.door().open(app::windows::Settings{"privacy"}); }

void ModelHelperWindows::openGame(const std::string& game) { router_.openSportsGame(game); }

const content::HelperCatalog& ModelHelperWindows::catalog() const { return model_.helperCatalog(); }

helpers::HelperPreferences ModelHelperWindows::preferences() const { return helpers_->preferences(); }

void ModelHelperWindows::setPreferences(helpers::HelperPreferences preferences) {
    helpers_->setPreferences(std::move(preferences));
}

std::vector<helpers::RecentItem> ModelHelperWindows::recent() const { return helpers_->recent(); }

void ModelHelperWindows::pickScreenshotsFolder(std::function<void(std::string name)> named) {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Qt gives an empty string when it knows no desktop folder. That is passed on as nullopt, so
    // the folder picker never gets an empty path as if it were a real one.
    model_.folders().pickScreenshotsFolder(desktop.isEmpty() ? std::nullopt : std::optional(desktop.toStdString()),
                                           [named = std::move(named)](app::FileChosen answer) {
                                               // A cancelled or failed choice ends without calling
                                               // `named`, so the view model neither stores a name
                                               // nor refreshes.
                                               if (!answer || !*answer) return;
                                               // The root has no name of its own: it shows as its path.
                                               const std::string name = std::filesystem::path(**answer).filename().string();
                                               // "/data/Shots" shows as "Shots", while "/" has an
                                               // empty filename() and shows as "/". A path that
                                               // ends in a slash has an empty filename() too and
                                               // shows in full.
                                               named(name.empty() ? **answer : name);
                                           });
}

void ModelHelperWindows::clearScreenshotsFolder() { model_.folders().clearScreenshotsFolder(); }

// nullopt means that no session is running. A session comes back by value, so the caller must ask
// again to see a later pause or end.
std::optional<helpers::HelperState::Focus> ModelHelperWindows::focus() const { return helpers_->focus(); }

void ModelHelperWindows::startFocus(const std::string& task) { helpers_->startFocus(task, 0); }

void ModelHelperWindows::togglePauseFocus() { helpers_->togglePauseFocus(); }

void ModelHelperWindows::endFocus() { helpers_->endFocus(true); }

} // namespace kobble::ui
