#pragma once

#include "brain/household/Household.hpp"
#include "brain/time/DisplayLocale.hpp"
#include "core/PCG32.hpp"
#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "episodes/record/Episode.hpp"
#include "helpers/state/HelperState.hpp"
#include "signals/calendar/CalendarEvent.hpp"
#include "signals/device/PermissionStatus.hpp"

#include <expected>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::app {

class AppModel;
struct Services;

// One sentence, ready to be read out or printed, about the household, the score or the calendar,
// and the small requests a user can make of one pet. The bus interface and the command line speak
// these. Requests start their change and answer at once, without waiting for the brain.
class SpokenAnswers {
public:
    static constexpr std::size_t petsNamed = 4;
    static constexpr std::size_t beatsTold = 3;
    static constexpr std::size_t liveGamesTold = 3;
    static constexpr double napSeconds = 900;
    static constexpr double sendHomeSeconds = 3600;

    // `services` are the model's, kept to follow a service the program sets later.
    SpokenAnswers(AppModel& model, const Services& services, brain::DisplayLocale locale);

    // How the pets are: the last episode and who is where now.
    std::string petsUpdate() const;
    std::string score(core::Date now) const;
    // The next meeting, from what the calendar source knows now, and the next quick reminder.
    std::string whatsNext(core::Date now) const;
    // What the signal sources see now: the kinds that run and the live snapshot, for debugging.
    std::string signalsSeen() const;

    // Why a pet cannot be asked now; none when it can.
    std::optional<std::string> askProblem(const core::Uuid& pet) const;
    std::string askTreat(const core::Uuid& pet);
    std::string askPet(const core::Uuid& pet);
    std::string askNap(const core::Uuid& pet, double seconds = napSeconds);
    std::string askSendHome(const core::Uuid& pet);
    // Puts on the show with that id, full-length or short, at a speed from 0.25 to 10; refused with
    // why it cannot start.
    [[nodiscard]] std::expected<std::string, std::string> startShow(std::string_view id, bool full,
                                                                    double speed);
    // The last five shows played.
    std::string recentShows() const;
    // Waits for the friend's answer when the pet is visiting; `answer` runs on the main thread.
    void askBringBack(const core::Uuid& pet, std::function<void(std::string)> answer);

    // The pure parts, for a household and a calendar given.
    static std::string petsUpdate(const brain::Household& household, const std::optional<episodes::Episode>& last,
                                  const brain::DisplayLocale& locale);
    static std::string nextMeeting(const std::vector<signals::CalendarEvent>& events,
                                   signals::PermissionStatus access, core::Date now,
                                   const brain::DisplayLocale& locale);
    // The quick reminder due next within a day, by its time only, first one whose time has passed
    // and that waits to be told (`reminders` holds only those still to come); none when none is.
    static std::optional<std::string> nextReminder(const std::vector<helpers::HelperState::QuickReminder>& reminders,
                                                   core::Date now, const brain::DisplayLocale& locale);
    // Where the pet is and how it feels: "Momo is happy". No full stop.
    static std::string state(const brain::Pet& pet);

    static std::string notInHousehold();
    // The pet a person named (its id, its name, or the one name holding the text), or the sentence
    // to answer instead.
    [[nodiscard]] std::expected<core::Uuid, std::string> named(std::string_view text) const;

private:
    // The meeting under way and the next one within a day; none when neither is.
    static std::vector<std::string> meetingSentences(const std::vector<signals::CalendarEvent>& events, core::Date now,
                                                     const brain::DisplayLocale& locale);
    const brain::Household& household() const;
    // A pet asked home here a moment ago, still saying goodbye.
    bool sayingGoodbye(const core::Uuid& pet) const;
    // The pet when it is out; else `notOut` or a refusal as the answer.
    std::string askOut(const core::Uuid& pet, std::string_view outText, std::string_view notOutText,
                       const std::function<bool(const brain::Pet&)>& change);

    AppModel& model_;
    const Services& services_;
    brain::DisplayLocale locale_;
    std::map<core::Uuid, core::Date> sentHome_; // when each pet was last asked home here
    core::PCG32 showDraws_; // casting and judging the shows asked for here
};

} // namespace kobble::app
