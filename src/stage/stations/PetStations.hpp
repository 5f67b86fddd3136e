#pragma once

#include "core/time/Date.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageStations.hpp"
#include "stage/world/StageParts.hpp"

#include <map>
#include <memory>
#include <optional>
#include <set>

namespace kobble::stage {

struct Spot;
namespace stations {
class DeskRig;
}

// The stations pets keep beside the user and their short scenes: a desk whose book and sheets show
// how the work goes, the balloon that swells and shrinks as a pet breathes with the user, the mug
// of a pet sitting up with the computer, the folding screen a pet changes behind, and the phone it
// scrolls. A pet at a station sits there instead of taking up behaviours.
class PetStations final : public StageStations {
public:
    static constexpr double breatheSitSeconds = 15;
    static constexpr double swapAfter = 1.1;   // seconds into a change of clothes
    static constexpr double screenGoes = 2.2;  // seconds: the screen is taken away
    static constexpr double postSeconds = 8;   // a stationed pet sits this long between looks
    static constexpr double postSit = 10;      // seconds a pet sits down for at its post
    static constexpr double deskWidth = 1.55;  // pet sizes: the width a desk takes
    static constexpr double scrollSpeed = 0.12; // pet heights a second

    explicit PetStations(StageParts parts) : parts_(std::move(parts)) {}
    ~PetStations() override;
    PetStations(const PetStations&) = delete;
    PetStations& operator=(const PetStations&) = delete;

    void applyStations(PetActor& actor) override;
    void tickStations(PetActor& actor, core::Date now) override;
    // A pet with a desk goes to it, or sits on at it; false when it is busy or no desk fits.
    bool deskPost(PetActor& actor) override;
    bool breathePost(PetActor& actor) override;
    // Where a desk `width` points wide stands for the pet: near the right end of the widest front
    // window top on its display that has room, else of its floor; none without a floor.
    std::optional<Spot> deskSpot(const PetActor& actor, double width) const;
    void setDesk(const core::Uuid& pet, bool on) override;
    void setDesk(const core::Uuid& pet, DeskMode mode, double progress) override;
    double deskProgress(const core::Uuid& pet) const override;
    bool hasDesk(const core::Uuid& pet) const override { return desks_.contains(pet); }
    void setSittingUp(const core::Uuid& pet, bool sitting) override;
    bool phoneMoment(const core::Uuid& pet, double seconds) override;
    bool changeClothes(const core::Uuid& pet, std::function<void()> swap) override;
    void setBreathing(const core::Uuid& pet, bool on) override;
    void catchHeld(const core::Uuid& pet, const HeldProp& prop, std::function<void()> done) override;
    static constexpr double catchFlight = 0.8; // seconds the item flies
    static constexpr double catchHopAt = 0.45; // seconds into the flight the pet hops
    static constexpr double catchHop = 0.36;   // seconds the hop lasts
    static constexpr double catchGrace = 0.25; // seconds past the flight an undrawn item lands anyway

    std::optional<DeskMode> deskMode(const core::Uuid& pet) const;
    bool breathing(const core::Uuid& pet) const { return breathing_.contains(pet); }
    bool sittingUp(const core::Uuid& pet) const override { return sittingUp_.contains(pet); }
    bool changing(const core::Uuid& pet) const { return changing_.contains(pet); }
    bool onPhone(const core::Uuid& pet) const { return phones_.contains(pet); }

private:
    struct Desk {
        DeskMode mode = DeskMode::working;
        double progress = 0;
        std::shared_ptr<stations::DeskRig> rig; // as drawn on the pet
    };
    struct Phone {
        core::Date since;
        core::Date until;
    };

    double size() const;
    void rebuild(const core::Uuid& pet);
    // A stationed pet sits still until `until`, unless something else has it.
    void sitStill(PetActor& actor, double seconds) const;
    bool freeForAScene(const PetActor& actor) const;
    void endPhone(const core::Uuid& pet);
    void endChange(const core::Uuid& pet);
    // The catching hop's lift while it lasts.
    void tickCatchHop(PetActor& actor, core::Date now) const;

    StageParts parts_;
    std::map<core::Uuid, Desk> desks_;
    std::map<core::Uuid, core::Date> breathing_; // since
    std::set<core::Uuid> sittingUp_;
    std::map<core::Uuid, Phone> phones_;
    std::map<core::Uuid, StageClock::Token> changing_; // the token of the screen's going
    std::set<StageClock::Token> pending_;
};

} // namespace kobble::stage
