/*
 * Joins the pets' views to the application. ModelPets answers the view models' reads and passes
 * their requests on to the application model, the household life, the friends client or the
 * vacations, keeping no household state of its own. PetsViews builds the four view models over one
 * ModelPets, registers them with the router along with their QML and image providers, and then
 * watches the engine so that they refresh together. The free functions supply what these need from
 * the model: the user's name, a pet's portrait and the calling home of an away pet.
 */
#include "ui/profile/BelongingIcons.hpp"
#include "stage/hooks/StageFarewell.hpp"
#include "ui/pets/PetsViews.hpp"

#include "app/glue/cast/PetLooks.hpp"
#include "app/life/LiveLife.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/household/Vacations.hpp"
#include "app/vacations/VacationSwap.hpp"
#include "brain/travel/Travel.hpp"
#include "content/text/Localization.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "ui/pets/ModelLooks.hpp"
#include "ui/profile/FlowLayout.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QQmlEngine>

#include <pwd.h>
#include <unistd.h>

namespace kobble::ui {

namespace {

// The household life glue as the program made it; none where it passes no life of its own.
app::LiveLife* liveLife(const app::Service<app::HouseholdLife>& life) { return dynamic_cast<app::LiveLife*>(&*life); }

} // namespace

// A name in the settings wins over the account. With neither an account entry nor a comment in it,
// the result is empty.
std::string youName(const app::AppModel& model) {
    if (const auto& name = model.settings().friendsDisplayName) return *name; // even an empty one
    const passwd* account = getpwuid(getuid());
    if (account == nullptr || account->pw_gecos == nullptr) return {};
    // The full name is the account's comment up to its first comma.
    const std::string comment = account->pw_gecos;
    // Without a comma, find gives npos and substr keeps the whole text; "Ann Lee,Room 4" gives
    // "Ann Lee".
    return comment.substr(0, comment.find(','));
}

// An id that does not parse, a household not yet loaded and an unknown pet all end in no portrait,
// which PetPortraits draws as a transparent square.
std::optional<PortraitPet> portraitOf(const app::AppModel& model, std::string_view petId) {
    const auto& engine = model.engine();
    const auto id = core::Uuid::parse(petId);
    const brain::Pet* pet = engine && id ? engine->brain.household.pet(*id) : nullptr;
    if (pet == nullptr) return std::nullopt;
    return PortraitPet{lookOf(model, *pet), pet->mood};
}

// Each path hands its outcome to `done`: at once when the pet isn't away or is on vacation, and
// from the friends client's answer otherwise.
void callBackAway(const app::AppModel& model, app::Friends& friends, app::Vacations& vacations, const core::Uuid& pet,
                  std::function<void(ActionOutcome)> done) {
    const auto& engine = model.engine();
    const brain::Pet* away = engine ? engine->brain.household.pet(pet) : nullptr;
    // Copied as text because the friends client's answer uses it after this call may have
    // returned, when the pet pointer can no longer be relied on.
    const std::string name = away ? away->name : std::string();
    if (away == nullptr || !away->status.is<brain::PetStatus::Visiting>()) {
        return done(ActionOutcome::failure(content::L("Not called back"), content::L("That pet isn't away.")));
    }
    // A vacation also counts as visiting here, so it has to be picked out before the friends
    // client is asked.
    if (brain::travel::vacation(engine->brain, pet)) {
        const auto called = vacations.callBack(pet);
        if (!called) return done(ActionOutcome::failure(content::L("Not called back"), called.error()));
        return done(ActionOutcome::success(content::L("{name} is coming home", {{"name", name}})));
    }
    // A friend's household answers through the friends client.
    friends.callBack(pet, [done = std::move(done), name](std::optional<std::string> said) {
        // A text is the message of a success; no text means the call failed.
        if (said) return done(ActionOutcome::success(*said));
        done(ActionOutcome::failure(content::L("Not called back"),
                                    content::L("Couldn't call {name} back just now. Try again in a moment.",
                                               {{"name", name}}),
                                    true));
    });
}

// Defined out of line, although the other members are pure, so that there is one place for the
// interface's destructor.
PetsSurroundings::~PetsSurroundings() = default;

// All three are kept as references, so they must outlive this object.
ModelPets::ModelPets(app::AppModel& model, const app::Services& services, app::Vacations& vacations)
    : model_(model), services_(services), vacations_(vacations) {}

const episodes::HouseholdEngine* ModelPets::engine() const { return model_.engine().get(); }
const content::ContentBundle* ModelPets::content() const { return &model_.content(); }
bool ModelPets::gentleDayOn() const { return model_.gentleDayOn(); }
// Only LiveLife is asked for the breathing pet. When the service holds another kind of life, the
// cast gives null and no pet is reported as breathing.
std::optional<core::Uuid> ModelPets::breathingPet() const {
    const app::LiveLife* life = liveLife(services_.life);
    return life ? life->breathingPet() : std::nullopt;
}
void ModelPets::askHowsToday(const brain::Pet& pet) { life().askHowsToday(pet, true); }
void ModelPets::startBreathing(const core::Uuid& pet) { life().startBreathing(pet); }
void ModelPets::finishBreathing(bool natural) { life().finishBreathing(natural); }
void ModelPets::startGentleDay() { life().startGentleDay(); }
void ModelPets::endGentleDay() { life().endGentleDay(); }
void ModelPets::setComfortPet(std::optional<core::Uuid> pet) { life().setComfortPet(pet); }
// Copies each day into the views' own type. Without a LiveLife the week is empty, not seven blank
// days.
std::vector<MoodDay> ModelPets::moodWeekDays() const {
    std::vector<MoodDay> days;
    if (const app::LiveLife* life = liveLife(services_.life)) {
        for (const auto& day : life->moodWeekDays()) days.push_back({day.key, day.date, day.chip});
    }
    return days;
}
std::expected<void, std::string> ModelPets::clearMoodTaps() { return life().clearMoodTaps(); }

std::optional<std::string> ModelPets::farewellBlock(const brain::Pet& pet) const {
    // Reaches the service directly because life() is not const. The life gives the reason as a
    // value, which becomes a sentence with the pet's name.
    const auto block = services_.life->farewellBlock(pet.id);
    return block ? std::optional(app::farewellReason(*block, pet.name)) : std::nullopt;
}
void ModelPets::sendAwayForGood(const core::Uuid& pet) { life().sendAwayForGood(pet); }
bool ModelPets::playingFarewell() const { return services_.stageHooks->farewell().farewellRunning(); }

void ModelPets::adoptTemplate(const content::DefaultPetDefinition& pet) {
    model_.adoption().adoptTemplate(pet, std::nullopt);
}
void ModelPets::adopt(core::Kind kind, const std::string& coat, const std::string& name) {
    model_.adoption().adopt(kind, coat, name);
}
void ModelPets::swapVacation(const core::Uuid& bringBack, const core::Uuid& sendAway) {
    // The qualification is needed: the bare name would find this member instead of the
    // application's function.
    app::swapVacation(model_, bringBack, sendAway);
}
void ModelPets::callBack(const core::Uuid& pet, std::function<void(ActionOutcome)> done) {
    callBackAway(model_, *services_.friends, vacations_, pet, std::move(done));
}

std::vector<std::pair<std::string, std::string>> ModelPets::displays() const {
    std::vector<std::pair<std::string, std::string>> displays;
    for (const auto& display : model_.displays().connectedDisplays()) {
        // A screen without an id is left out, so each listed pair has an id to choose by.
        if (!display.id.empty()) displays.emplace_back(display.id, display.name);
    }
    return displays;
}
bool ModelPets::onlyMainDisplay() const { return model_.settings().onlyMainDisplay; }
std::optional<std::string> ModelPets::homeChoice(const core::Uuid& pet) const {
    return model_.displays().homeChoice(pet);
}
std::optional<std::string> ModelPets::roomName(const core::Uuid& pet) const { return model_.displays().roomName(pet); }
void ModelPets::setHomeChoice(std::optional<std::string> display, const core::Uuid& pet) {
    model_.displays().setHomeChoice(std::move(display), pet);
}

app::HouseholdLife& ModelPets::life() { return *services_.life; }

// `models` is a struct of references, so the addresses taken below are those of the real models
// and stay good after this call. Those models must outlive the router's use of them.
void PetsViews::registerWith(WindowRouter& router, Models models, PetPortraits::Find portraits) {
    qmlRegisterType<FlowLayout>("Kobble.Views", 1, 0, "FlowLayout");
    router.provide(QStringLiteral("zida"), &models.zida);
    router.provide(QStringLiteral("profiles"), &models.profiles);
    router.provide(QStringLiteral("household"), &models.household);
    router.provide(QStringLiteral("adoption"), &models.adoption);
    // The factory copies the finder into each provider it makes, so it can be called more than
    // once.
    router.provideImages(QLatin1String(PetPortraits::id), [portraits = std::move(portraits)] { return new PetPortraits(portraits); });
    // Binds to the profile model itself, not to the `models` parameter, which is gone once this
    // function returns.
    router.provideImages(QLatin1String(BelongingIcons::id), [&profiles = models.profiles] {
        return new BelongingIcons([&profiles](std::string_view id) { return profiles.belongingIcon(id); });
    });
    router.registerView("ZidaApp", QUrl(QStringLiteral("qrc:/kobble/qml/apps/ZidaApp.qml")));
    router.registerView("ProfileView", QUrl(QStringLiteral("qrc:/kobble/qml/profile/ProfileView.qml")));
    router.registerView("HouseholdView", QUrl(QStringLiteral("qrc:/kobble/qml/household/HouseholdView.qml")));
    router.registerView("AdoptView", QUrl(QStringLiteral("qrc:/kobble/qml/apps/AdoptView.qml")));
}

// Members are built in the order the class declares them: pets_ comes first because the four view
// models take it by reference. The watch is declared last and so is destroyed before the models
// that refresh() touches.
PetsViews::PetsViews(WindowRouter& router, app::AppModel& model, WindowHousehold& household,
                     const app::Services& services, app::Vacations& vacations)
    : pets_(model, services, vacations), zida_(household, pets_, services.life, router),
      profiles_(household, pets_, services.life, router),
      household_(household, pets_, [&model] { return youName(model); }, router), adoption_(pets_) {
    registerWith(router, {zida_, profiles_, household_, adoption_}, [&model](std::string_view id) { return portraitOf(model, id); });
    // Made only after the models are registered, then handed to the model, which needs the
    // finished watch.
    engineWatch_ = router.inSight().watch([this] { refresh(); });
    model.watchEngine(engineWatch_);
}

void PetsViews::refresh() {
    zida_.refresh();
    profiles_.refresh();
    household_.refresh();
    adoption_.refresh();
}

} // namespace kobble::ui
