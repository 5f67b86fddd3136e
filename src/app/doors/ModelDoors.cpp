/*
 * Joins the household's doors to the running model: one object stands behind most of them and
 * passes calls on to the model or to the service that does the work. `doors()` hands out
 * references to this object itself, so it must outlive the features made from them. Reads are
 * passed through rather than cached. The few decisions made here, such as `mayShow` and
 * `keepQuiet`, are built from the simpler reads beside them, so a change to one of those reaches
 * them too.
 */
#include "app/doors/ModelDoors.hpp"

#include "app/model/AppModel.hpp"
#include "app/services/Services.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "helpers/prefs/HelperPreferences.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageControls.hpp"

namespace kobble::app {

ModelDoors::~ModelDoors() = default;

// The clock, the stage's hooks and the window door are dereferenced here, so they must exist
// before this is called. Features keep references to those very objects, and replacing one later
// would not reach them. `draws_` is shared as well: a number drawn by one feature moves the
// sequence on for the next.
Doors ModelDoors::doors() {
    return {.household = *this,
            .changes = *this,
            .clock = *model_.clock(),
            .timer = *this,
            .voice = *this,
            .online = *this,
            .desktop = *this,
            .stage = *services_.stageHooks,
            .windows = *services_.windows,
            .draws = draws_};
}

// --- HouseholdReads ---

const brain::Brain& ModelDoors::brain() const { return model_.engine()->brain; }

const AppSettings& ModelDoors::settings() const { return model_.settings(); }

helpers::HelperPreferences ModelDoors::preferences() const { return services_.helpers->preferences(); }

std::optional<helpers::HelperState::Focus> ModelDoors::focus() const { return services_.helpers->focus(); }

const content::ContentBundle& ModelDoors::content() const { return model_.content(); }

const content::HelperCatalog& ModelDoors::helperCatalog() const { return model_.helperCatalog(); }

std::map<core::Uuid, std::string> ModelDoors::names() const { return services_.cast->allNames(); }

bool ModelDoors::onErrand(const core::Uuid& pet) const { return services_.life->onErrand(pet); }

bool ModelDoors::holding(const core::Uuid& pet) const { return services_.heldItems->holds(pet); }

std::optional<render::PetLook> ModelDoors::look(const core::Uuid& pet) const { return services_.cast->look(pet); }

bool ModelDoors::gentleDayOn() const { return model_.gentleDayOn(); }

bool ModelDoors::started() const { return model_.started(); }

// Either condition alone forbids writing. `mayShow` rests on this too, so during storage recovery
// nothing may be shown even with a desktop.
bool ModelDoors::writable() const { return !model_.storageRecoveryRequired() && !model_.suppressSaves(); }

// A caller holding the answer keeps that database object alive even after the model has let go of
// it, so it is better asked for at each use than kept.
std::shared_ptr<persistence::AppDatabase> ModelDoors::database() const { return model_.database(); }

// --- HouseholdChanges ---

void ModelDoors::act(brain::BrainInput input) { model_.act(std::move(input)); }

// The same model call as `act`, with the overload picked by the input's type.
void ModelDoors::actOnEngine(episodes::EngineInput input) { model_.act(std::move(input)); }

void ModelDoors::perform(BrainActor::Change change, std::function<void(episodes::EngineEvents)> done) {
    model_.perform(std::move(change), std::move(done));
}

void ModelDoors::setSettings(AppSettings settings) { model_.setSettings(std::move(settings)); }

// The helper choices are kept by the helpers' service, where `preferences` reads them back, and
// not among the model's settings.
void ModelDoors::setPreferences(helpers::HelperPreferences preferences) {
    services_.helpers->setPreferences(std::move(preferences));
}

void ModelDoors::updateSources() { model_.updateSources(); }

void ModelDoors::save() { model_.save(false); }

void ModelDoors::refreshCast() { services_.cast->refreshStageZida(); }

void ModelDoors::updateBrainContext(const signals::SignalSnapshot& snapshot) { model_.presence().updateBrainContext(snapshot); }

void ModelDoors::switchHelper(const std::string& helper, bool on) { model_.helperSwitches().setHelper(helper, on); }

// --- MainTimer ---

void ModelDoors::later(double seconds, std::function<void()> job) { model_.later(seconds, std::move(job)); }

// --- HouseholdVoice ---

void ModelDoors::speak(const core::Uuid& pet, std::string_view key) { services_.stage->speak(pet, key); }

// Goes through the overload below with loudness 0, so both forms take one road to the stage and
// share its ambient rationing.
void ModelDoors::speakLine(const core::Uuid& pet, const brain::LineRequest& line) { speakLine(pet, line, 0); }

void ModelDoors::speakLine(const core::Uuid& pet, const brain::LineRequest& line, double loudness) {
    services_.stage->speak(pet, line, loudness, std::nullopt, SoundReason::ambient);
}

void ModelDoors::effect(const core::Uuid& pet, brain::StageEffect effect) {
    services_.stageHooks->bubbles().effect(pet, effect);
}

void ModelDoors::alertSound(audio::SoundEffect effect) {
    services_.stage->recordAndPlay(effect, SoundReason::alert);
}

// The gate is asked here because this sound goes straight to the sound service and not through the
// stage's `recordAndPlay`, as `alertSound` does. Without the test it would be sent there even when
// sounds are not allowed.
void ModelDoors::ding() {
    if (services_.stage->soundsAllowedNow()) services_.sounds->play(audio::SoundEffect::ding);
}

void ModelDoors::deliver(const helpers::HelperAlert& alert) { services_.helpersGlue->deliver(alert); }

void ModelDoors::deliverStraight(const helpers::HelperAlert& alert, bool nearPet) {
    services_.helpersGlue->deliverStraight(alert, nearPet);
}

bool ModelDoors::showingCard() const { return services_.helpersGlue->showingCard(); }

void ModelDoors::closeCard() { services_.helpersGlue->closeCard(); }

void ModelDoors::notify(const std::string& title, const std::string& body) { services_.shell->post(title, body); }

void ModelDoors::notify(const std::string& title, const std::string& body, const std::string& action,
                        std::function<void()> chosen) {
    services_.shell->postWithAction(title, body, action, std::move(chosen));
}

void ModelDoors::announce(const std::string& text, int priority) { services_.shell->announce(text, priority); }

// --- OnlineState ---

bool ModelDoors::online() const { return model_.isOnline(); }

// A display name alone is not enough: with a name stored but no identity present the answer is
// false. With no name stored the identity is not asked for at all.
bool ModelDoors::joined() const {
    return model_.settings().friendsDisplayName.has_value() && identityPresent();
}

bool ModelDoors::identityPresent() const { return services_.friends->identityPresent(); }

std::vector<friends::Friend> ModelDoors::friends() const { return services_.friends->friendsList(); }

// Whatever else the age gate answers counts as not old enough, so a status added to it later is
// refused here by default.
bool ModelDoors::oldEnough() const { return model_.ageStatus() == AgeGate::Status::oldEnough; }

std::optional<std::string> ModelDoors::serviceDomain() const { return model_.serviceDomain(); }

// --- DesktopSituation ---

bool ModelDoors::headless() const { return model_.headless(); }

bool ModelDoors::mayShow() const { return !headless() && writable(); }

signals::SignalSnapshot ModelDoors::snapshot() const { return services_.hub->snapshot(); }

bool ModelDoors::screenLocked() const { return model_.presence().screenLocked(); }

bool ModelDoors::stageHidden() const { return services_.stageHooks->controls().isHidden(); }

bool ModelDoors::blocked(const signals::SignalSnapshot& snapshot) const { return model_.blocked(snapshot); }

// The lock and the hidden stage are read now, while the pets' blocks are judged from the snapshot
// passed in. If the snapshot shows nothing in the way but the screen has locked since, the answer
// is still true. A call begun since the snapshot was taken is not in it, so callers should pass a
// fresh one.
bool ModelDoors::keepQuiet(const signals::SignalSnapshot& snapshot) const {
    return screenLocked() || stageHidden() || blocked(snapshot);
}

} // namespace kobble::app
