/*
 * Turns frame time into phases and events: advance adds the time, reports truce moments and moves
 * on whenever a phase has run its length. The caller acts on the returned events in their order.
 * skipToEnd and callOff jump instead, and callOff is the one way into the comeback. The phases are
 * compared by their order in the enum, so that order is part of the logic.
 */
#include "stage/farewell/FarewellDirector.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {

using Phase = FarewellDirector::Phase;

double FarewellDirector::length() const {
    switch (phase) {
    case Phase::announce: return announceTime;
    case Phase::begging: return beggingTime;
    case Phase::packing: return packingTime;
    case Phase::truces: return truceTime * std::max(truceCount, 1);
    case Phase::goodbyes: return goodbyesTime;
    case Phase::airport: return airportTime;
    case Phase::takeoff: return takeoffTime;
    case Phase::afterglow: return afterglowTime;
    case Phase::comeback: return comebackTime;
    case Phase::done: return 0;
    }
    return 0;
}

void FarewellDirector::enter(Phase next, std::vector<Event>& events) {
    phase = next;
    events.push_back(Entered{next});
}

// Each truce has a 12 second slot: at phase time 13 the second one starts, and its answer is due
// at 18. Frames count for at most a second, less than the gaps between 6, 9.5 and 12, so no answer
// or end is jumped over.
void FarewellDirector::truceEvents(std::vector<Event>& events) {
    if (truceCount <= 0) return;
    const int current = std::min(truceIndex, truceCount - 1);
    const double into = phaseTime - truceTime * current;
    if (into >= truceTime && current < truceCount - 1) {
        ++truceIndex;
        answeredThis = backThis = false;
        events.push_back(TruceStarted{truceIndex});
        return;
    }
    if (into >= truceAnswerAt && !answeredThis) {
        answeredThis = true;
        ++answered;
        events.push_back(TruceAnswered{current});
    }
    if (into >= truceBackAt && !backThis) {
        backThis = true;
        events.push_back(TruceEnded{current});
    }
}

void FarewellDirector::leavePhase(std::vector<Event>& events) {
    switch (phase) {
    case Phase::announce: return enter(Phase::begging, events);
    case Phase::begging: return enter(Phase::packing, events);
    case Phase::packing:
        if (truceCount > 0) {
            enter(Phase::truces, events);
            events.push_back(TruceStarted{0});
            return;
        }
        return enter(Phase::goodbyes, events);
    case Phase::truces: {
        // Whatever the last truce has not reported yet is sent before the goodbyes, so each truce
        // that ends here was answered first.
        const int current = std::min(truceIndex, truceCount - 1);
        if (truceCount > 0 && !answeredThis) {
            answeredThis = true;
            ++answered;
            events.push_back(TruceAnswered{current});
        }
        if (truceCount > 0 && !backThis) {
            backThis = true;
            events.push_back(TruceEnded{current});
        }
        return enter(Phase::goodbyes, events);
    }
    case Phase::goodbyes: return enter(Phase::airport, events);
    case Phase::airport: return enter(Phase::takeoff, events);
    case Phase::takeoff:
        // Sent before the afterglow is entered, so listeners hear of the departure first.
        events.push_back(PlaneLeft{});
        return enter(Phase::afterglow, events);
    case Phase::afterglow:
    case Phase::comeback:
        enter(Phase::done, events);
        events.push_back(Finished{});
        return;
    case Phase::done: return;
    }
}

std::vector<FarewellDirector::Event> FarewellDirector::advance(double seconds, bool held) {
    std::vector<Event> events;
    // Written as a negation so that a NaN is turned away along with zero and negative times.
    if (held || phase == Phase::done || !(seconds > 0)) return events;
    seconds = std::min(seconds, 1.0);
    phaseTime += seconds;
    total += seconds;
    if (phase == Phase::truces) truceEvents(events);
    // The phases before the takeoff take 108 seconds plus 12 for each truce: ten truces (228) fit
    // under the cap, twelve (252) are cut.
    if (total >= cap && phase <= Phase::airport) {
        skipped = true;
        phaseTime = 0;
        enter(Phase::takeoff, events);
        return events;
    }
    while (phase != Phase::done && phaseTime >= length()) {
        // The overrun counts for the next phase: leaving the announcement at 8.25 starts the
        // begging at 0.25.
        const double carried = phaseTime - length();
        leavePhase(events);
        phaseTime = carried;
        if (phase == Phase::truces) truceEvents(events);
    }
    return events;
}

std::vector<FarewellDirector::Event> FarewellDirector::skipToEnd() {
    std::vector<Event> events;
    if (phase >= Phase::takeoff) return events;
    // No events are sent for truces jumped over; trucesPlayed counts them all once this is set.
    skipped = true;
    phaseTime = 0;
    enter(Phase::takeoff, events);
    return events;
}

std::optional<std::vector<FarewellDirector::Event>> FarewellDirector::callOff() {
    // The comeback comes after the takeoff in the enum, so a second call gets nothing either.
    if (phase > Phase::takeoff) return std::nullopt;
    std::vector<Event> events;
    calledOff = true;
    phaseTime = 0;
    enter(Phase::comeback, events);
    return events;
}

} // namespace kobble::stage
