#pragma once

#include "brain/household/HouseholdMood.hpp"
#include "ui/home/cards/HomePets.hpp"

#include <string>
#include <vector>

namespace kobble::ui {

// Where the pets are: a chip for each pet out, a menu to bring one out, the count and the
// household's mood.
struct OutNow {
    static constexpr int limit = 10; // pets on screen at once

    std::vector<HomePet> out;
    std::vector<HomePet> canComeOut; // the menu; empty: no menu
    std::string count;               // "3 of 10 out"
    std::string countLabel;          // "3 of 10 out. Open Zida."
    std::string mood;                // "Household: fine"
    std::string reason;
    std::string moodLabel; // "Household: fine. {reason}. Open the household map", in English words

    bool operator==(const OutNow&) const = default;
};

OutNow outNow(const std::vector<HomePet>& pets, brain::HouseholdMood mood, const std::string& reason);

} // namespace kobble::ui
