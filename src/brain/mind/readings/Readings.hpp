#pragma once

#include "brain/household/Household.hpp"
#include "brain/household/HouseholdMood.hpp"
#include "brain/household/RelationshipLabel.hpp"
#include "brain/life/justice/Rep.hpp"
#include "brain/mind/readings/FeedItem.hpp"
#include "brain/mind/readings/PairLabel.hpp"
#include "core/time/Calendar.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// What the windows show of the household at a glance: the pairs' labels, the meters, the user's
// rep, the mood with its reason and the memory feed. Readings over the household alone; none
// changes it.
namespace kobble::brain::readings {

// The pair's label: a side far enough below zero speaks for both, otherwise their average does.
RelationshipLabel pairLabel(const Household& household, const core::Uuid& a, const core::Uuid& b);
// The side-taking grudges the pet still holds against the user.
std::vector<Memory> userGrudges(const Household& household, const core::Uuid& pet);
// Every pair of present pets, each once.
std::vector<PairLabel> pairLabels(const Household& household);

// Open grudges the pet holds, up to the meter's top.
int grudgeMeter(const Household& household, const core::Uuid& pet);
// Trouble the pet started over the last days, the same moment counted once, up to the meter's top.
int chaosMeter(const Household& household, const core::Uuid& pet);
// What the last fortnight of the user's handling says of them.
Rep rep(const Household& household);

HouseholdMood mood(const Household& household);
// The feuds counted, then the top issue, in the application's language.
std::string moodReason(const Household& household);
std::optional<std::string> topIssue(const Household& household);
// The last week's notable memories, newest first, a moment shared by several pets once; times in
// the calendar's zone.
std::vector<FeedItem> feed(const Household& household, const core::Calendar& calendar, std::size_t limit);

} // namespace kobble::brain::readings
