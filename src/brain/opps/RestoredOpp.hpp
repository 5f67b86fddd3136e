#pragma once

#include <cstddef>

namespace kobble::brain {
struct Household;
} // namespace kobble::brain

namespace kobble::brain::opps {

// The longest run of visits by one kind a household read back keeps counting from.
inline constexpr int maxOppRun = 100000;
// The pet days of victims a scare looks back on: today and the thirteen before it.
inline constexpr std::size_t victimDaysKept = 14;

// A last-opp record read back from outside holds only what visits could have written: a day not
// below zero, a run of 1 to `maxOppRun` visits, and victim days keyed by a pet id's standard text,
// within the last `victimDaysKept` pet days (or after today, as a scare keeps them), each once and at
// most `victimDaysKept` of them. Its petitions are bounded too: keyed by their own pet's standard id
// text, with counts not below zero, complaints up to 3 and a real next-complaint time. What goes is logged.
void boundRestoredOpp(Household& household);

} // namespace kobble::brain::opps
