#pragma once

#include "ui/home/cards/AttentionCards.hpp"
#include "ui/home/cards/HoldingCards.hpp"
#include "ui/home/cards/LiveNow.hpp"
#include "ui/home/cards/OutNow.hpp"
#include "ui/home/cards/QuickSettings.hpp"
#include "ui/home/cards/StarterCard.hpp"
#include "ui/home/cards/UpNext.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::ui {

// Everything the home page's cards read of the model at one moment.
struct HomeCardReads {
    core::Date now;
    HomeClock clock;
    bool online = false;
    std::vector<HomePet> pets; // household order
    brain::HouseholdMood mood = brain::HouseholdMood::fine;
    std::string moodReason;
    LiveReads live;
    UpNextReads upNext; // its `liveEmpty` follows `live`
    AttentionReads attention;
    HoldingReads holding;
    QuickReads quick;
};

// The home page's cards, each as its view shows it.
struct HomeCards {
    LiveList live;
    std::optional<UpNextCard> upNext;
    AttentionCards attention;
    HoldingCards holding;
    QuickSettings quick;
    std::optional<StarterCard> starter;
    OutNow outNow;
};

// "Live now" shows at most this many rows.
inline constexpr int liveLimit = 6;

HomeCards homeCards(HomeCardReads reads);

} // namespace kobble::ui
