/*
 * Answers what the helper settings ask of the world around them by forwarding to the application
 * model, the helper centre, the file chooser and Qt. Switches, needs and folders go to the model,
 * and group choices and resets to the helper setup functions. Pets and clock texts are read at
 * each call, whereas the data folders, country and zone are taken once in the constructor. Choices
 * that wait for the user come back through the callbacks passed in.
 */
#include "ui/helpers/ModelHelperSettingsSurroundings.hpp"

#include "app/links/InstalledApps.hpp"
#include "app/model/AppModel.hpp"
#include "app/usage/DesktopApps.hpp"
#include "brain/mind/Brain.hpp"
#include "content/text/Localization.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "ui/kit/LocaleClock.hpp"
#include "ui/panel/HelperSetup.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QTime>
#include <QTimeZone>

namespace kobble::ui {

namespace {

// The territory code of the default locale, such as "AT" for de_AT. A locale that names no
// territory gives nullopt rather than a made-up country.
std::optional<std::string> localeCountry() {
    const QLocale locale;
    if (locale.territory() == QLocale::AnyTerritory) return std::nullopt;
    return QLocale::territoryToCode(locale.territory()).toStdString();
}

} // namespace

// The data folders, country and zone are read here once. A time zone changed while the program
// runs doesn't alter what zone() returns.
ModelHelperSettingsSurroundings::ModelHelperSettingsSurroundings(app::AppModel& model, const app::Service<app::Helpers>& helpers,
                                                 const app::Service<app::FileChooser>& files)
    : model_(model), helpers_(helpers), files_(files), dataDirs_(app::xdgDataDirs()), country_(localeCountry()),
      zone_(QTimeZone::systemTimeZoneId().toStdString()) {}

void ModelHelperSettingsSurroundings::setHelper(const std::string& helperId, bool on) {
    model_.helperSwitches().setHelper(helperId, on);
}

void ModelHelperSettingsSurroundings::pickExportFolder(std::function<void()> picked) {
    model_.folders().pickExportFolder(std::move(picked));
}

std::vector<HelperSettingsSurroundings::Pet> ModelHelperSettingsSurroundings::pets() const {
    std::vector<Pet> pets;
    // Before there is an engine the list is empty. A pet without a template gets an empty template
    // id, and the last field tells whether it is on vacation.
    if (const auto& engine = model_.engine()) {
        for (const brain::Pet& pet : engine->brain.household.zida)
            pets.push_back({pet.id.text(), pet.name, pet.templateID.value_or(""), pet.status.is<brain::PetStatus::Vacation>()});
    }
    return pets;
}

// Gives the id of the pet the switches name for this helper's delivery, or nullopt when they name
// none.
std::optional<std::string> ModelHelperSettingsSurroundings::previewPet(const content::HelperDefinition& helper) const {
    const auto pet = model_.helperSwitches().deliveringPetPreview(helper);
    return pet ? std::optional(pet->id.text()) : std::nullopt;
}

std::optional<std::string> ModelHelperSettingsSurroundings::missingNeed(const content::HelperDefinition& helper) const {
    return model_.helperSwitches().missingNeed(helper);
}

void ModelHelperSettingsSurroundings::grantNeed(const content::HelperDefinition& helper, std::function<void()> picked) {
    model_.helperSwitches().grantNeed(helper, std::move(picked));
}

ActionOutcome ModelHelperSettingsSurroundings::pickGroup(const std::string& groupId) {
    return helperSetup::pickGroup(*helpers_, groupId);
}

ActionOutcome ModelHelperSettingsSurroundings::resetChanges() { return helperSetup::resetChanges(*helpers_); }

void ModelHelperSettingsSurroundings::copy(const QString& text) { QGuiApplication::clipboard()->setText(text); }

std::string ModelHelperSettingsSurroundings::appName(const std::string& id) const { return app::appDisplayName(id, dataDirs_); }

void ModelHelperSettingsSurroundings::chooseApps(std::function<void(std::vector<std::string>)> chosen) {
    const app::FileAsk ask{.kind = app::FileAsk::Kind::openFile,
                           .title = content::L("Choose an application"),
                           .acceptLabel = content::L("Add"),
                           .startFolder = "/usr/share/applications",
                           .suggestedName = std::nullopt,
                           .filters = {{content::L("Applications"), {"*.desktop"}}}};
    // `chosen` is moved into the callback because the answer can come after this method has
    // returned.
    files_->choose(ask, [chosen = std::move(chosen)](app::FileChosen answer) {
        // The answer is tested at two levels, since it may hold no result or a result without a
        // path. Either way `chosen` isn't called.
        if (!answer || !*answer) return;
        // An application is known by its desktop entry's name without ".desktop".
        const std::filesystem::path entry(**answer);
        // The extension is checked again because the filter alone doesn't bind the answer. stem()
        // cuts just the last extension: "org.example.Maps.desktop" becomes "org.example.Maps".
        if (entry.extension() == ".desktop") chosen({entry.stem().string()});
    });
}

// Expects an hour from 0 to 23 and a minute from 0 to 59; other values make an invalid QTime.
std::string ModelHelperSettingsSurroundings::timeOfDay(int hour, int minute) const {
    return LocaleClock{}.time(QTime(hour, minute)).toStdString();
}

// Uses the zone of the model's calendar, not `zone_`, so the text agrees with the household's
// clock.
std::string ModelHelperSettingsSurroundings::timeAt(core::Date date) const {
    return LocaleClock{}.time(date, LocaleClock::zoneOf(model_.clock()->calendar())).toStdString();
}

std::vector<std::string> ModelHelperSettingsSurroundings::zones() const {
    std::vector<std::string> zones;
    for (const auto& id : QTimeZone::availableTimeZoneIds()) zones.push_back(id.toStdString());
    return zones;
}

} // namespace kobble::ui
