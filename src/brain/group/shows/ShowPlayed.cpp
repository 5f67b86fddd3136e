// A played show becomes household life: winners glow, sore losers and a harsh judge cost
// fondness, a small cast grows closer, a few roles remember their part, and the show is logged.
#include "brain/group/GroupLife.hpp"

#include "brain/group/GroupCommon.hpp"
#include "brain/group/shows/ShowHistory.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/reports/ShowOutcome.hpp"
#include "content/text/Localization.hpp"

#include <algorithm>
#include <set>

namespace kobble::brain::group {
namespace {

constexpr const char* kTopic = content::LK("show");
constexpr int kLowScore = 6;
constexpr std::size_t kBondingCastMax = 6;

bool hasTrait(const Pet& pet, std::string_view trait) {
    return std::ranges::find(pet.traits, trait) != pet.traits.end();
}

// Applies one finished show to the household, step by step. It keeps references to the brain and
// the outcome, so both must outlive it, and play moves the collected events out, so each object
// serves a single call.
class Curtain {
public:
    // Presence is captured once, so every step judges by the same set of pets.
    Curtain(Brain& brain, const ShowOutcome& outcome) : brain_(brain), outcome_(outcome) {
        for (const Pet& pet : brain.household.presentZida()) present_.insert(pet.id);
    }

    // The order of the steps is the order of the returned events: the winners' emotes come before
    // the changes in fondness.
    BrainEvents play() {
        winners();
        soreLosers();
        judge();
        roles();
        bond();
        log();
        return std::move(events_);
    }

private:
    bool present(const core::Uuid& pet) const { return present_.contains(pet); }
    std::optional<core::Uuid> role(const std::string& name) const {
        const auto found = outcome_.roles.find(name);
        if (found == outcome_.roles.end()) return std::nullopt;
        return found->second;
    }
    // None both when nobody held the role and when its holder is away.
    std::optional<core::Uuid> presentRole(const std::string& name) const {
        const auto pet = role(name);
        return pet && present(*pet) ? pet : std::nullopt;
    }
    bool isWinner(const core::Uuid& pet) const { return std::ranges::find(outcome_.winners, pet) != outcome_.winners.end(); }

    void remember(const core::Uuid& owner, std::vector<core::Uuid> actors, std::string text,
                  std::map<std::string, std::string> extra, double salience) {
        // Set here for every memory, so each text can use {show} without its caller passing the
        // name.
        extra["show"] = outcome_.name;
        brain_.remember(owner, MemoryKind::show, std::move(actors), std::move(text), std::move(extra), salience);
        brain_.prune(owner);
    }
    // Works in one direction only; mutual changes need a second call with the pets swapped.
    void change(const core::Uuid& from, const core::Uuid& to, double by) {
        detail::append(events_, brain_.changeAffinity(from, to, by, kTopic));
    }

    void winners() {
        for (const core::Uuid& winner : outcome_.winners) {
            if (!present(winner)) continue;
            remember(winner, {winner}, "Won {show}. Still glowing.", {}, 0.5);
            events_.push_back(BrainEvent::emote(winner, Mood::happy));
        }
    }

    void soreLosers() {
        for (const core::Uuid& contestant : outcome_.contestants) {
            if (!present(contestant) || isWinner(contestant)) continue;
            const Pet* pet = brain_.household.pet(contestant);
            if (pet == nullptr || !(hasTrait(*pet, "competitive") || hasTrait(*pet, "proud"))) continue;
            // One change per winner, so a loser facing two winners has two changes of -2. The
            // winners need not be present, and having both traits does not double the cost.
            for (const core::Uuid& winner : outcome_.winners) change(contestant, winner, -2);
        }
    }

    void judge() {
        const auto judge = presentRole("judge");
        if (!judge) return;
        // Winners warm to the judge even when away, while the low scorers below must be present. A
        // winner who scored 5 gets both the +3 and the -3.
        for (const core::Uuid& winner : outcome_.winners)
            if (winner != *judge) change(winner, *judge, 3);
        for (const auto& [pet, score] : outcome_.scores) {
            // A score of 5 counts as low, 6 does not. A judge with a score of its own is skipped.
            if (score >= kLowScore || !present(pet) || pet == *judge) continue;
            change(pet, *judge, -3);
            remember(pet, {pet, *judge}, "{judge} gave me a {score} on {show}.",
                     {{"judge", Memory::petParam(*judge)}, {"score", std::to_string(score)}}, 0.4);
        }
    }

    void roles() {
        if (const auto culprit = presentRole("culprit")) {
            remember(*culprit, {*culprit}, "Got caught on {show}. Worth it.", {}, 0.45);
            // The detective remembers the case even from away.
            if (const auto detective = role("detective"); detective && *detective != *culprit)
                remember(*detective, {*detective, *culprit}, "Cracked the case on {show}: it was {culprit}.",
                         {{"culprit", Memory::petParam(*culprit)}}, 0.5);
        }
        if (const auto little = presentRole("little"))
            remember(*little, {*little}, "Out-thought a giant on {show}. Then we were friends.", {}, 0.55);
        if (const auto astronaut = presentRole("astronaut"))
            remember(*astronaut, {*astronaut}, "Planted our flag on the moon.", {}, 0.55);
    }

    // A cast small enough to share the stage grows closer, pair by pair.
    void bond() {
        std::vector<core::Uuid> cast;
        for (const auto& [name, pet] : outcome_.roles) cast.push_back(pet);
        cast.insert(cast.end(), outcome_.contestants.begin(), outcome_.contestants.end());
        // Away pets go before the size check, so eight performers with two away still bond as six.
        std::erase_if(cast, [&](const core::Uuid& pet) { return !present(pet); });
        // Sorting brings equal ids together, which unique needs because it only drops neighbours.
        // A pet with a role that also competed would otherwise count twice and be paired with
        // itself.
        std::ranges::sort(cast, {}, &core::Uuid::text);
        const auto [first, last] = std::ranges::unique(cast);
        cast.erase(first, last);
        if (cast.empty() || cast.size() > kBondingCastMax) return;
        // Each pair is visited once and changed both ways: three pets make three pairs and six
        // changes, and a lone pet makes none.
        for (std::size_t i = 0; i < cast.size(); ++i)
            for (std::size_t j = i + 1; j < cast.size(); ++j) {
                change(cast[i], cast[j], 1);
                change(cast[j], cast[i], 1);
            }
    }

    void log() {
        // Works on a copy, starting an empty log if the household has none, and stores it back at
        // the end.
        ShowLog shows = brain_.household.shows.value_or(ShowLog{});
        shows.records.push_back(ShowRecord{.show = outcome_.show, .day = brain_.household.day,
                                           .at = core::Date::now(), .winners = outcome_.winners});
        // Runs after the new record is added, so that record is included when the log is trimmed.
        keepNewestShows(shows);
        // Set only once, so a later garden show keeps the first planting day.
        if (outcome_.show == "garden" && !shows.gardenPlanted) shows.gardenPlanted = brain_.household.day;
        brain_.household.shows = std::move(shows);
    }

    Brain& brain_;
    const ShowOutcome& outcome_;
    std::set<core::Uuid> present_;
    BrainEvents events_;
};

} // namespace

BrainEvents showPlayed(Brain& brain, const ShowOutcome& outcome) {
    // An unfinished show leaves no trace: no memories, no changes in fondness and no log entry.
    if (!outcome.finished) return {};
    return Curtain(brain, outcome).play();
}

} // namespace kobble::brain::group
