#include "ui/police/ChaosMeter.hpp"

#include "brain/mind/Brain.hpp"
#include "content/text/Localization.hpp"

#include <algorithm>
#include <charconv>

namespace kobble::ui {

namespace {

std::string pawColour(int level) {
    if (level <= 1) return "#E0A100";
    if (level == 2) return "#E58A00";
    if (level == 3) return "#E5671A";
    return "#D64545";
}

std::string pawCount(int value) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}

} // namespace

ChaosMeter ChaosMeter::of(int level, bool rising) {
    ChaosMeter meter;
    meter.level = std::clamp(level, 0, paws);
    meter.filled = meter.level;
    if (meter.level > 0) meter.colour = pawColour(meter.level);
    const std::string name = brain::Brain::chaosLabel(meter.level);
    meter.stage = rising && meter.level > 0 ? content::L("{stage} · rising", {{"stage", name}}) : name;
    meter.accessibility = content::L("Chaos: {stage}, {count} of 5 paws", {{"stage", name}, {"count", pawCount(meter.level)}});
    return meter;
}

} // namespace kobble::ui
