/*
 * Connects the leaving windows to the running application. ModelLeaving answers the letter and the
 * reminder sheet from the sound player, the helpers, the current calendar and the router.
 * LeavingViews builds the window models over it and the application's doors, then hands them to
 * the router with their QML pages and picture sources. From then on a watch on the engine
 * refreshes the letter and the reminders, while pet pictures are looked up in the household by id
 * when asked for.
 */
#include "ui/leaving/LeavingViews.hpp"

#include "app/model/AppModel.hpp"
#include "app/helpers/Helpers.hpp"
#include "app/services/shell/PetSounds.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "core/time/ClockTexts.hpp"
#include "content/text/Localizer.hpp"
#include "helpers/phrases/ReminderPhrase.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "render/theme/Theme.hpp"
#include "ui/home/cards/HomeClock.hpp"
#include "ui/pets/ModelLooks.hpp"
#include "ui/router/WindowRouter.hpp"

#include <algorithm>

#include <QUrl>

namespace kobble::ui {

namespace {

// Built anew at each call, so the next text follows the calendar then in force.
core::ClockTexts clockTexts() { return {.calendar = core::Calendar::current()}; }

} // namespace

void ModelLeaving::setSoundsEnabled(bool on) { sounds_->setEnabled(on); }

void ModelLeaving::chime() { sounds_->play(audio::SoundEffect::chime); }

std::string ModelLeaving::time(core::Date date) const { return HomeClock::local().time(date); }

// The skeleton names the fields, not their order: full weekday, day, short month, hour and minute.
// The j leaves the 12 or 24 hour form to the locale.
std::string ModelLeaving::dayAndTime(core::Date date) const { return clockTexts().withSkeleton(date, "EEEEdMMMjmm"); }

std::string ModelLeaving::dateAndTime(core::Date date) const { return clockTexts().withSkeleton(date, "yMdjmm"); }

// Phrases are read against the model's clock and in the language set at the time of the call. Text
// the parser can't read gives none.
std::optional<reminders::Typed> ModelLeaving::read(std::string_view text) const {
    const auto read = helpers::ReminderPhrase::parse(text, model_.clock()->now(), core::Calendar::current(),
                                                     content::Localizer::current()->language);
    if (!read) return std::nullopt;
    return reminders::Typed{read->text, read->due};
}


core::Calendar ModelLeaving::calendar() const { return core::Calendar::current(); }

std::vector<helpers::HelperState::QuickReminder> ModelLeaving::pending() const {
    return helpers_->homeGlance().reminders;
}

void ModelLeaving::add(const std::string& text, core::Date due, const std::optional<std::string>& repeats) {
    (void)helpers_->addReminder(text, due, repeats);
}

void ModelLeaving::markDone(const core::Uuid& reminder) { helpers_->markReminderDone(reminder); }

void ModelLeaving::closeReminder() { router_.close(ReminderModel::window); }

PetAvatars::Find letterPetsOf(const app::AppModel& model) {
    // The function keeps a reference to the model, which has to outlive it. Engine and pet are
    // fetched at each call; a malformed id, a missing engine or an unknown pet gives no picture.
    return [&model](std::string_view petId) -> std::optional<AvatarPet> {
        const auto& engine = model.engine();
        const auto id = core::Uuid::parse(petId);
        const brain::Pet* pet = engine && id ? engine->brain.household.pet(*id) : nullptr;
        if (!pet) return std::nullopt;
        return AvatarPet{lookOf(model, *pet), core::Mood::sad, render::Theme::tint(pet->templateID, core::enumId(pet->kind))};
    };
}

PetAvatars::Find postcardPetsOf(const app::AppModel& model) {
    return [&model](std::string_view postcardId) -> std::optional<AvatarPet> {
        const auto& engine = model.engine();
        const auto id = core::Uuid::parse(postcardId);
        if (!engine || !id || !engine->brain.household.farewellLog) return std::nullopt;
        const auto& cards = engine->brain.household.farewellLog->postcards;
        // The id is the card's, not the pet's. Kind, coat and outfit come from the card too, so no
        // pet has to be in the household for the picture.
        const auto card = std::ranges::find(cards, *id, &brain::Postcard::id);
        if (card == cards.end()) return std::nullopt;
        return AvatarPet{looksOf(model).look(card->kind, card->coat, card->outfit), core::Mood::happy,
                         render::Theme::tint(std::nullopt, core::enumId(card->kind))};
    };
}

// The surroundings are declared before the letter and the reminders, which take a reference to
// them, and so are built first and destroyed last.
LeavingViews::LeavingViews(WindowRouter& router, app::AppModel& model, WindowHousehold& household,
                           const app::Service<app::PetSounds>& sounds, const app::Service<app::Helpers>& helpers)
    : surroundings_(model, sounds, helpers, router), letter_(model.doors(), surroundings_),
      topThree_(model.doors(), *helpers), quickInput_(model.doors(), *helpers), reminders_(household, surroundings_),
      postcards_(model.doors().household) {
    registerWith(router, {letter_, topThree_, quickInput_, reminders_, postcards_}, letterPetsOf(model), postcardPetsOf(model));
    // The watch is the last member, so it is destroyed before the models its callback refreshes.
    engineWatch_ = router.inSight().watch([this] {
        letter_.refresh();
        reminders_.refresh();
    });
    model.watchEngine(engineWatch_);
}

void LeavingViews::registerWith(WindowRouter& router, Models models, PetAvatars::Find letterPets,
                                PetAvatars::Find postcardPets) {
    // The struct holds references, so this is the address of the caller's own model and stays good
    // after the parameter is gone; the model itself must live as long as the router uses it.
    router.provide(QStringLiteral("letters"), &models.letter);
    // The router gets a factory, not a finished provider. The lookup is copied into each
    // PetAvatars, so the factory can run more than once.
    router.provideImages(QStringLiteral("letterpets"), [letterPets = std::move(letterPets)] { return new PetAvatars(letterPets); });
    router.provide(QStringLiteral("topThree"), &models.topThree);
    router.provide(QStringLiteral("quickInput"), &models.quickInput);
    router.provide(QStringLiteral("reminderSheet"), &models.reminders);
    router.provide(QStringLiteral("postcards"), &models.postcards);
    // Shares its name with the model above: that one is a property in QML, this one the first part
    // of an image address.
    router.provideImages(QStringLiteral("postcards"), [postcardPets = std::move(postcardPets)] { return new PetAvatars(postcardPets); });
    router.registerView("LetterView", QUrl(QStringLiteral("qrc:/kobble/qml/leaving/LetterView.qml")));
    router.registerView("TopThreeView", QUrl(QStringLiteral("qrc:/kobble/qml/leaving/TopThreeView.qml")));
    router.registerView("QuickInputView", QUrl(QStringLiteral("qrc:/kobble/qml/leaving/QuickInputView.qml")));
    router.registerView("ReminderView", QUrl(QStringLiteral("qrc:/kobble/qml/leaving/ReminderView.qml")));
    router.registerView("RemindersApp", QUrl(QStringLiteral("qrc:/kobble/qml/apps/RemindersApp.qml")));
    router.registerView("PostcardView", QUrl(QStringLiteral("qrc:/kobble/qml/leaving/PostcardView.qml")));
}

} // namespace kobble::ui
