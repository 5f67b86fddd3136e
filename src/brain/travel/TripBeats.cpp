// While a pet is away it keeps in touch: a call home, a postcard, a call and so on, one beat of one
// trip at a time. The night lets reluctance towards friends' homes fade.
#include "brain/justice/Justice.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/phones/Phones.hpp"
#include "brain/phones/PhonesEvents.hpp"
#include "brain/travel/Travel.hpp"
#include "brain/travel/TravelStore.hpp"

#include <algorithm>
#include <array>

namespace kobble::brain::travel {
namespace {

// Minutes, turned into seconds where the next beat is set; the two retry delays below are in
// seconds already, five and twenty minutes.
constexpr double tripBeatMinutes = 28; // plus up to 22 more
constexpr double tripBeatSpread = 22;
constexpr double busyRetry = 300;
constexpr double feedFullRetry = 1200;
constexpr std::size_t feedPerDay = 8;
constexpr std::size_t postsPerPetPerDay = 2;
constexpr int postcardsPerTrip = 2;
constexpr int callsPerTrip = 3;
constexpr double callAffinity = 0.5;
constexpr int fadeDays = 4;
constexpr int tallyWindow = 7;

constexpr std::array<std::string_view, 3> placeTexts{
    "Greetings from {topic}. Wish you were here.",
    "{topic} update: zero regrets, many snacks.",
    "Spending the day at {topic}. Highly recommend.",
};
constexpr std::array<std::string_view, 3> friendTexts{
    "Greetings from {topic}'s desktop. Tell everyone.",
    "Trip update: {topic}'s place has good snacks.",
    "Visiting {topic}. Wish you were here.",
};

// The stored trip itself, for writing; trips() and trip() return copies, and a change to those is
// lost. The pointer is good only until the trip list changes.
AwayTrip* storedTrip(Brain& brain, const core::Uuid& pet) {
    auto& all = brain.household.trips;
    if (!all) return nullptr;
    const auto found = std::ranges::find(*all, pet, &AwayTrip::pet);
    return found == all->end() ? nullptr : &*found;
}

// Counts the posts of the current pet day, all authors against eight and this pet against two.
// With seven posts today, two of them its own, the pet must wait although the feed has room. A
// household without phones has no posts to count.
bool mayPost(const Brain& brain, const core::Uuid& pet) {
    const auto& phones = brain.household.phones;
    if (!phones) return true;
    std::size_t today = 0;
    std::size_t own = 0;
    for (const Post& post : phones->feed) {
        if (post.day != brain.household.day) continue;
        ++today;
        if (post.author == pet) ++own;
    }
    return today < feedPerDay && own < postsPerPetPerDay;
}

std::string whereAway(const AwayTrip& trip) {
    const auto place = spot(trip);
    return place ? place->name() : trip.friendName;
}

enum class Beat { call, postcard, silence };

} // namespace

// Handles the first due trip in list order and no other, so two trips due together take two ticks.
// The list is a copy, which keeps `due` valid while the beat changes the household; anything to be
// kept must go through storedTrip.
BrainEvents tripTick(Brain& brain) {
    const core::Date now = brain.now();
    const auto all = trips(brain);
    // A trip whose end has come sends nothing more, even when a beat is overdue.
    const auto due = std::ranges::find_if(all, [&](const AwayTrip& t) { return t.nextBeatAt <= now && now < t.until; });
    if (due == all.end()) return {};
    if (!phones::zidaHavePhones(brain)) return {};
    const BrainContext& context = brain.context;
    if (!context.available || context.blocked || context.zidaHidden || context.focusActive) {
        // Puts off only the time of the beat. Neither counter moves, so the same call or postcard
        // is tried again after the wait.
        storedTrip(brain, due->pet)->nextBeatAt = now.adding(busyRetry);
        return {};
    }
    if (brain.household.pet(due->pet) == nullptr) return {};

    // The two counters alone decide the beat. From 0 and 0 the order is call, postcard, call,
    // postcard, call, then silence: a postcard follows whenever calls are ahead, and after two
    // postcards only the third call is left.
    Beat beat = Beat::call;
    if (due->posted >= postcardsPerTrip) {
        beat = due->phoned < callsPerTrip ? Beat::call : Beat::silence;
    } else if (due->phoned > due->posted) {
        if (!mayPost(brain, due->pet)) {
            // A full feed delays the postcard instead of skipping it, since skipping would break
            // the alternation the counters keep.
            storedTrip(brain, due->pet)->nextBeatAt = now.adding(feedFullRetry);
            return {};
        }
        beat = Beat::postcard;
    }
    BrainEvents events;
    if (beat == Beat::postcard) events = postcard(brain, *due);
    else if (beat == Beat::call) events = phoneHome(brain, *due);

    const double u = unitDraw(brain, "trip.beat");
    // Looked up again because `due` is a copy and the beat has run in between. A draw of 0.5 sets
    // the next beat 28 + 11 = 39 minutes on. Call and silence both add to `phoned`, and a call
    // nobody answered counts too.
    if (AwayTrip* stored = storedTrip(brain, due->pet)) {
        stored->nextBeatAt = now.adding((tripBeatMinutes + tripBeatSpread * u) * 60);
        if (beat == Beat::postcard) stored->posted += 1;
        else stored->phoned += 1;
    }
    return events;
}

BrainEvents postcard(Brain& brain, const AwayTrip& trip) {
    // Six values serve two choices. With a treat, 0, 2 and 4 give the treat text, while 1, 3 and 5
    // still reach all three friend texts through the remainder by 3.
    const auto v = brain.roll("trip.voice", [](core::PCG32& generator) { return generator.next32() % 6; });
    std::string topic;
    std::string_view text;
    if (const auto place = spot(trip)) {
        topic = place->name();
        text = placeTexts[v % 3];
    } else {
        topic = trip.friendName;
        text = trip.treats > 0 && v % 2 == 0 ? "Got a treat at {topic}'s. Best trip." : friendTexts[v % 3];
    }
    const phones::PostLead lead{.kind = PostKind::trip, .voice = std::string(text), .topic = topic, .weight = 1.0};
    return phones::publish(brain, lead, trip.pet, brain.now());
}

// The housemate fondest of the traveller answers, chosen among pets at home or out that aren't
// strays. If there is none, no note is kept and no affinity changes.
BrainEvents phoneHome(Brain& brain, const AwayTrip& trip) {
    std::vector<Pet> candidates;
    for (const Pet& pet : brain.household.zida)
        if (pet.id != trip.pet && !pet.isStray && (pet.status.is<PetStatus::Home>() || pet.status.is<PetStatus::Out>()))
            candidates.push_back(pet);
    const auto answers = fondestOf(brain, candidates, trip.pet);
    if (!answers) return {};

    const bool atPlace = spot(trip).has_value();
    const std::string where = whereAway(trip);
    const ChatNote note{.id = brain.newID(), .kind = atPlace ? ChatNoteKind::phoneAway : ChatNoteKind::phoneHome,
                        .day = brain.household.day, .at = brain.now(), .pet = trip.pet, .other = *answers,
                        .place = where};
    auto& phones = brain.household.phones;
    if (!phones) phones.emplace();
    auto& notes = phones->notes;
    notes.push_back(note);
    // New notes go to the back, so trimming from the front drops the oldest.
    if (notes.size() > callNotesKept)
        notes.erase(notes.begin(), notes.end() - static_cast<std::ptrdiff_t>(callNotesKept));

    BrainEvents events{event::ChatNote{note}};
    // Anyone at home may answer, but only a pet that is free and out says a line about it. The
    // note and the affinity come either way.
    const auto freeOut = justice::freeOutZida(brain);
    if (std::ranges::find(freeOut, *answers, &Pet::id) != freeOut.end())
        events.push_back(BrainEvent::speak(*answers, atPlace ? "atlas.call" : "trip.call",
                                           {{"a", Memory::petParam(trip.pet)}, {"place", where}}));
    append(events, brain.changeAffinity(*answers, trip.pet, callAffinity));
    append(events, brain.changeAffinity(trip.pet, *answers, callAffinity));
    return events;
}

// Ages the feelings and the squabble tally by pet days. A feeling loses one level once four days
// have passed since its date, and the date then restarts: level 2 dated day 10 drops to 1 on day
// 14 and is gone on day 18, if this runs each day.
BrainEvents tidyTrips(Brain& brain) {
    const int today = brain.household.day;
    BrainEvents events;
    if (auto& feelings = brain.household.tripFeelings) {
        // Runs from the back so that an erase shifts only feelings already visited.
        for (auto it = feelings->rbegin(); it != feelings->rend();) {
            TripFeeling& feeling = *it;
            std::erase_if(feeling.coldDays, [&](int day) { return daysSince(today, day) >= coldDaysWindow; });
            bool gone = false;
            if (daysSince(today, feeling.day) >= fadeDays) {
                feeling.level -= 1;
                feeling.day = today;
                gone = feeling.level <= 0;
            }
            if (!gone) {
                ++it;
                continue;
            }
            const Pet* pet = brain.household.pet(feeling.pet);
            if (pet != nullptr && pet->status.is<PetStatus::Out>()) events.push_back(BrainEvent::speak(pet->id, "trip.over"));
            // A reverse iterator's base lies one past its element, so the base of the next one
            // points at this feeling. Wrapping what erase returns makes the loop go on with the
            // feeling before it.
            it = std::make_reverse_iterator(feelings->erase(std::next(it).base()));
        }
        if (feelings->empty()) feelings.reset();
    }
    // Squabbles a week old no longer count, whether or not any feeling is left to fade.
    if (auto& tally = brain.household.guestTally) {
        std::erase_if(*tally, [&](const GuestTally& entry) { return daysSince(today, entry.day) >= tallyWindow; });
        if (tally->empty()) tally.reset();
    }
    return events;
}

} // namespace kobble::brain::travel
