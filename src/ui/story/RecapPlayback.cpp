#include "ui/story/RecapPlayback.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace kobble::ui::recap {

namespace {

constexpr int narrowest = 940;
constexpr int widestCard = 200;
constexpr int gap = 14;
constexpr int margins = 64;

} // namespace

int width(int beats) {
    const int cards = std::max(beats, 0);
    return std::max(narrowest, widestCard * cards + gap * std::max(cards - 1, 0) + margins);
}

double cardWidth(int beats) {
    const int cards = std::max(beats, 1);
    return (width(beats) - margins - gap * (cards - 1)) / static_cast<double>(cards);
}

std::string clock(double seconds) {
    const auto whole = static_cast<long long>(std::max(0.0, std::trunc(seconds)));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

PlaybackFrame frame(int beats, double sinceStart, bool reduceMotion) {
    const int n = std::max(beats, 0);
    // A clock set back, or a time that is no number, starts the playback over rather than break it.
    const double since = std::isfinite(sinceStart) ? std::max(sinceStart, 0.0) : 0.0;
    PlaybackFrame shown;
    shown.elapsed = reduceMotion ? playSeconds : std::min(since, playSeconds);
    // Counted in beats rather than seconds, so that the last segment is exactly full at the end
    // (20 s split into thirds does not add back up to 20).
    const double beatsIn = shown.elapsed * std::max(n, 1) / playSeconds;
    shown.revealed = reduceMotion ? n : std::min(static_cast<int>(beatsIn) + 1, n);
    for (int i = 0; i < n; ++i) shown.fractions.push_back(std::clamp(beatsIn - i, 0.0, 1.0));
    shown.clock = clock(shown.elapsed) + " / " + clock(playSeconds);
    return shown;
}

} // namespace kobble::ui::recap
