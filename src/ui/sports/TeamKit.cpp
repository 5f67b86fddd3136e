/*
 * Turns team ids into paint colours: an id is hashed, the hash gives a hue, and the hue becomes
 * red, green and blue at one fixed saturation and brightness. Nothing is stored, so the same two
 * ids on the same sides give the same pair.
 */
#include "ui/sports/TeamKit.hpp"

#include "signals/scores/ScoreTeam.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kobble::ui {

namespace {

constexpr double saturation = 0.62;
constexpr double brightness = 0.72;
constexpr int alikeWithin = 40; // degrees round the circle
constexpr int awayTurn = 120;

} // namespace

std::uint32_t TeamKit::hash(std::string_view text) {
    std::uint64_t value = 0xcbf29ce484222325ULL;
    for (const char c : text) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would change the hash.
        value ^= static_cast<unsigned char>(c);
        value *= 0x100000001b3ULL;
    }
    return static_cast<std::uint32_t>(value % 100'000);
}

TeamKit::Hues TeamKit::hues(std::string_view homeID, std::string_view awayID) {
    const int home = static_cast<int>(hash(homeID) % 360);
    int away = static_cast<int>(hash(awayID) % 360);
    const int apart = std::abs(home - away);
    // The shorter way round the circle counts: 350 and 20 are 330 apart one way but 30 the other,
    // so away turns to 140.
    if (std::min(apart, 360 - apart) <= alikeWithin) away = (away + awayTurn) % 360;
    return {home, away};
}

TeamKit::Pair TeamKit::pair(const signals::ScoreTeam& home, const signals::ScoreTeam& away) {
    const Hues h = hues(home.id, away.id);
    return {color(h.home), color(h.away)};
}

render::RGB TeamKit::color(int hueDegrees) {
    // Hue, saturation and brightness to red, green and blue, by the sextant of the hue.
    const double h = (hueDegrees % 360) / 60.0;
    const double c = brightness * saturation;
    const double x = c * (1 - std::abs(std::fmod(h, 2.0) - 1));
    const double m = brightness - c;
    double r = 0, g = 0, b = 0;
    // At hue 120, h is 2 and x is 0, so green ends at 0.72 and red and blue at 0.2736.
    switch (static_cast<int>(h)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
    }
    return {r + m, g + m, b + m, 1};
}

} // namespace kobble::ui
