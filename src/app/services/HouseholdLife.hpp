#pragma once

#include "brain/life/group/Post.hpp"
#include "brain/pets/Pet.hpp"
#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "scene/views/menus/PetMenuItem.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace kobble::app {

// The first-run tasks the starter checklist counts.
enum class StarterTask { pet, toss, surprise, remind, checkin, hold, open, later };

// The household life glue: the starter checklist, errands, borrowed belongings, the comfort pet
// farewells, desk sessions and the phone basket. Not built yet: nothing is recorded, nobody is on an
// errand or at a desk, no comfort run starts and these features add no menu rows or lines.
class HouseholdLife {
public:
    virtual ~HouseholdLife() = default;
    virtual void completeStarter(StarterTask) {}
    // Tells the stage who carries which borrowed belonging.
    virtual void syncBorrowed() {}
    // Forgets the mood taps of days gone by.
    virtual void pruneMoodTaps() {}
    virtual void postedOnPhone(const brain::Post&) {}
    virtual bool onErrand(const core::Uuid& /*pet*/) const { return false; }
    virtual std::vector<scene::PetMenuItem> comfortMenuItems(const brain::Pet&) { return {}; }
    virtual std::vector<scene::PetMenuItem> farewellMenuItems(const core::Uuid&) { return {}; }
    virtual void comfortVisitStarted(const core::Uuid& /*visitor*/, const core::Uuid& /*comfortPet*/) {}
    virtual void farewellMissLine(const core::Uuid&) {}
    // A pet sits at its desk and works beside the user, when the settings let pets work alongside
    // and none is at its desk yet.
    virtual void beginDesk() {}
    // The pet at its desk, if any.
    virtual std::optional<core::Uuid> deskPet() const { return std::nullopt; }
    // Ends the pet's desk session beside the user; `early` when the user cut it short.
    virtual void stopDesk(bool /*early*/) {}
    // The out pets put their phones in the basket while the user focuses, and take them back
    // when the run that began at `since` is over.
    virtual void phonesInTheBasket() {}
    virtual void phonesOutOfTheBasket(core::Date /*since*/) {}

    // The comfort flow: a mood chip answered ("today." and the mood), a gentle day asked for, a
    // breathe-together run with the comfort pet started, lengthened to `minutes` or ended.
    virtual void answerToday(std::string_view /*actionId*/) {}
    virtual void startGentleDay() {}
    virtual void startBreathing(const core::Uuid& /*comfortPet*/) {}
    virtual void showBreatheCard(const core::Uuid& /*comfortPet*/, int /*minutes*/) {}
    // `natural` when the run came to its end by itself.
    virtual void finishBreathing(bool /*natural*/) {}
};

} // namespace kobble::app
