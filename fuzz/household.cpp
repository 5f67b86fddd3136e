// A household as saved: the JSON the household row and an export carry.

#include "FuzzCheck.hpp"

#include "brain/group/GroupLife.hpp"
#include "brain/group/shows/ShowHistory.hpp"
#include "brain/household/Household.hpp"
#include "brain/opps/Opps.hpp"
#include "brain/opps/RestoredOpp.hpp"
#include "brain/travel/FarewellLimits.hpp"
#include "content/atlas/AtlasPlaces.hpp"
#include "brain/life/group/PhoneTexts.hpp"
#include "brain/time/DisplayLocale.hpp"
#include "content/text/Translations.hpp"

#include <algorithm>
#include <cmath>
#include <set>

// Decodes fuzz input as a household, then puts that one object through the steps that follow a
// load. Input that does not decode ends the run early. Otherwise the household must survive an
// encode and decode unchanged, then three bounding calls trim it in place, each followed by checks
// on the parts it governs. Last, the memories, rumours and phone records that remain are turned
// into text with the results dropped, so those calls are exercised only for running to their end.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kobble;
    auto household = brain::decodeHousehold(fuzz::textOf(data, size));
    if (!household) return 0;

    // A household that reads is one the next save writes and the launch after reads back.
    auto text = brain::encodeHousehold(*household);
    fuzz::require(text.has_value(), "a household that decodes encodes again");
    auto again = brain::decodeHousehold(*text);
    // Compared before any bounding call, so the round trip covers values that bounding would
    // remove. The && keeps an empty result from being dereferenced.
    fuzz::require(again.has_value() && *again == *household, "an encoded household decodes to itself");

    // Reading a household back bounds its crews, truces and show log to what the brain could have made.
    brain::group::boundRestored(*household);
    // Captures the household by reference, so a crew or truce is checked against the pets present
    // after bounding.
    const auto isPet = [&](const kobble::core::Uuid& pet) { return household->pet(pet) != nullptr; };
    if (household->crews) {
        fuzz::require(household->crews->size() <= brain::group::maxRestoredCrews, "at most 40 crews come back");
        for (const brain::Crew& crew : *household->crews) {
            const std::set<kobble::core::Uuid> distinct(crew.members.begin(), crew.members.end());
            // The set collapses repeats: members A, B, A give a size of 3 against 2 distinct,
            // which fails even though 3 is an allowed size.
            fuzz::require(crew.members.size() >= 2 && crew.members.size() <= brain::group::maxCrewSize &&
                              distinct.size() == crew.members.size() && std::ranges::all_of(crew.members, isPet),
                          "a crew comes back with two to four distinct pets of the household");
        }
    }
    if (household->truces) {
        fuzz::require(household->truces->size() <= brain::group::maxRestoredTruces, "at most 40 truces come back");
        for (const brain::Truce& truce : *household->truces)
            fuzz::require(truce.a != truce.b && isPet(truce.a) && isPet(truce.b),
                          "a truce comes back between two pets of the household");
    }
    if (household->shows)
        fuzz::require(household->shows->records.size() <= brain::group::maxShowRecords, "at most 40 shows come back");
    brain::opps::boundRestoredOpp(*household);
    // Refers into the household itself, so it has to be read after the bounding call above and
    // before the next one changes the object.
    if (const auto& opp = household->lastOpp) {
        fuzz::require(opp->day >= 0 && opp->visits >= 1 &&
                          opp->visits <= brain::opps::maxOppRun,
                      "the last visitor comes back with its day and a run visits could have made");
        // An absent map becomes an empty one and the loop is skipped. A pet that is present with
        // an empty list of days fails, so such an entry must be dropped whole.
        for (const auto& [pet, days] : opp->victimDays.value_or(std::map<std::string, std::vector<int>>{}))
            fuzz::require(!days.empty() && days.size() <= brain::opps::victimDaysKept,
                          "a victim comes back with its days of the last two weeks");
    }
    for (const auto& [key, petition] : household->petitions.value_or(std::map<std::string, brain::Petition>{})) {
        fuzz::require(petition.pet.text() == key, "a petition comes back under its own pet's id");
        fuzz::require(petition.complaints >= 0 && petition.complaints <= brain::opps::complaintsBeforeFedUp &&
                          petition.unhandled >= 0,
                      "a petition comes back with counts complaints could have made");
        // No next complaint is fine; one that is set must be neither infinite nor NaN.
        fuzz::require(!petition.nextComplaintAt || std::isfinite(petition.nextComplaintAt->secondsSince1970),
                      "a petition's next complaint comes back at a real time");
    }

    brain::travel::boundRestoredFarewell(*household);
    if (const auto& farewell = household->farewell) {
        const brain::GreatFarewellPlan& plan = farewell->plan;
        // Each limit is inclusive, and empty lists pass.
        fuzz::require(plan.friends.size() <= brain::travel::mostFarewellFriends &&
                          plan.foes.size() <= brain::travel::mostFarewellFoes &&
                          plan.attempts.size() <= brain::travel::mostFarewellTruces,
                      "a farewell comes back with at most five friends, four foes and three attempts");
        fuzz::require(plan.lineSeed >= 0 && plan.lineSeed <= brain::travel::mostLineSeed,
                      "a farewell's line seed comes back within 0 to 9999");
    }
    for (const brain::Postcard& card :
         household->farewellLog ? household->farewellLog->postcards : std::vector<brain::Postcard>{})
        fuzz::require(card.line >= 0 && card.line < brain::travel::postcardLines &&
                          content::atlas::Place::withID(card.place).has_value(),
                      "a postcard comes back with one of four lines from a place of the atlas");

    // The feed and the diaries fill every memory's template on every render.
    static const brain::DisplayLocale locale{"en_US", core::Calendar::inTimeZone("UTC").value()};
    for (const brain::Memory& memory : household->memories) {
        (void)memory.render({}, locale, content::Translations::english());
    }
    // The story view shows every rumour, and the phone window every post, reply, chat note and tax
    // record, their names filled in.
    const brain::PetNames names = household->names();
    // Runs on what bounding left, with names taken from that same household.
    for (const brain::Rumor& rumor : household->rumors.value_or(std::vector<brain::Rumor>{}))
        (void)brain::rumorSentence(rumor, names, locale);
    if (household->phones) {
        for (const brain::Post& post : household->phones->feed) {
            (void)brain::postText(post, names);
            // A reply's text needs only its kind and a name, so a fixed name serves for every
            // reply.
            for (const brain::PostReply& reply : post.replies) (void)brain::replyLine(reply.kind, "Pip");
        }
        for (const brain::ChatNote& note : household->phones->notes) (void)brain::noteText(note, names);
        for (const brain::TaxRecord& record : household->phones->tax) (void)brain::taxLine(record, names);
    }
    return 0;
}
