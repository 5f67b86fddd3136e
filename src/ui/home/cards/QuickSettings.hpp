#pragma once

#include "app/settings/AppSettings.hpp"
#include "brain/household/ChaosLevel.hpp"

#include <string>
#include <vector>

namespace kobble::ui {

// The few settings changed while the pets are about, as the card shows them.
struct QuickSettings {
    struct Choice {
        std::string id;
        std::string label;
        bool operator==(const Choice&) const = default;
    };

    std::vector<Choice> chaos;
    std::string chaosChosen;
    std::string chaosHint; // "About 3 surprises an hour"
    std::string chaosBg;   // the chosen segment's thumb and label
    std::string chaosFg;
    std::vector<Choice> activity;
    std::string activityChosen;
    std::string activityDetail;

    bool soundsOn = true;
    double volume = 0;
    std::string volumeSymbol;
    std::string percent;       // "35%"
    std::string percentSpoken; // "35 %"
    std::string muteLabel;

    bool talking = false;
    bool ambient = false;
    std::vector<Choice> speech;
    std::string speechChosen;
    std::string bubbles; // "Bubbles: Default"
    std::vector<Choice> visitors;
    std::string visitorsChosen;
    std::string visitorsChip;  // "Visitors: Outline"
    std::string visitorsLabel; // the long label, for a screen reader
    bool notchShown = false;   // only where a screen has a notch-like island
    bool notchOn = false;
    bool putAway = false;
    std::string quietTitle;
    std::string quietSymbol;

    bool operator==(const QuickSettings&) const = default;
};

struct QuickReads {
    app::AppSettings settings;
    brain::ChaosLevel chaos = brain::ChaosLevel::normal;
    bool hasNotch = false;
    bool putAway = false;
};

QuickSettings quickSettings(const QuickReads& reads);
// The volume as a whole percent, halves away from zero: 0.125 reads 13.
int volumePercent(double volume);

} // namespace kobble::ui
