#pragma once

#include "app/doors/Doors.hpp"
#include "app/glue/cast/CastPresence.hpp"
#include "app/glue/cast/PetLooks.hpp"
#include "app/model/BrainActor.hpp"
#include "app/services/Services.hpp"
#include "app/services/household/Friends.hpp"
#include "app/services/stage/Cast.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "brain/pets/Pet.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/catalogs/pets/StrayCatalog.hpp"
#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "episodes/engine/EngineInput.hpp"
#include "episodes/record/EpisodeCast.hpp"
#include "stage/controller/StageController.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::app {

struct AppSettings;

// Who stands on the desktop: the household's pets that are out or called in, the guests that
// are not the household's, and the pet in the box. The only caller of the stage's setZida.
// Main thread only; delayed follow-ups run on the stage clock and do nothing once the cast is gone.
class StageCast final : public Cast, public CastPresence {
public:
    struct StrayGuest {
        core::Uuid id;
        content::StrayDefinition stray;
    };
    struct VisitorGuest {
        core::Uuid id;
        friends::Visit visit;
    };
    struct StrayFarewell {
        std::string strayID;
        core::Date until;
    };
    // A pet at home that came onto the stage for a while.
    struct DropIn {
        core::Date until;
        bool trouble = false;
        bool asking = false;
        bool leaving = false;
        bool operator==(const DropIn&) const = default;
    };

    static constexpr std::size_t maxVisitors = 2;
    static constexpr std::size_t maxOut = 10;
    static constexpr double announcedSendHomeDelay = 1.5;
    static constexpr double callInGrace = 0.5;
    // How long the pets called in stay once what they came for is over.
    static constexpr double calledInLinger = 2;
    static constexpr double strayGoodbyeSeconds = 4.2;

    // Reads the household, the settings and the clock, speaks and acts on the engine through the
    // model's doors; reaches the guests' services (friends, the LAN courier, deliveries, the
    // household's life) through `services`, asking each slot anew. Sets the stage's pets on
    // `stage`, and runs its follow-ups on the stage's `clock`.
    StageCast(const Doors& doors, const Services& services, stage::StageController& stage,
              stage::StageHooks& hooks, stage::StageClock& clock, std::shared_ptr<const content::ContentBundle> content);
    ~StageCast() override;
    StageCast(const StageCast&) = delete;
    StageCast& operator=(const StageCast&) = delete;

    // --- looks (StageCastLooks.cpp) ---
    const PetLooks& looks() const { return looks_; }
    render::PetLook look(const brain::Pet& pet) const;
    // A household pet's look, else a cast member's.
    std::optional<render::PetLook> look(const core::Uuid& pet, const std::vector<episodes::EpisodeCast>* cast) const;
    std::optional<render::PetLook> look(const core::Uuid& pet) const override { return look(pet, nullptr); }
    stage::StagePet stagePet(const brain::Pet& pet) const override;

    // --- guests (StageCastGuests.cpp) ---
    // A stable id for a pet the household does not hold, from the key that names it.
    static core::Uuid guestID(std::string_view key);
    std::optional<StrayGuest> strayGuest() const;
    std::vector<VisitorGuest> visitorGuests() const;
    std::optional<VisitorGuest> visitorGuest(const core::Uuid& id) const;
    // A temporary pet for a guest id; never added to the household.
    std::optional<brain::Pet> guestPet(const core::Uuid& id) const;
    std::map<core::Uuid, std::string> allNames() const override;
    void sendStrayAway() override;

    // --- the stage list (StageCastList.cpp) ---
    std::vector<stage::StagePet> stagePetList() const;
    void refreshStageZida() override;

    // --- who is on the stage (StageCastPresence.cpp) ---
    std::vector<brain::Pet> onStageZida() const override;
    std::vector<brain::Pet> visitingHomeZida() const;
    void callEveryoneIn(double seconds) override;
    // The pets called onto the stage go back home `calledInLinger` seconds from now, unless a
    // later call keeps them; nothing when nobody is called in.
    void endCallIn() override;
    void applyOnScreenLimit() override;
    // True when a swap was started: the caller must not bring the pet out itself.
    bool swapOut(const core::Uuid& comingOut);

    // --- out and home (StageCastOutAndHome.cpp) ---
    void toggleOut(const core::Uuid& pet) override;
    void sendHomeForAWhile(const core::Uuid& pet, double seconds, bool announce) override;

    // State of presence, drop-ins and the stray's goodbye.
    std::optional<core::Date> calledInUntil;
    std::map<core::Uuid, DropIn> dropIns;
    std::optional<StrayFarewell> strayFarewell;

private:
    const brain::Household& household() const;
    core::Date now() const { return doors_.clock.now(); }
    // Runs `body` after `seconds` unless the cast is gone by then.
    void later(double seconds, std::function<void(StageCast&)> body);
    // Sends the pets home, and brings one out after, in one engine change.
    void sendHomeAndBringOut(std::vector<core::Uuid> home, std::optional<core::Uuid> out);

    Doors doors_;
    const Services& services_;
    stage::StageController& stage_;
    stage::StageHooks& hooks_;
    stage::StageClock& clock_;
    PetLooks looks_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace kobble::app
