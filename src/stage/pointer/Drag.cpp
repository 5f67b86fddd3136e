#include "stage/pointer/Drag.hpp"

#include <algorithm>

namespace kobble::stage {

namespace {

constexpr double throwWindow = 0.1;
constexpr double shortestSpan = 0.01;
constexpr double fastestThrow = 2400;

} // namespace

core::Date Drag::timeOf(EventTime event, core::Date arrived) const {
    if (!event || !startEvent) return arrived;
    // The difference of the two counts, read signed, stays right across their wrap.
    const auto after = static_cast<std::int32_t>(*event - *startEvent);
    return start.adding(after / 1000.0);
}

void Drag::addSample(PointerSample sample) {
    samples.push_back(sample);
    // A release comes after the newest sample: what lies a throw's window before it never counts.
    const auto kept = std::ranges::find_if(
        samples, [&](const PointerSample& s) { return sample.at.since(s.at) <= throwWindow; });
    samples.erase(samples.begin(), kept);
    if (samples.size() > maxSamples) samples.erase(samples.begin(), samples.end() - maxSamples);
}

QPointF throwVelocity(const std::vector<PointerSample>& samples, core::Date release, QPointF point) {
    const auto recent = std::ranges::find_if(
        samples, [&](const PointerSample& s) { return release.since(s.at) <= throwWindow; });
    if (recent == samples.end()) return {};
    const double span = release.since(recent->at);
    if (span <= shortestSpan) return {};
    const QPointF v = (point - recent->point) / span;
    return {std::clamp(v.x(), -fastestThrow, fastestThrow), std::clamp(v.y(), -fastestThrow, fastestThrow)};
}

} // namespace kobble::stage
