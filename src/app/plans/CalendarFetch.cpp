/*
 * Turns a failed calendar download into the sentence the user reads, chosen by the reason and, for
 * a refusal, by the status.
 */
#include "app/plans/CalendarFetch.hpp"

#include "content/text/Localization.hpp"

namespace kobble::app {

std::string CalendarFetchFailure::text() const {
    switch (reason) {
    case Reason::refused:
        // These statuses point at the link itself, so the advice is to copy a fresh one; any
        // other, such as 503, is shown by its number with the advice to try later.
        if (status == 401 || status == 403 || status == 404 || status == 410)
            return content::L("That calendar didn't accept the link. It may have been reset. Copy a fresh link from it "
                              "and try again.");
        return content::L("The calendar answered with an error ({status}). Try again later.",
                          {{"status", std::to_string(status)}});
    case Reason::unreachable: return content::L("Couldn't reach that calendar. Check your connection and try again.");
    case Reason::notACalendar:
        return content::L("That link didn't give a calendar. Use the iCal link (it ends in .ics, or starts with "
                          "webcal://) from your school or calendar app.");
    case Reason::tooBig: return content::L("That calendar is bigger than Kobble will read.");
    }
    // Serves a value outside the enum, which is told as unreachable.
    return content::L("Couldn't reach that calendar. Check your connection and try again.");
}

} // namespace kobble::app
