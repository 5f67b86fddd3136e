#pragma once

#include "audio/reels/ReplayRecords.hpp"

#include <QString>
#include <vector>

namespace kobble::share {

// A spoken line as a caption: its speaker, its text cut to `maxGraphemes` whole characters, and
// how long it stays up, from 2.4 s for a short line to 5 s for a long one (12 characters a second).
struct Caption {
    double time = 0;
    QString name;
    QString text;
    double shown = 0;

    bool showsAt(double t) const { return time <= t && t < time + shown; }
};

namespace MomentCaptions {

inline constexpr int maxGraphemes = 280;

double shownFor(int graphemes);
// The reel's lines, in order, ready to show.
std::vector<Caption> fromLines(const std::vector<audio::ReplayLine>& lines);
// The lines up at `time`: the newest two at most, oldest first.
std::vector<const Caption*> at(const std::vector<Caption>& captions, double time);

} // namespace MomentCaptions

} // namespace kobble::share
