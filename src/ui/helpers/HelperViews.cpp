#include "ui/helpers/HelperViews.hpp"

#include "app/doors/ModelDoors.hpp"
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

// The option editors' desk over the desktop, the household's clock and sport and the rules' list readers.
class HelperViews::ModelDesk final : public HelperWindowsDesk {
public:
    ModelDesk(const brain::BrainClock& clock, app::HouseholdSport& scores, helpers::ListReaders readers)
        : clock_(clock), scores_(scores), readers_(std::move(readers)) {}

    std::string locale() const override { return locale_; }
    std::string dateText(core::Date date) const override { return texts().dateText(date); }
    std::optional<std::string> fullDate(const std::string& day) const override {
        const auto date = helpers::OptionList::dayDate(day, clock_.calendar());
        return date ? std::optional(texts().fullDate(*date)) : std::nullopt;
    }
    std::string timeOfDay(int hour, int minute) const override { return LocaleClock{}.time(QTime(hour, minute)).toStdString(); }
    std::string localCurrency() const override { return currency_; }
    const helpers::ListReaders& readers() const override { return readers_; }
    core::Uuid newId() override { return core::Uuid::random(); }
    void openPage(const std::string& address) override { QDesktopServices::openUrl(QUrl(QString::fromStdString(address))); }
    std::vector<helpers::ScoreLeague> leagues() const override { return scores_.scores.scoreLeagueList(); }
    app::LeagueTeams teams(const std::string& league) const override { return scores_.teams.of(league); }
    void loadTeams(const std::string& league) override { scores_.teams.load(league, false); }

private:
    core::ClockTexts texts() const { return core::ClockTexts{.calendar = clock_.calendar()}; }

    const brain::BrainClock& clock_;
    app::HouseholdSport& scores_;
    const helpers::ListReaders readers_;
    // The locale's, as the window opened.
    const std::string locale_ = core::ClockStyle::current().locale;
    const std::string currency_ = [] {
        const QString code = QLocale().currencySymbol(QLocale::CurrencyIsoCode);
        return code.isEmpty() ? std::string("USD") : code.toStdString();
    }();
};

HelperViews::HelperViews(WindowRouter& router, app::AppModel& model, app::HouseholdSport& scores,
                         helpers::ListReaders readers)
    : desk_(std::make_unique<ModelDesk>(*model.clock(), scores, std::move(readers))), model_(helperSettingsPortOf(model)),
      lists_(model.doors(), *desk_), parcels_(model.doors(), *desk_), services_(model.doors(), *desk_),
      flights_(model.doors(), *desk_), teams_(model.doors(), *desk_) {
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

HelperViews::~HelperViews() = default;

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
