// A guest meets the household's free pets one beat at a time: a hello with each first, then play,
// a crush, a squabble, making up or gossip, each moving its bond with the host and its warmth.
#include "brain/justice/Justice.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/moods/ComfortPet.hpp"
#include "brain/travel/Travel.hpp"
#include "brain/travel/TravelStore.hpp"

#include <algorithm>

namespace kobble::brain::travel {
namespace {

// Seconds to wait before a guest with nobody to meet is tried again.
constexpr double noHostRetry = 180;
constexpr double guestBeatMinutes = 4; // plus up to 5 more
constexpr double guestBeatSpread = 5;
constexpr double crushFrom = 40;
constexpr double squabbleBelow = 5;
constexpr int squabbleLimit = 3;
constexpr double makeUpBelow = -8;
constexpr double niceGossipFrom = 10;
// A squabble makes the guest want to go home when its warmth is at this level or lower and the
// stay has lasted `stormOffAfter`.
constexpr double stormOffWarmth = -30;
constexpr double stormOffAfter = 1500; // seconds
constexpr double memorySalience = 0.25;

struct BeatPlay {
    double affinity = 0;
    double warmth = 0;
    std::vector<StageEffect> hostEffects;
    std::vector<StageEffect> guestEffects;
    std::string memory;
};

// Gossip returns empty values because playBeat sets its numbers from the bond and adds its lines
// itself, with no memory.
BeatPlay playOf(GuestBeat beat) {
    switch (beat) {
    case GuestBeat::hello: return {6, 3, {}, {}, "Met {guest}, visiting from {home}'s."};
    case GuestBeat::play:
        return {8, 8, {StageEffect::sparkle}, {StageEffect::sparkle}, "Played with {guest}, visiting from {home}'s."};
    case GuestBeat::crush:
        return {6, 8, {StageEffect::hearts}, {StageEffect::hearts},
                "Had a little crush on {guest}, visiting from {home}'s."};
    case GuestBeat::squabble: return {-10, -12, {StageEffect::steam}, {}, "Squabbled with {guest}, visiting from {home}'s."};
    case GuestBeat::makeUp:
        return {12, 10, {StageEffect::heart}, {StageEffect::heart}, "Made up with {guest}, visiting from {home}'s."};
    case GuestBeat::gossip: return {};
    }
    return {};
}

// Forms the middle of a line key: making up gives `guest.makeup.host` and `guest.makeup.guest`.
std::string_view keyWord(GuestBeat beat) {
    switch (beat) {
    case GuestBeat::hello: return "hello";
    case GuestBeat::play: return "play";
    case GuestBeat::crush: return "crush";
    case GuestBeat::squabble: return "squabble";
    case GuestBeat::makeUp: return "makeup";
    case GuestBeat::gossip: return "gossip";
    }
    return "play";
}

bool prone(const Pet& pet) { return pet.hasAny({"loud", "competitive"}); }

// The other pet the host likes most; the earlier of two as liked.
const Pet& favouriteOf(const Brain& brain, const Pet& host, const std::vector<Pet>& others) {
    // `others` must not be empty; playBeat turns gossip into play when it is.
    const Pet* best = &others.front();
    for (const Pet& other : others)
        if (affinityOf(brain, host.id, other.id) > affinityOf(brain, host.id, best->id)) best = &other;
    return *best;
}

} // namespace

// Runs at most one beat per call, for the first stay in the list that is due and does not want to
// go home. It picks a host, chooses the beat, sets the time of the next one and hands over to
// playBeat; other due stays wait for a later call.
BrainEvents guestTick(Brain& brain) {
    const BrainContext& context = brain.context;
    if (!context.available || context.blocked || context.zidaHidden || context.focusActive) return {};
    if (!brain.activeSurprises.empty() || brain.household.fight) return {};
    const core::Date now = brain.now();
    const auto stays = guests(brain);
    const auto due = std::ranges::find_if(stays, [&](const GuestStay& s) { return s.nextBeatAt <= now && !s.wantsHome; });
    if (due == stays.end()) return {};
    const GuestStay& stay = *due;

    std::vector<Pet> hosts = justice::freeOutZida(brain);
    std::erase_if(hosts, [&](const Pet& pet) { return pet.isStray || brain.timeOut(pet.id) != nullptr; });
    auto& stored = brain.household.guests;
    // Finds the stored stay by its visit each time it is needed; `stay` is read from the local
    // list, and changes here go through this look-up.
    const auto beatingStay = [&]() -> GuestStay& { return *std::ranges::find(*stored, stay.visit, &GuestStay::visit); };
    if (hosts.empty()) {
        // Without the delay the stay would remain due and be tried on every call. No beat is
        // counted.
        beatingStay().nextBeatAt = now.adding(noHostRetry);
        return {};
    }
    std::vector<Pet> unmet = hosts;
    std::erase_if(unmet, [&](const Pet& pet) { return std::ranges::find(stay.bonds, pet.id, &GuestBond::hostPet) != stay.bonds.end(); });
    // Unmet pets go before known ones. The list picked from is never empty, because `hosts` was
    // checked above and `unmet` is used when it has entries.
    const Pet host = *brain.roll("guest.host", [&](core::PCG32& generator) {
        return generator.pick(unmet.empty() ? hosts : unmet);
    });
    const GuestBond hostBond = bond(brain, stay, host);
    const bool seen = std::ranges::find(unmet, host.id, &Pet::id) == unmet.end();
    const GuestBeat beat = chooseBeat(brain, stay, host, hostBond, seen);
    const double u = unitDraw(brain, "guest.beat");
    GuestStay& beating = beatingStay();
    // The wait is 4 to 9 minutes: a draw of 0.5 gives (4 + 2.5) * 60 = 390 seconds.
    beating.nextBeatAt = now.adding((guestBeatMinutes + guestBeatSpread * u) * 60);
    beating.beats += 1;
    std::vector<Pet> others = hosts;
    std::erase_if(others, [&](const Pet& pet) { return pet.id == host.id; });
    return playBeat(brain, beat, stay, host, hostBond, others);
}

// A first meeting is a hello without a draw; later beats are drawn by weight from those the bond,
// warmth and traits permit. A calm pair with bond 45 and no crush yet has play 3.0, crush 1.2 and,
// where permitted, gossip 1.0, so a crush comes up 1.2 / 5.2, about 23% of the time.
GuestBeat chooseBeat(Brain& brain, const GuestStay& stay, const Pet& host, const GuestBond& bond, bool seen) {
    if (!seen) return GuestBeat::hello;
    const Pet g = guestPet(brain, stay);
    const bool comfort = comfortpet::is(brain.household, host.id);
    std::vector<std::pair<GuestBeat, double>> candidates{{GuestBeat::play, 3.0}};
    if (bond.affinity >= crushFrom && !bond.crush) candidates.emplace_back(GuestBeat::crush, 1.2);
    if (!comfort && (bond.affinity <= squabbleBelow || prone(host) || prone(g)) &&
        guestSquabbles(brain, stay.key) <= squabbleLimit)
        candidates.emplace_back(GuestBeat::squabble, bond.affinity <= -10 ? 3.0 : 1.4);
    // A squabble from bond 0 leads to -10, which opens this beat if the guest's warmth is
    // negative.
    if (bond.affinity < makeUpBelow && stay.warmth < 0) candidates.emplace_back(GuestBeat::makeUp, 3.5);
    // The comfort pet keeps out of gossip only where the household turned its drama off.
    const bool gossipKept = comfort && comfortpet::drama(brain.household) == ComfortDrama::out;
    if (!stay.bonds.empty() && !gossipKept) candidates.emplace_back(GuestBeat::gossip, 1.0);
    return brain.roll("guest.kind", [&](core::PCG32& generator) { return generator.weighted(candidates); })
        .value_or(GuestBeat::play);
}

BrainEvents playBeat(Brain& brain, GuestBeat beat, const GuestStay& stay, const Pet& host, const GuestBond& bond,
                     const std::vector<Pet>& others) {
    // Switched before the key and the numbers are looked up, so both follow the beat that is
    // played.
    if (beat == GuestBeat::gossip && others.empty()) beat = GuestBeat::play;
    const std::string guestRef = Memory::petParam(stay.guestID);
    const std::map<std::string, std::string> params{
        {"guest", guestRef}, {"host", Memory::petParam(host.id)}, {"home", stay.home}};
    const std::string prefix = "guest." + std::string(keyWord(beat)) + ".";
    BeatPlay play = playOf(beat);
    BrainEvents events;
    GuestBond changed = bond;

    if (beat == GuestBeat::gossip) {
        // A bond of 10 or more gives affinity +2 and warmth +4, anything lower -2 and -4.
        const bool nice = bond.affinity >= niceGossipFrom;
        play.affinity = nice ? 2 : -2;
        play.warmth = nice ? 4 : -4;
        const Pet& other = favouriteOf(brain, host, others);
        auto hostParams = params;
        hostParams.emplace("other", Memory::petParam(other.id));
        events.push_back(BrainEvent::speak(host.id, nice ? "guest.gossip.nice" : "guest.gossip.hmm", hostParams));
        events.push_back(BrainEvent::speak(other.id, "guest.gossip.reply", params));
    } else {
        for (const StageEffect effect : play.hostEffects) events.push_back(BrainEvent::effect(host.id, effect));
        for (const StageEffect effect : play.guestEffects) events.push_back(BrainEvent::effect(stay.guestID, effect));
        // Making up starts with the guest's apology.
        const bool guestFirst = beat == GuestBeat::makeUp;
        const BrainEvent hostLine = BrainEvent::speak(host.id, prefix + "host", params);
        const BrainEvent guestLine = BrainEvent::speak(stay.guestID, prefix + "guest", params);
        events.push_back(guestFirst ? guestLine : hostLine);
        events.push_back(guestFirst ? hostLine : guestLine);
    }
    if (beat == GuestBeat::crush) changed.crush = true;
    if (beat == GuestBeat::squabble) {
        auto& tally = brain.household.guestTally;
        if (!tally) tally.emplace();
        tally->push_back(GuestTally{stay.key, brain.household.day});
    }
    // Starts from the bond passed in and stays within -100 to 100: 97 + 8 for play ends at 100.
    changed.affinity = std::clamp(bond.affinity + play.affinity, -100.0, 100.0);
    setBond(brain, changed, stay.visit);
    const double warmth = std::clamp(stay.warmth + play.warmth, -100.0, 100.0);
    if (auto* stored = &*std::ranges::find(*brain.household.guests, stay.visit, &GuestStay::visit)) {
        stored->warmth = warmth;
        // Warmth -20 less 12 is -32, so a guest that has been here for 25 minutes or longer is
        // marked as wanting home, and guestTick then gives it no more beats.
        if (beat == GuestBeat::squabble && warmth <= stormOffWarmth && brain.now().since(stay.arrived) >= stormOffAfter)
            stored->wantsHome = true;
    }
    // The memory takes the guest's name as text, unlike the spoken lines, which refer to the guest
    // through Memory::petParam.
    if (beat != GuestBeat::gossip)
        rememberAlone(brain, events, host.id, play.memory, {{"guest", stay.name}, {"home", stay.home}}, memorySalience);
    return events;
}

} // namespace kobble::brain::travel
