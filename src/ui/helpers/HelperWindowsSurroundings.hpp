#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kobble::app {
struct LeagueTeams;
}
namespace kobble::core {
class Uuid;
struct Date;
} // namespace kobble::core
namespace kobble::helpers {
struct ListReaders;
struct ScoreLeague;
} // namespace kobble::helpers

namespace kobble::ui {

// What the helpers' option editors reach beyond the model's doors: the locale's words for days,
// times and money, how list lines read, fresh ids, the browser, and the scores service's leagues
// and their teams. The helper views fill it over the desktop and the household's sport; the tests
// over their own world. Main thread only.
class HelperWindowsSurroundings {
public:
    virtual ~HelperWindowsSurroundings();

    // The locale the program writes its times and dates in ("en", "de"), as its clock style says.
    virtual std::string locale() const = 0;
    // The locale's abbreviated date.
    virtual std::string dateText(core::Date date) const = 0;
    // A day ("2026-12-18") in the locale's full date; none when it reads as no day.
    virtual std::optional<std::string> fullDate(const std::string& day) const = 0;
    // The locale's short time of day.
    virtual std::string timeOfDay(int hour, int minute) const = 0;
    // The locale's currency's code, "USD" when it has none.
    virtual std::string localCurrency() const = 0;
    // How the lines of a list option read, as the sources and rules read them.
    virtual const helpers::ListReaders& readers() const = 0;
    // An id for a new parcel or flight.
    virtual core::Uuid newId() = 0;
    // Opens a web page in the browser.
    virtual void openPage(const std::string& address) = 0;
    // The leagues the scores service lists, and a league's teams as held now.
    virtual std::vector<helpers::ScoreLeague> leagues() const = 0;
    virtual app::LeagueTeams teams(const std::string& league) const = 0;
    // Asks the service for a league's teams; the views redraw when they come.
    virtual void loadTeams(const std::string& league) = 0;
};

} // namespace kobble::ui
