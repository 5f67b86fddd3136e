#pragma once

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/Doors.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/doors/MainTimer.hpp"
#include "app/doors/OnlineState.hpp"
#include "core/PCG32.hpp"

#include <cstdint>

namespace kobble::app {

class AppModel;
struct Services;

// The doors over the running model: each call reads or changes the model, or the service of it
// that does the work, anew, so they stay good while the model lives and follow a service the
// program sets later. The model holds its own and hands it its list of services and the seed of
// its draws.
class ModelDoors final : public HouseholdReads,
                         public HouseholdChanges,
                         public MainTimer,
                         public HouseholdVoice,
                         public OnlineState,
                         public DesktopSituation {
public:
    ModelDoors(AppModel& model, const Services& services, std::uint64_t seed)
        : model_(model), services_(services), draws_(core::PCG32::seeded(seed, 0)) {}
    ~ModelDoors() override;
    ModelDoors(const ModelDoors&) = delete;
    ModelDoors& operator=(const ModelDoors&) = delete;

    Doors doors();

    // --- HouseholdReads ---
    const brain::Brain& brain() const override;
    const AppSettings& settings() const override;
    helpers::HelperPreferences preferences() const override;
    std::optional<helpers::HelperState::Focus> focus() const override;
    const content::ContentBundle& content() const override;
    const content::HelperCatalog& helperCatalog() const override;
    std::map<core::Uuid, std::string> names() const override;
    bool onErrand(const core::Uuid& pet) const override;
    bool holding(const core::Uuid& pet) const override;
    std::optional<render::PetLook> look(const core::Uuid& pet) const override;
    bool gentleDayOn() const override;
    bool started() const override;
    bool writable() const override;
    std::shared_ptr<persistence::AppDatabase> database() const override;

    // --- HouseholdChanges ---
    void act(brain::BrainInput input) override;
    void actOnEngine(episodes::EngineInput input) override;
    void perform(BrainActor::Change change, std::function<void(episodes::EngineEvents)> done) override;
    void setSettings(AppSettings settings) override;
    void setPreferences(helpers::HelperPreferences preferences) override;
    void updateSources() override;
    void save() override;
    void refreshCast() override;
    void updateBrainContext(const signals::SignalSnapshot& snapshot) override;
    void switchHelper(const std::string& helper, bool on) override;

    // --- MainTimer ---
    void later(double seconds, std::function<void()> job) override;

    // --- HouseholdVoice ---
    void speak(const core::Uuid& pet, std::string_view key) override;
    void speakLine(const core::Uuid& pet, const brain::LineRequest& line) override;
    void speakLine(const core::Uuid& pet, const brain::LineRequest& line, double loudness) override;
    void effect(const core::Uuid& pet, brain::StageEffect effect) override;
    void alertSound(audio::SoundEffect effect) override;
    void ding() override;
    void deliver(const helpers::HelperAlert& alert) override;
    void deliverStraight(const helpers::HelperAlert& alert, bool nearPet) override;
    bool showingCard() const override;
    void closeCard() override;
    void notify(const std::string& title, const std::string& body) override;
    void notify(const std::string& title, const std::string& body, const std::string& action,
                std::function<void()> chosen) override;
    using HouseholdVoice::announce;
    void announce(const std::string& text, int priority) override;

    // --- OnlineState ---
    bool online() const override;
    bool joined() const override;
    bool identityPresent() const override;
    std::vector<friends::Friend> friends() const override;
    bool oldEnough() const override;
    std::optional<std::string> serviceDomain() const override;

    // --- DesktopSituation ---
    bool headless() const override;
    bool mayShow() const override;
    signals::SignalSnapshot snapshot() const override;
    bool screenLocked() const override;
    bool stageHidden() const override;
    bool blocked(const signals::SignalSnapshot& snapshot) const override;
    bool keepQuiet(const signals::SignalSnapshot& snapshot) const override;

private:
    AppModel& model_;
    const Services& services_;
    core::PCG32 draws_;
};

} // namespace kobble::app
