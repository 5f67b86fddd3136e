/*
 * Sorts held things into four weights by size or text length, and derives from weight and time how
 * a pet bears the load. The minutes in complaintMinutes drive both the smooth strain and the
 * stepped complaint stage, so changing them moves both, and loudness with them.
 */
#include "stage/held/carry/HeldWeight.hpp"

#include <algorithm>

namespace kobble::stage {

HeldWeight weightOfBytes(std::int64_t bytes) {
    // Each limit belongs to the heavier class: exactly 200'000 bytes is already medium. Zero and
    // negative sizes are light.
    if (bytes < 200'000) return HeldWeight::light;
    if (bytes < 20'000'000) return HeldWeight::medium;
    if (bytes < 500'000'000) return HeldWeight::heavy;
    return HeldWeight::huge;
}

HeldWeight weightOfCharacters(std::int64_t characters) {
    if (characters < 120) return HeldWeight::light;
    if (characters < 1'500) return HeldWeight::medium;
    if (characters < 8'000) return HeldWeight::heavy;
    return HeldWeight::huge;
}

std::array<double, 3> complaintMinutes(HeldWeight weight) {
    switch (weight) {
    case HeldWeight::light: return {45, 120, 300};
    case HeldWeight::medium: return {30, 90, 240};
    case HeldWeight::heavy: return {15, 45, 150};
    case HeldWeight::huge: return {8, 25, 90};
    }
    return {45, 120, 300};
}

// Interpolates in straight lines between 0, the three thresholds and twice the last one, and stays
// at 1 beyond that. A light thing held for 82.5 minutes is halfway from 45 to 120, so its strain
// is halfway from 0.2 to 0.5, which is 0.35.
double strain(HeldWeight weight, double heldSeconds) {
    const double minutes = std::max(heldSeconds, 0.0) / 60;
    const auto t = complaintMinutes(weight);
    const std::array<double, 5> at{0, t[0], t[1], t[2], 2 * t[2]};
    const std::array<double, 5> value{0, 0.2, 0.5, 0.8, 1.0};
    for (std::size_t i = 1; i < at.size(); ++i) {
        if (minutes > at[i]) continue;
        // At least one minute, so two equal thresholds could not lead to a division by zero.
        const double width = std::max(at[i] - at[i - 1], 1.0);
        const double part = std::clamp((minutes - at[i - 1]) / width, 0.0, 1.0);
        return value[i - 1] + (value[i] - value[i - 1]) * part;
    }
    return 1.0;
}

int complaintStage(HeldWeight weight, double heldSeconds) {
    const double minutes = heldSeconds / 60;
    const auto t = complaintMinutes(weight);
    return static_cast<int>(std::ranges::count_if(t, [&](double threshold) { return minutes >= threshold; }));
}

double loudness(HeldWeight weight, double heldSeconds) {
    // Uses the enum's position, light 0 to huge 3, so the factor runs from 0.75 to 1.05;
    // reordering the enum would change it. The cap matters only for huge.
    const double w = static_cast<double>(weight);
    return std::min(strain(weight, heldSeconds) * (0.75 + 0.1 * w), 1.0);
}

double complaintGapMinutes(double strain) {
    // Written as a negation so that NaN, like a negative strain, gets the longest gap.
    if (!(strain >= 0)) return 14;
    // The gap shrinks from 14 minutes to 3: a strain of 0.5 gives 8.5.
    return 14 - 11 * std::min(strain, 1.0);
}

double walkFactor(HeldWeight weight) {
    switch (weight) {
    case HeldWeight::light: return 1.0;
    case HeldWeight::medium: return 0.95;
    case HeldWeight::heavy: return 0.75;
    case HeldWeight::huge: return 0.55;
    }
    return 1.0;
}

} // namespace kobble::stage
