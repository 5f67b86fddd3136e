#pragma once

#include <string>
#include <vector>

namespace kobble::ui::recap {

// The recap plays for this long, whatever the number of beats, then rests on its last frame.
inline constexpr double playSeconds = 20;
// The most frames a second the playback is redrawn.
inline constexpr int framesPerSecond = 15;

// The window's content width for `beats` cards: 940, or wider when five or more cards of 200
// need the room.
int width(int beats);
// One card's width, so that the cards with 14-point gaps fill the width inside the margins.
double cardWidth(int beats);
// Whole minutes and seconds of the truncated value: 7.9 reads "0:07".
std::string clock(double seconds);

// What one moment of the playback shows; nothing of it is kept between frames.
struct PlaybackFrame {
    double elapsed = 0;             // seconds, 0 to playSeconds
    int revealed = 0;               // cards lit, 0 to the number of beats
    std::vector<double> fractions; // each progress segment's fill, 0 to 1
    std::string clock;             // "0:07 / 0:20"

    bool operator==(const PlaybackFrame&) const = default;
};

// The frame `sinceStart` seconds into the playback of `beats` beats; with reduced motion, the
// last frame at once.
PlaybackFrame frame(int beats, double sinceStart, bool reduceMotion);

} // namespace kobble::ui::recap
