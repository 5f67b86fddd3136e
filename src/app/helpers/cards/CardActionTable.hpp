#pragma once

#include "app/doors/Doors.hpp"
#include "app/services/Service.hpp"
#include "app/services/shell/AppShell.hpp"
#include "brain/pets/Pet.hpp"
#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "helpers/alerts/HelperAlert.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace kobble::app {

class HelperSurroundings;

// The buttons of helper cards that reach beyond the helper centre: the application's windows, the
// comfort flow, the care check-in, sent reports, held items, tips, volumes and the desktop's own
// programs. The cards hand every press here once the alert is done with; an id it does not know
// does nothing. Main thread only.
class CardActionTable {
public:
    // What the cards themselves do for the table.
    class Cards {
    public:
        virtual ~Cards();
        // The pet that brings the alert now, if any.
        virtual std::optional<brain::Pet> deliveringPet(const helpers::HelperAlert& alert) const = 0;
        // Shows a card outside the helper centre: brought by `pet` when one is out, else alone.
        virtual void presentOutsideCentre(const helpers::HelperAlert& alert, const std::optional<brain::Pet>& pet) = 0;
        // The report-sent moment on the stage, in the report helper's accent, with its chime.
        virtual void reportSentMoment(const std::optional<core::Uuid>& pet) = 0;
    };

    static constexpr std::size_t reportsKept = 60;
    static constexpr double quietHourSeconds = 3600;

    // It reads the household and its clock, changes the settings, speaks and opens windows
    // through the model's doors, opens and reveals through the shell in `shell`, and reaches the
    // helper centre, the comfort flow, the held items and the volumes through `around`.
    CardActionTable(const Doors& doors, const Service<AppShell>& shell, HelperSurroundings& around, Cards& cards);

    // False when the id is none of the table's.
    bool run(const helpers::HelperAlert& alert, const helpers::CardAction& action);

    // The sent report of `period` becomes the newest; only the last 60 are kept.
    void reportSent(const std::optional<std::string>& period, const std::optional<brain::Pet>& pet);

    // The follow-up of "not really" at the care check-in: quiet for an hour, or a break together.
    static helpers::HelperAlert careFollowUp(const std::string& helper, core::Date now);

private:
    bool runWindow(std::string_view id, const helpers::HelperAlert& alert);
    bool runComfort(std::string_view id);
    bool runCare(std::string_view id, const helpers::HelperAlert& alert);
    bool runHeld(std::string_view id, const helpers::HelperAlert& alert);
    bool runDesktop(std::string_view id, const helpers::CardAction& action);
    void answerCare();
    void eject(const std::string& url);
    std::optional<brain::Pet> comfortPet() const;

    const HouseholdReads& household_;
    HouseholdChanges& changes_;
    const brain::BrainClock& clock_;
    HouseholdVoice& voice_;
    const DesktopSituation& desktop_;
    WindowDoor& windows_;
    const Service<AppShell>& shell_;
    HelperSurroundings& around_;
    Cards& cards_;
};

} // namespace kobble::app
