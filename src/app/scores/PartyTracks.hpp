#pragma once

#include "core/time/Date.hpp"
#include "stage/moments/SportsMoment.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::app {

// How each followed soccer game has gone for the household's team, alert by alert, and the party
// an alert earns: a comeback and a streak (a third goal, or a second within ten minutes) once a
// game each, and at a won final a derby, a big win, a comeback or a plain win.
class PartyTracks {
public:
    struct Track {
        int worstMargin = 0;
        std::vector<core::Date> goals;
        bool comeback = false;
        bool streak = false;
        bool operator==(const Track&) const = default;
    };
    // One alert of a game, the score as the household's team sees it.
    struct Alert {
        std::string game;
        stage::SportsMoment::Kind kind = stage::SportsMoment::Kind::goal;
        int ours = 0;
        int theirs = 0;
        bool oursScored = false;
        bool againstRival = false;
    };

    // The moment ("comeback", "streak", "derby", "bigWin" or "win") `alert` earns, if any; the
    // alert counts in its game's track either way.
    std::optional<std::string_view> note(const Alert& alert, core::Date now);
    // The word a party of `moment` shouts, in the user's language.
    static std::string word(std::string_view moment);
    const std::map<std::string, Track>& tracks() const { return tracks_; }

private:
    std::map<std::string, Track> tracks_;
};

} // namespace kobble::app
