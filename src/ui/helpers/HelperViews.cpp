#include "ui/helpers/HelperViews.hpp"

#include "app/model/AppModel.hpp"
#include "app/scores/HouseholdSport.hpp"
#include "app/scores/ScoreTeams.hpp"
#include "brain/time/BrainClock.hpp"
#include "core/Uuid.hpp"
#include "core/time/ClockStyle.hpp"
#include "core/time/ClockTexts.hpp"
#include "helpers/lists/ListReaders.hpp"
#include "helpers/lists/OptionList.hpp"
#include "helpers/scores/ScoreLeague.hpp"
#include "render/theme/Theme.hpp"
#include "ui/kit/LocaleClock.hpp"
#include "ui/panel/PetAvatars.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QDesktopServices>
#include <QLocale>
#include <QTime>
#include <QUrl>

namespace kobble::ui {

// The option editors' surroundings over the desktop, the household's clock and sport and the rules' list readers.
class HelperViews::ModelHelperWindows final : public HelperWindowsSurroundings {
public:
    ModelHelperWindows(const brain::BrainClock& clock, app::HouseholdSport& scores, helpers::ListReaders readers)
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

HelperViews::HelperViews(WindowRouter& router, app::AppModel& model, const app::Services& services,
                         app::HouseholdSport& scores, helpers::ListReaders readers)
    : surroundings_(std::make_unique<ModelHelperWindows>(*model.clock(), scores, std::move(readers))),
      settingsSurroundings_(model, services.helpers, services.files),
      model_(model.doors(), settingsSurroundings_),
      lists_(model.doors(), *surroundings_), parcels_(model.doors(), *surroundings_), services_(model.doors(), *surroundings_),
      flights_(model.doors(), *surroundings_), teams_(model.doors(), *surroundings_) {
    registerWith(router, {model_, lists_, parcels_, services_, flights_, teams_}, [&model](const std::string& id) {
        const auto* helper = model.helperCatalog().helper(id);
        return helper ? model.helperSwitches().helperPetLook(*helper) : app::HelperPetLook{};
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
