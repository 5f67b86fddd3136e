// Friends' pets staying as guests: arrival, what the user does for them, leaving, and the two
// helpers the guest beats use, the guest seen as a pet and its bond with a host.
#include "brain/mind/Brain.hpp"
#include "brain/mind/PetName.hpp"
#include "brain/travel/Travel.hpp"
#include "brain/travel/TravelStore.hpp"
#include "core/text/Graphemes.hpp"
#include "core/text/Utf8.hpp"

#include <algorithm>

namespace kobble::brain::travel {
namespace {

// Length limits are in bytes and apply to the raw text, before checkedID composes it.
constexpr std::size_t idBytes = 128;
constexpr std::size_t wordBytes = 40; // a kind, coat or trait id
// Warmth from care is bounded: 3 treats give 30, 5 pettings 15 and one extension 8, so the guest
// functions below add at most 53 to a stay.
constexpr int treatsCounted = 3;
constexpr double treatWarmth = 10;
constexpr int pettingsCounted = 5;
constexpr double pettingWarmth = 3;
constexpr double extensionWarmth = 8;
constexpr double mostWarmth = 100;
constexpr double shortestStay = 1500; // seconds before a guest may leave in a huff
constexpr int squabbleWindow = 7;
constexpr double guestTrust = 5;
constexpr double guestEnergy = 80;
constexpr double firstGuestBeatMinutes = 2; // plus up to 3 more
constexpr double firstGuestBeatSpread = 3;

// Gives a pointer into the household's own list, so changes stick. Adding or removing a stay can
// leave it dangling, so use it at once and don't keep it.
GuestStay* storedStay(Brain& brain, std::string_view visit) {
    auto& stays = brain.household.guests;
    if (!stays) return nullptr;
    const auto found = std::ranges::find(*stays, visit, &GuestStay::visit);
    return found == stays->end() ? nullptr : &*found;
}

void warm(GuestStay& stay, double by) { stay.warmth = std::min(mostWarmth, stay.warmth + by); }

// Ids from the friends service, compared in composed form; none when they cannot be one.
std::optional<std::string> checkedID(std::string_view raw, std::size_t limit) {
    // Size is tested in bytes before the text is scanned or cleaned, so oversized input costs
    // nothing more.
    if (raw.empty() || raw.size() > limit || !core::isUtf8(raw)) return std::nullopt;
    std::string id = cleanPetName(raw);
    return id.empty() ? std::nullopt : std::optional(std::move(id));
}

// Text that isn't valid UTF-8 turns into an empty name. guestArrived refuses a guest whose own
// name ends up empty but accepts an empty home.
std::string shownName(std::string_view raw) {
    return core::firstGraphemes(cleanPetName(core::isUtf8(raw) ? raw : std::string_view{}), guestNameLimit);
}

std::vector<std::string> checkedTraits(const std::vector<std::string>& raw) {
    std::vector<std::string> traits;
    for (const std::string& trait : raw) {
        // The limit counts accepted traits, so bad or repeated entries use up no place: seven
        // entries with one duplicate still give six traits.
        if (traits.size() == guestTraitLimit) break;
        auto id = checkedID(trait, wordBytes);
        if (id && std::ranges::find(traits, *id) == traits.end()) traits.push_back(std::move(*id));
    }
    return traits;
}

} // namespace

std::vector<GuestStay> guests(const Brain& brain) {
    return brain.household.guests.value_or(std::vector<GuestStay>{});
}

// Returns a copy, so changing it leaves the household alone; the functions that change a stay go
// through storedStay.
std::optional<GuestStay> guest(const Brain& brain, std::string_view visit) {
    const auto& stays = brain.household.guests;
    if (!stays) return std::nullopt;
    const auto found = std::ranges::find(*stays, visit, &GuestStay::visit);
    return found == stays->end() ? std::nullopt : std::optional(*found);
}

// Every check comes before the random draw and the first change, so a refused or repeated arrival
// leaves the brain as it was.
void guestArrived(Brain& brain, const GuestStay& arrival) {
    const auto visit = checkedID(arrival.visit, idBytes);
    const auto key = checkedID(arrival.key, idBytes);
    // The guest's id must not pass for one of the household's own pets.
    if (!visit || !key || arrival.guestID == core::Uuid{} || brain.household.pet(arrival.guestID)) return;
    // Looks up the checked id, the form that gets stored, so two spellings that compose to the
    // same text count as one visit.
    if (guest(brain, *visit)) return;
    std::string name = shownName(arrival.name);
    if (name.empty()) return;
    auto& stays = brain.household.guests;
    if (stays && stays->size() >= guestStaysKept) return;

    // The draw sets the first beat: 0.5 gives 2 + 3 * 0.5 = 3.5 minutes, that is 210 seconds after
    // arrival.
    const double u = unitDraw(brain, "guest.beat");
    const core::Date now = brain.now();
    GuestStay stay{.visit = *visit, .key = *key, .guestID = arrival.guestID, .name = std::move(name),
                   .kind = checkedID(arrival.kind, wordBytes).value_or("cat"),
                   .coat = checkedID(arrival.coat, wordBytes).value_or(""),
                   .traits = checkedTraits(arrival.traits), .home = shownName(arrival.home), .arrived = now,
                   .nextBeatAt = now.adding((firstGuestBeatMinutes + firstGuestBeatSpread * u) * 60)};
    // The list is created with the first guest and reset by guestLeft with the last, so these two
    // never leave an empty list behind.
    if (!stays) stays.emplace();
    stays->push_back(std::move(stay));
}

std::optional<GuestStay> guestLeft(Brain& brain, std::string_view visit) {
    // The copy is taken before the erase, since the caller gets the finished stay back.
    auto found = guest(brain, visit);
    if (!found) return std::nullopt;
    auto& stays = brain.household.guests;
    std::erase_if(*stays, [&](const GuestStay& s) { return s.visit == visit; });
    if (stays->empty()) stays.reset();
    return found;
}

// `treats` is the running total for the visit, not an increment, so a repeated or late lower
// report changes nothing.
void guestTreated(Brain& brain, std::string_view visit, int treats) {
    GuestStay* stay = storedStay(brain, visit);
    if (stay == nullptr || treats <= stay->treats) return;
    // Both totals are capped before subtracting, so only treats within the first three pay. Going
    // from 2 to 5 gives (3 - 2) * 10 = 10 warmth, and from 3 to 5 gives 0.
    warm(*stay, treatWarmth * (std::min(treats, treatsCounted) - std::min(stay->treats, treatsCounted)));
    stay->treats = treats;
}

void guestPetted(Brain& brain, std::string_view visit) {
    GuestStay* stay = storedStay(brain, visit);
    if (stay == nullptr) return;
    // The count keeps rising after the fifth petting; only the warmth stops.
    stay->petted += 1;
    if (stay->petted <= pettingsCounted) warm(*stay, pettingWarmth);
}

void guestExtended(Brain& brain, std::string_view visit) {
    GuestStay* stay = storedStay(brain, visit);
    // The flag makes the bonus a one-time thing, however often the stay is extended.
    if (stay == nullptr || stay->extended) return;
    stay->extended = true;
    warm(*stay, extensionWarmth);
}

// Only marks the stay; it remains in the list until guestLeft takes it out.
void guestSentHome(Brain& brain, std::string_view visit) {
    if (GuestStay* stay = storedStay(brain, visit)) stay->sentHome = true;
}

std::vector<GuestStay> guestsWantingHome(const Brain& brain) {
    std::vector<GuestStay> leaving = guests(brain);
    // A guest is listed only if it wants home and has stayed at least 1500 seconds, which is 25
    // minutes.
    std::erase_if(leaving, [&](const GuestStay& s) { return !s.wantsHome || brain.now().since(s.arrived) < shortestStay; });
    return leaving;
}

// Counts by `key` rather than by visit, in a tally that guestLeft doesn't touch, so squabbles from
// earlier stays still count. With a window of 7, one from six days ago counts and one from seven
// days ago doesn't.
int guestSquabbles(const Brain& brain, std::string_view key) {
    const auto& tally = brain.household.guestTally;
    if (!tally) return 0;
    const int today = brain.household.day;
    return static_cast<int>(std::ranges::count_if(*tally, [&](const GuestTally& entry) {
        return entry.key == key && daysSince(today, entry.day) < squabbleWindow;
    }));
}

Pet guestPet(const Brain& brain, const GuestStay& stay) {
    Pet pet;
    pet.id = stay.guestID;
    pet.name = stay.name;
    // A kind id the enum doesn't know falls back to cat, like a missing one on arrival.
    pet.kind = core::enumFromId<Kind>(stay.kind).value_or(Kind::cat);
    pet.coat = stay.coat;
    pet.traits = stay.traits;
    pet.trust = guestTrust;
    pet.energy = guestEnergy;
    pet.mood = Mood::neutral;
    pet.moodSince = brain.now();
    pet.status = PetStatus::Home{};
    pet.joinedDay = brain.household.day;
    return pet;
}

// A host already met has a stored bond, which wins. Otherwise a first impression is worked out
// afresh and not saved; setBond does that.
GuestBond bond(const Brain& brain, const GuestStay& stay, const Pet& host) {
    const auto met = std::ranges::find(stay.bonds, host.id, &GuestBond::hostPet);
    if (met != stay.bonds.end()) return *met;
    const Pet g = guestPet(brain, stay);
    // Averages the liking in both directions, then adds half the instinct's start value. With 20
    // and 10 the traits give 15; an instinct of -30 adds -15, so the affinity is 0.
    const double traits = 0.5 * (brain.traits->baseAffinity(host, g) + brain.traits->baseAffinity(g, host));
    const auto instinct = brain.instinct(host, g);
    const double kinds = instinct ? instinct->start / 2 : 0;
    return GuestBond{.hostPet = host.id, .affinity = std::clamp(traits + kinds, -100.0, 100.0), .crush = false};
}

void setBond(Brain& brain, const GuestBond& bond, std::string_view visit) {
    GuestStay* stay = storedStay(brain, visit);
    if (stay == nullptr) return;
    // Replaces the bond with the same host instead of adding a second, so there is one per host,
    // as the lookup in bond expects.
    const auto met = std::ranges::find(stay->bonds, bond.hostPet, &GuestBond::hostPet);
    if (met != stay->bonds.end()) *met = bond;
    else stay->bonds.push_back(bond);
}

} // namespace kobble::brain::travel
