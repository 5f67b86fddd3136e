#pragma once

#include "audio/Samples.hpp"

#include <cmath>
#include <numbers>

namespace kobble::audio::LifelikeVoice {

// A two-pole resonator with unity gain at 0 Hz: y = a·x + b·y1 + c·y2.
struct Resonator {
    double a = 1;
    double b = 0;
    double c = 0;
    double y1 = 0;
    double y2 = 0;

    // Sets the coefficients for a centre frequency and a bandwidth in Hz; the memories carry over.
    void tune(double centre, double bandwidth) {
        const double r = std::exp(-std::numbers::pi * bandwidth / sampleRate);
        c = -std::exp(-2 * std::numbers::pi * bandwidth / sampleRate);
        b = 2 * r * std::cos(2 * std::numbers::pi * centre / sampleRate);
        a = 1 - b - c;
    }

    static Resonator tuned(double centre, double bandwidth) {
        Resonator r;
        r.tune(centre, bandwidth);
        return r;
    }

    double step(double x) {
        const double y = a * x + b * y1 + c * y2;
        y2 = y1;
        y1 = y;
        return y;
    }

    bool operator==(const Resonator&) const = default;
};

// The inverse of a resonator: a notch that removes what the resonator would add.
struct AntiResonator {
    double a = 1;
    double b = 0;
    double c = 0;
    double x1 = 0;
    double x2 = 0;

    explicit AntiResonator(const Resonator& of) : a(1 / of.a), b(-of.b / of.a), c(-of.c / of.a) {}

    double step(double x) {
        const double y = a * x + b * x1 + c * x2;
        x2 = x1;
        x1 = x;
        return y;
    }
};

} // namespace kobble::audio::LifelikeVoice
