#include "ui/helpers/HelperViews.hpp"

#include "app/links/InstalledApps.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "app/usage/DesktopApps.hpp"
#include "brain/mind/Brain.hpp"
#include "content/text/Localization.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "helpers/lists/ListReaders.hpp"
#include "helpers/lists/OptionList.hpp"
#include "core/time/ClockTexts.hpp"
#include "render/theme/Theme.hpp"
#include "helpers/lists/ParcelAllowance.hpp"
#include "app/scores/HouseholdSport.hpp"
#include "helpers/scores/FollowedTeams.hpp"
#include "helpers/scores/ScoreLeague.hpp"
#include "signals/SignalSnapshot.hpp"
#include "signals/calendar/ReminderItem.hpp"
#include "ui/kit/LocaleClock.hpp"
#include "ui/panel/HelperSetup.hpp"
#include "ui/panel/PetAvatars.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QTime>
#include <QTimeZone>
#include <QUrl>

#include <algorithm>
#include <filesystem>

namespace kobble::ui {

namespace {

// The calendars or lists the sources read, each once, in the order they first come.
void addOnce(std::vector<std::pair<std::string, std::string>>& items, const std::string& id, const std::string& title) {
    if (id.empty() || std::ranges::find(items, id, &std::pair<std::string, std::string>::first) != items.end()) return;
    items.emplace_back(id, title.empty() ? id : title);
}

} // namespace

HelperSettingsModel::Port helperSettingsPortOf(app::AppModel& model) {
    const auto centre = [&model]() -> app::Helpers& { return *model.services().helpers; };
    return {
        .catalog = [&model]() -> const content::HelperCatalog& { return model.helperCatalog(); },
        .preferences = [centre] { return centre().preferences(); },
        .setHelper = [&model](const std::string& id, bool on) { model.setHelper(id, on); },
        .update = [&model](const std::string& id, const std::function<void(helpers::HelperSetting&)>& change) {
            model.updateHelper(id, change);
        },
        .reset = [centre](const std::string& id) {
            auto preferences = centre().preferences();
            preferences.helpers.erase(id);
            centre().setPreferences(std::move(preferences));
        },
        .pickExportFolder = [&model](std::function<void()> picked) { model.pickExportFolder(std::move(picked)); },
        .pets = [&model] {
            std::vector<HelperSettingsModel::Pet> pets;
            if (const auto& engine = model.engine()) {
                for (const brain::Pet& pet : engine->brain.household.zida)
                    pets.push_back({pet.id.text(), pet.name, pet.templateID.value_or(""),
                                    pet.status.is<brain::PetStatus::Vacation>()});
            }
            return pets;
        },
        .previewPet = [&model](const content::HelperDefinition& helper) -> std::optional<std::string> {
            const auto pet = model.deliveringPetPreview(helper);
            return pet ? std::optional(pet->id.text()) : std::nullopt;
        },
        .zida = [&model]() -> const content::DefaultZidaCatalog& { return model.content().zida; },
        .calendar = [&model] {
            const QTimeZone zone = LocaleClock::zoneOf(model.clock()->calendar());
            return helperPreview::CalendarReads{.events = model.services().hub->snapshot().events,
                                           .now = model.clock()->now(),
                                           .timeOfDay = [zone](core::Date date) { return LocaleClock{}.time(date, zone).toStdString(); }};
        },
        .showOptions = [&model](const std::string& id) { model.services().windows->open(app::windows::HelperOptions{id}); },
        .closeWindow = [&model](const std::string& id) { model.services().windows->close(id); },
        .copy = [](const QString& text) { QGuiApplication::clipboard()->setText(text); },
        .missingNeed = [&model](const content::HelperDefinition& helper) { return model.missingNeed(helper); },
        .grantNeed = [&model](const content::HelperDefinition& helper, std::function<void()> picked) {
            model.grantNeed(helper, std::move(picked));
        },
        .online = [&model] { return model.isOnline(); },
        .pickGroup = [centre](const std::string& id) { return helperSetup::pickGroup(centre(), id); },
        .resetChanges = [centre] { return helperSetup::resetChanges(centre()); },
        .setPreferences = [centre](helpers::HelperPreferences preferences) { centre().setPreferences(std::move(preferences)); },
        .helperTips = [&model] { return model.settings().helperTips; },
        .setHelperTips = [&model](bool on) {
            app::AppSettings settings = model.settings();
            settings.helperTips = on;
            model.setSettings(std::move(settings));
        },
        .timeOfDay = [](int hour, int minute) { return LocaleClock{}.time(QTime(hour, minute)).toStdString(); },
        .calendars = [&model] {
            std::vector<std::pair<std::string, std::string>> calendars;
            for (const auto& event : model.services().hub->snapshot().events) addOnce(calendars, event.calendarID, event.calendarTitle);
            return calendars;
        },
        .reminderLists = [&model] {
            std::vector<std::pair<std::string, std::string>> lists;
            for (const auto& reminder : model.services().hub->snapshot().reminders) addOnce(lists, reminder.listID, reminder.listTitle);
            return lists;
        },
        .appName = [dirs = app::xdgDataDirs()](const std::string& id) { return app::appDisplayName(id, dirs); },
        .chooseApps = [&model](std::function<void(std::vector<std::string>)> chosen) {
            const app::FileAsk ask{.kind = app::FileAsk::Kind::openFile,
                                   .title = content::L("Choose an application"),
                                   .acceptLabel = content::L("Add"),
                                   .startFolder = "/usr/share/applications",
                                   .suggestedName = std::nullopt,
                                   .filters = {{content::L("Applications"), {"*.desktop"}}}};
            model.services().files->choose(ask, [chosen = std::move(chosen)](app::FileChosen answer) {
                if (!answer || !*answer) return;
                // An application is known by its desktop entry's name without ".desktop".
                const std::filesystem::path entry(**answer);
                if (entry.extension() == ".desktop") chosen({entry.stem().string()});
            });
        },
        .country = QLocale().territory() == QLocale::AnyTerritory
                       ? std::nullopt
                       : std::optional(QLocale::territoryToCode(QLocale().territory()).toStdString()),
        .zone = QTimeZone::systemTimeZoneId().toStdString(),
        .zones = [] {
            std::vector<std::string> zones;
            for (const auto& id : QTimeZone::availableTimeZoneIds()) zones.push_back(id.toStdString());
            return zones;
        },
    };
}

OptionLists::Port optionListsPortOf(app::AppModel& model, helpers::ListReaders readers) {
    const auto texts = [&model] {
        return core::ClockTexts{.calendar = model.clock()->calendar()};
    };
    return {.catalog = [&model]() -> const content::HelperCatalog& { return model.helperCatalog(); },
            .preferences = [&model] { return model.services().helpers->preferences(); },
            .save = [&model](const std::string& helper, const std::string& option, std::optional<std::string> text) {
                model.updateHelper(helper, [&](helpers::HelperSetting& setting) {
                    if (text)
                        setting.options[option] = std::move(*text);
                    else
                        setting.options.erase(option);
                });
            },
            .readers = [shared = std::make_shared<const helpers::ListReaders>(std::move(readers))]() -> const helpers::ListReaders& {
                return *shared;
            },
            .now = [&model] { return model.clock()->now(); },
            .calendar = [&model] { return model.clock()->calendar(); },
            .dateText = [texts](core::Date date) { return texts().dateText(date); },
            .timeOfDay = [](int hour, int minute) { return LocaleClock{}.time(QTime(hour, minute)).toStdString(); },
            .localCurrency = [] {
                const QString code = QLocale().currencySymbol(QLocale::CurrencyIsoCode);
                return code.isEmpty() ? std::string("USD") : code.toStdString();
            }()};
}

ParcelsModel::Port parcelsPortOf(app::AppModel& model) {
    return {.catalog = [&model]() -> const content::HelperCatalog& { return model.helperCatalog(); },
            .preferences = [&model] { return model.services().helpers->preferences(); },
            // The sources follow the centre's new preferences.
            .setPreferences = [&model](helpers::HelperPreferences preferences) {
                model.services().helpers->setPreferences(std::move(preferences));
            },
            .statuses = [&model] { return model.services().hub->snapshot().parcels; },
            .allowance = [&model] { return model.settings().parcelAllowance; },
            .setAllowance = [&model](helpers::ParcelAllowance allowance) {
                app::AppSettings settings = model.settings();
                settings.parcelAllowance = std::move(allowance);
                model.setSettings(std::move(settings));
            },
            .now = [&model] { return model.clock()->now(); },
            .calendar = [&model] { return model.clock()->calendar(); },
            .online = [&model] { return model.isOnline(); },
            .newId = [] { return core::Uuid::random(); }};
}

StatusServices::Port statusServicesPortOf(app::AppModel& model) {
    return {.catalog = [&model]() -> const content::HelperCatalog& { return model.helperCatalog(); },
            .services = [&model]() -> const content::ServiceCatalog& { return model.content().services; },
            .preferences = [&model] { return model.services().helpers->preferences(); },
            .setPreferences = [&model](helpers::HelperPreferences preferences) {
                model.services().helpers->setPreferences(std::move(preferences));
            },
            .snapshot = [&model] { return model.services().hub->snapshot(); },
            .now = [&model] { return model.clock()->now(); },
            .calendar = [&model] { return model.clock()->calendar(); },
            .locale = core::ClockStyle::current().locale,
            .openPage = [](const std::string& address) { QDesktopServices::openUrl(QUrl(QString::fromStdString(address))); }};
}

FlightTrips::Port flightTripsPortOf(app::AppModel& model) {
    const auto texts = [&model] {
        return core::ClockTexts{.calendar = model.clock()->calendar()};
    };
    return {.preferences = [&model] { return model.services().helpers->preferences(); },
            .save = [&model](const std::string& trips) {
                model.updateHelper("flight", [&](helpers::HelperSetting& setting) { setting.options["trips"] = trips; });
            },
            .now = [&model] { return model.clock()->now(); },
            .calendar = [&model] { return model.clock()->calendar(); },
            .locale = core::ClockStyle::current().locale,
            .fullDate = [&model, texts](const std::string& day) -> std::optional<std::string> {
                const auto date = helpers::OptionList::dayDate(day, model.clock()->calendar());
                return date ? std::optional(texts().fullDate(*date)) : std::nullopt;
            },
            .online = [&model] { return model.isOnline(); },
            .newId = [] { return core::Uuid::random(); }};
}

ScoresTeams::Port scoresTeamsPortOf(app::AppModel& model, app::HouseholdSport& scores) {
    const auto followed = [&model] {
        const auto options = model.services().helpers->preferences().setting("scores").options;
        const auto stored = options.find("teams");
        return helpers::FollowedTeam::decode(stored == options.end() ? "[]" : stored->second);
    };
    return {.leagues = [&scores] { return scores.scores.scoreLeagueList(); },
            .teams = [&scores](const std::string& league) { return scores.teams.of(league); },
            .load = [&scores](const std::string& league) { scores.teams.load(league, false); },
            .followed = followed,
            .saveFollowed = [&model](const std::vector<helpers::FollowedTeam>& teams) {
                model.updateHelper("scores", [&](helpers::HelperSetting& setting) {
                    setting.options["teams"] = helpers::FollowedTeam::encode(teams);
                });
            }};
}

HelperViews::HelperViews(WindowRouter& router, app::AppModel& model, app::HouseholdSport& scores,
                         helpers::ListReaders readers)
    : model_(helperSettingsPortOf(model)), lists_(optionListsPortOf(model, std::move(readers))), parcels_(parcelsPortOf(model)),
      services_(statusServicesPortOf(model)), flights_(flightTripsPortOf(model)),
      teams_(scoresTeamsPortOf(model, scores)) {
    registerWith(router, {model_, lists_, parcels_, services_, flights_, teams_}, [&model](const std::string& id) {
        const auto* helper = model.helperCatalog().helper(id);
        return helper ? model.helperPetLook(*helper) : app::HelperPetLook{};
    });
    watch_ = router.inSight().watch([this] { model_.refresh(); });
    model.watchEngine(watch_);
    model.watchSettings(watch_);
    teamsWatch_ = router.inSight().watch([this] { teams_.refresh(); });
    scores.teams.watch(teamsWatch_);
}

void HelperViews::registerWith(WindowRouter& router, Models models,
                               std::function<app::HelperPetLook(const std::string& helperId)> look) {
    HelperSettingsModel& model = models.settings;
    router.provide(QStringLiteral("helperSettings"), &model);
    router.provide(QStringLiteral("optionLists"), &models.lists);
    router.provide(QStringLiteral("parcelsEditor"), &models.parcels);
    QObject::connect(&models.lists, &OptionLists::changed, &model, [&model] { model.refresh(); });
    QObject::connect(&model, &HelperSettingsModel::changed, &models.parcels, &ParcelsModel::refresh);
    QObject::connect(&models.parcels, &ParcelsModel::stored, &model, [&model] { model.refresh(); });
    router.provide(QStringLiteral("statusServices"), &models.services);
    QObject::connect(&model, &HelperSettingsModel::changed, &models.services, &StatusServices::refresh);
    QObject::connect(&models.services, &StatusServices::stored, &model, [&model] { model.refresh(); });
    router.provide(QStringLiteral("flightTrips"), &models.flights);
    router.provide(QStringLiteral("scoresTeams"), &models.teams);
    QObject::connect(&models.teams, &ScoresTeams::stored, &model, [&model] { model.refresh(); });
    QObject::connect(&model, &HelperSettingsModel::changed, &models.flights, &FlightTrips::refresh);
    QObject::connect(&models.flights, &FlightTrips::stored, &model, [&model] { model.refresh(); });
    router.provideImages(QStringLiteral("helperpets"), [look = std::move(look)] {
        return new PetAvatars([look](std::string_view id) {
            const app::HelperPetLook pet = look(std::string(id));
            return std::optional(AvatarPet{pet.look, core::Mood::neutral, render::Theme::tint(pet.templateId, core::enumId(pet.look.kind))});
        });
    });
    router.registerView("HelperOptionsView", QUrl(QStringLiteral("qrc:/kobble/qml/helpers/HelperOptionsView.qml")));
    router.registerView("HelperCatalogView", QUrl(QStringLiteral("qrc:/kobble/qml/helpers/HelperCatalogView.qml")));
}

} // namespace kobble::ui
