#pragma once

#include "brain/household/ComfortDrama.hpp"
#include "brain/household/TodayChip.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "brain/mind/reports/LoanTerms.hpp"
#include "brain/travel/GreatFarewellBlock.hpp"
#include "core/Uuid.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/time/Date.hpp"
#include "scene/views/menus/PetMenuItem.hpp"

#include <array>
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::brain {
struct Post;
}
namespace kobble::content {
struct Belonging;
struct JobOutfit;
}
namespace kobble::signals {
struct SignalSnapshot;
}

namespace kobble::app {

// The first-run tasks the starter checklist counts, in the order it shows them.
enum class StarterTask { pet, toss, surprise, remind, checkin, hold, open, later };
// What a pet carries off the desktop on an errand.
enum class ErrandKind { note, treat, delivery };

// What the checklist says of a task, in the user's language.
std::string title(StarterTask task);
std::string detail(StarterTask task);
// Why the pet cannot leave now, told with its name.
std::string farewellReason(brain::GreatFarewellBlock block, const std::string& name);

// The household life glue: outfits picked by hand, the comfort pet, the starter checklist, errands,
// borrowed belongings, farewells, desk sessions and the phone basket. Where the program passes
// none: nothing is recorded, nobody is on an errand or at a desk, no comfort run starts and these
// features add no menu rows or lines.
class HouseholdLife {
public:
    virtual ~HouseholdLife();
    // Once a second from the model's loop: its count of ticks and the signals of this second.
    virtual void secondTick(int /*tick*/, const signals::SignalSnapshot& /*snapshot*/) {}

    // Outfits picked by hand; each switches the pet's own dressing off. `slot` is a slot's id; no
    // cosmetic empties that slot.
    virtual void setOutfit(const core::Uuid& /*pet*/, const std::optional<std::string>& /*cosmetic*/,
                           std::string_view /*slot*/) {}
    virtual void clearOutfit(const core::Uuid& /*pet*/) {}
    virtual void setJobOutfit(const core::Uuid& /*pet*/, const content::JobOutfit& /*job*/, bool /*on*/) {}

    // The comfort pet: chosen or cleared, how much drama it joins, its check-in asked (`fromMenu`:
    // shown where it stands rather than walked in) and the mood answers of the last seven days.
    virtual void setComfortPet(const std::optional<core::Uuid>& /*pet*/) {}
    virtual void setComfortDrama(brain::ComfortDrama /*drama*/) {}
    virtual void askHowsToday(const brain::Pet& /*pet*/, bool /*fromMenu*/) {}
    virtual std::map<std::string, brain::TodayChip> moodWeek() const { return {}; }
    virtual void endGentleDay() {}
    virtual void completeStarter(StarterTask) {}
    // Tells the stage who carries which borrowed belonging.
    virtual void syncBorrowed() {}
    // The user's answer about a loan, for the brain.
    virtual void answerLoan(const core::Uuid& /*belonging*/, brain::LoanChoice /*choice*/) {}
    // How long the lent thing has been away, as its owner says it; none for a thing not lent.
    virtual std::optional<std::string> loanFact(const content::Belonging& /*belonging*/) const { return std::nullopt; }
    // Forgets the mood taps of days gone by.
    virtual void pruneMoodTaps() {}
    // Forgets every mood tap. An error in the user's language when they are still stored, and the
    // week still shows them then.
    [[nodiscard]] virtual std::expected<void, std::string> clearMoodTaps() { return {}; }
    virtual void postedOnPhone(const brain::Post&) {}
    virtual bool onErrand(const core::Uuid& /*pet*/) const { return false; }
    // A free pet out on the desktop (the preferred one when it is free) carries the errand; none
    // when nobody can go now.
    virtual std::optional<core::Uuid> startErrand(ErrandKind /*kind*/, const std::optional<core::Uuid>& /*preferred*/) {
        return std::nullopt;
    }
    // Why the pet cannot be sent anywhere now, in the user's language; none when it is free.
    virtual std::optional<std::string> unavailableReason(const brain::Pet& /*pet*/) const { return std::nullopt; }
    virtual std::vector<scene::PetMenuItem> comfortMenuItems(const brain::Pet&) { return {}; }
    virtual std::vector<scene::PetMenuItem> farewellMenuItems(const core::Uuid&) { return {}; }
    virtual void comfortVisitStarted(const core::Uuid& /*visitor*/, const core::Uuid& /*comfortPet*/) {}
    virtual void farewellMissLine(const core::Uuid&) {}
    // The great farewell: what keeps the pet from leaving now (none while its own goes on), said
    // in the user's language; whether it is leaving; whether its goodbye waits for the stage; the
    // user's request (refused with the reason, or asked twice and begun); the goodbye played
    // again; the pet kept.
    virtual std::optional<brain::GreatFarewellBlock> farewellBlock(const core::Uuid& /*pet*/) const {
        return std::nullopt;
    }
    virtual bool isLeaving(const core::Uuid& /*pet*/) const { return false; }
    virtual bool farewellWanted() const { return false; }
    virtual void sendAwayForGood(const core::Uuid& /*pet*/) {}
    virtual void sayGoodbyeAgain(const core::Uuid& /*pet*/) {}
    virtual void letThemStay(const core::Uuid& /*pet*/) {}
    // Opens the due postcard and marks it shown.
    virtual void openPostcard() {}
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
    // breathe-together run with the comfort pet started, lengthened by a minute or ended.
    virtual void answerToday(std::string_view /*actionId*/) {}
    virtual void startGentleDay() {}
    virtual void startBreathing(const core::Uuid& /*comfortPet*/) {}
    virtual void keepBreathing() {}
    // `natural` when the run came to its end by itself.
    virtual void finishBreathing(bool /*natural*/) {}
};

} // namespace kobble::app

template <>
struct kobble::core::EnumIds<kobble::app::StarterTask> {
    static constexpr std::array<std::string_view, 8> ids{"pet",     "toss", "surprise", "remind",
                                                         "checkin", "hold", "open",     "later"};
};
