#pragma once

#include "brain/pets/Pet.hpp"
#include "core/Uuid.hpp"
#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"
#include "helpers/alerts/HelperAlert.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::brain {
struct Household;
}
namespace kobble::episodes {
struct Episode;
}

namespace kobble::app {

class AppModel;
class AppShell;
class HeldItems;
class Helpers;
class HouseholdLife;
class SignalSources;
class StageGlue;
class WindowDoor;
struct AppSettings;

// The buttons of helper cards that reach beyond the helper centre: the application's windows, the
// comfort flow, the care check-in, sent reports, held items, tips, volumes and the desktop's own
// programs. The cards hand every press here once the alert is done with; an id it does not know
// does nothing. Main thread only.
class CardActionTable {
public:
    // What the table reads and reaches in the model; each member reads it anew.
    struct Port {
        std::function<core::Date()> now;
        std::function<core::Calendar()> calendar;
        std::function<const brain::Household&()> household;
        std::function<const std::optional<episodes::Episode>&()> lastEpisode;
        std::function<const AppSettings&()> settings;
        std::function<void(AppSettings)> setSettings;
        std::function<Helpers&()> helpers;
        std::function<WindowDoor&()> windows;
        std::function<HouseholdLife&()> life;
        std::function<HeldItems&()> held;
        std::function<AppShell&()> shell;
        std::function<SignalSources&()> hub;
        std::function<StageGlue&()> stage;
        static Port portOf(AppModel& model);
    };

    // What the cards themselves do for the table.
    struct Cards {
        std::function<std::optional<brain::Pet>(const helpers::HelperAlert&)> deliveringPet;
        // Shows a card outside the helper centre: brought by `pet` when one is out, else alone.
        std::function<void(const helpers::HelperAlert&, const std::optional<brain::Pet>& pet)> present;
        // The report-sent moment on the stage, in the report helper's accent, with its chime.
        std::function<void(const std::optional<core::Uuid>& pet)> reportSent;
    };

    static constexpr std::size_t reportsKept = 60;
    static constexpr double quietHourSeconds = 3600;

    CardActionTable(Port port, Cards cards) : port_(std::move(port)), cards_(std::move(cards)) {}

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

    Port port_;
    Cards cards_;
};

} // namespace kobble::app
