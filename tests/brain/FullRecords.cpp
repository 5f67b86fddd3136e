/*
 * Builds stored records with their fields filled in, suited to tests that write a value out and
 * read it back, where an empty field could get lost unnoticed. The small builders feed the larger
 * ones, up to a household that holds pets, cases, phones, guests and a farewell. Ids come from
 * fixed numbers and times are offsets from one base, so the values depend on neither chance nor
 * the current time. Where one record names another, the same id number is used in both.
 */
#include "FullRecords.hpp"

#include <string>
#include <vector>

namespace kobble::brain::testing {

// Adding n to a twelve-digit base fills the last group of the id: 7 gives 100000000007. n must not
// be negative, since that would leave eleven digits, and the parse result is used unchecked. Take
// an unused number for a new record; a repeated one means the same thing is meant.
core::Uuid id(int n) {
    const std::string tail = std::to_string(100000000000LL + n).substr(0, 12);
    return *core::Uuid::parse("a1b2c3d4-0000-4000-8000-" + tail);
}

Loan fullLoan() {
    // The later times are 24, 25 and 27 hours after the first, so they stay in order and no two
    // are equal.
    return Loan{kB, kAt, 7, kAt.adding(86400), kAt.adding(90000), kAt.adding(97200), 1, 2};
}

Belonging fullBelonging() {
    return Belonging{id(10), "yarn", kA, BelongingCondition::dented, 6, fullLoan()};
}

PoliceOfficer officer(int n, OfficerRank rank) {
    // Officer numbers start at 20, so officer(0) has the id that fullCase names as its officer.
    return PoliceOfficer{id(20 + n), "Maple", Kind::otter, OfficerTemper::soft, rank};
}

PoliceCrew fullCrew() {
    // Numbers 0 to 4 are each used once, which gives everyone in the crew, sergeant and judge
    // included, a separate id.
    return PoliceCrew{
        PoliceVehicle::truck,
        {officer(0, OfficerRank::officer), officer(1, OfficerRank::officer), officer(2, OfficerRank::pilot)},
        officer(3, OfficerRank::sergeant),
        officer(4, OfficerRank::judge),
        true};
}

PetCase fullCase() {
    PetCase c;
    c.id = id(30);
    c.kind = CaseKind::lateLoan;
    c.reporter = kA;
    c.accused = kB;
    // Names the same item, id(10), that fullBelonging builds, so the case has a real subject
    // within the household.
    c.subject = CaseSubject{id(10), "yarn", "the yarn", id(31), 49, kC};
    c.filedDay = 12;
    c.filedAt = kAt;
    c.status = CaseStatus::timeOut;
    c.officer = id(20);
    c.crew = fullCrew();
    c.decidedBy = CaseDecider::officer;
    // The half second shows whether fractions of a second survive storage.
    c.decidedAt = kAt.adding(600.5);
    c.closedDay = 13;
    c.minutes = 5;
    c.evidence = 0.65;
    c.overnight = true;
    c.supporters = std::vector<core::Uuid>{kC, kD};
    c.court = CourtRuling::service;
    c.courtMinutes = 25;
    return c;
}

CourtEntry fullCourtEntry() {
    // id(30) points back to the case from fullCase.
    return CourtEntry{id(40), 12, CourtRuling::grounded, 45, "Maple", id(30), true};
}

CitizenRecord fullCitizen() {
    // Holds one court entry, because an empty list would leave the entry's own fields out of a
    // round trip.
    return CitizenRecord{2.5, 0.75, 3, 11, std::vector<CourtEntry>{fullCourtEntry()}};
}

Post fullPost() {
    Post p;
    p.id = id(50);
    p.author = kA;
    p.kind = PostKind::hotTake;
    p.about = kB;
    p.subtweet = true;
    // The braces are stored as plain text here, unfilled.
    p.templateText = "{about} and the {item}, again. {topic}.";
    p.item = "yarn";
    p.topic = "naps";
    p.day = 9;
    p.at = kAt;
    p.likes = {kC, kD};
    // One reply ends in 3 and the other in 0, so a zero has to be kept as well.
    p.replies = {PostReply{kC, ReplyKind::shade, 3}, PostReply{kD, ReplyKind::heart, 0}};
    p.burner = true;
    p.exposed = true;
    p.removed = true;
    p.ratioed = true;
    p.memory = id(51);
    p.outfit = std::vector<std::string>{"hat.red", "scarf"};
    return p;
}

PhoneState fullPhones() {
    PhoneState s;
    s.feed = {fullPost()};
    s.blocks = {PhoneBlock{id(52), kA, kB, 8, 11, true}};
    s.notes = {ChatNote{id(53), ChatNoteKind::phoneAway, 9, kAt, kA, kB, kC, "The Crew", "pebble-lake"}};
    // id(50) is the post from fullPost, which the feed above contains.
    s.fame = {FameArc{id(54), kA, FamePhase::cancelled, 7, 9, 1200, id(50), true}};
    s.tax = {TaxRecord{id(55), TaxKind::tip, kA, kB, id(20), 9, TaxOutcome::backfired, 12, "snacks"}};
    // Keys are id texts because JSON object keys are strings. The second outfit is empty on
    // purpose: it must come back as an empty list and not disappear.
    s.lastOutfit = {{kA.text(), {"hat.red"}}, {kB.text(), {}}};
    return s;
}

GuestStay fullGuest() {
    // The values go in by position, so their order must follow the declaration of GuestStay. The
    // counts 3, 2 and 1 differ so that swapped neighbours show up in a comparison.
    return GuestStay{"visit-7",
                     "friend-1|Biscuit",
                     id(60),
                     "Biscuit",
                     "hedgehog",
                     "hedgehog.spotty",
                     {"shy", "loyal"},
                     "The Larches",
                     kAt,
                     -12.5,
                     {GuestBond{kA, 30.5, true}, GuestBond{kB, -40, false}},
                     kAt.adding(300),
                     3,
                     2,
                     1,
                     true,
                     true,
                     true};
}

GreatFarewell fullFarewell() {
    // kD stands in the second list and is also the one with a truce attempt, which keeps the plan
    // consistent with itself.
    GreatFarewellPlan plan{
        {kB, kC}, {kD}, {FarewellTruceAttempt{kD, FarewellTruceOutcome::turnAway}}, kC, 4242};
    return GreatFarewell{kA, "Pip", Kind::raccoon, "raccoon.classic", {"hat.red"}, kAt, 30, plan};
}

FarewellLog fullFarewellLog() {
    // Both entries are about the pet named in fullFarewell, and the postcard repeats its kind,
    // look and outfit.
    return FarewellLog{
        {MissNote{kB, "Pip", 33}},
        {Postcard{id(70), "Pip", Kind::raccoon, "raccoon.classic", {"hat.red"}, "pebble-lake", 3, 37, true}}};
}

// Varies with n so that no two of the household's pets are alike. Kind and mood wrap around their
// lists by remainder, so n may exceed the number of cases. The two flags test n for division by 2
// and by 3, so pets 0 to 3 cover all four combinations: both, neither, the first only, the second
// only.
Pet fullPet(int n) {
    const auto kind = core::allCases<Kind>()[static_cast<std::size_t>(n) % core::caseCount<Kind>()];
    Pet pet = Pet::make(id(100 + n), "Pet " + std::to_string(n), kind, "coat." + std::to_string(n),
                        "template." + std::to_string(n), {"dramatic", "greedy"}, {"naps", "sun"},
                        {"being picked up"}, 2.5 + n, 10.0 * n, n, PetStatus::Out{}, n % 2 == 0, n % 3 == 0,
                        kAt.adding(n));
    pet.learned = {LearnedTrait{LearnedID::nightOwl, n}};
    pet.mood = core::allCases<Mood>()[static_cast<std::size_t>(n) % core::caseCount<Mood>()];
    pet.outfit = {"scarf"};
    pet.dressesThemselves = n % 2 == 1;
    pet.sportsSide = "blue";
    pet.outfitBeforeMatch = std::vector<std::string>{"cap"};
    pet.counters.zida = n;
    // Odd n gives a half second, for example 0.5 for pet 1.
    pet.counters.recentZida = {kAt.adding(0.5 * n)};
    pet.counters.interacted = true;
    pet.ignoredDays = n;
    pet.lastPositiveAt = kAt.adding(1.125);
    pet.lastAngryAt = kAt.adding(2);
    pet.lastMovedOutDay = n;
    // One more than the day above, so that the two fields cannot be mistaken for each other.
    pet.lastLearnedDay = n + 1;
    pet.affronts = {Affront{AffrontKind::sprayed, kAt}};
    pet.winBackSteps = {"letter"};
    pet.coldShoulderUntil = kAt.adding(3600);
    // id(101) is the id of fullPet(1), a pet that the full household contains.
    pet.simmer = Simmer{Simmer::Style::sulk, id(101), kAt, kAt.adding(600), 2};
    return pet;
}

Household fullHousehold() {
    Household h = Household::make(id(900), kAt);
    // The household stands at day 40. Day numbers set below lie before that, save 45 in
    // strayReturns and 41 in the petition.
    h.day = 40;
    h.lastDayTick = 39;
    // The pets have to come first, as the statuses, relationships and memories below are all made
    // from this list.
    for (int n = 0; n < 10; ++n) h.zida.push_back(fullPet(n));
    // fullPet always gives the status Out, so four pets are changed afterwards. Pet 0 and pets 5
    // to 9 stay Out, which puts five kinds of status in the record.
    h.zida[1].status = PetStatus::InBox{kAt, kAt.adding(86400)};
    h.zida[2].status = PetStatus::Visiting{"friend-7", kAt.adding(7200)};
    h.zida[3].status = PetStatus::Vacation{};
    h.zida[4].status = PetStatus::Home{};
    for (const Pet& a : h.zida) {
        for (const Pet& b : h.zida) {
            // Relationships are stored per direction, so ten pets give 10 × 9 = 90 entries; a pet
            // has none with itself.
            if (a.id != b.id) h.relationships.push_back(Relationship{a.id, b.id, -12.5, 3, "the window", 2, true});
        }
        // The memory id is built from joinedDay, so the pets need different joining days for these
        // ids to stay distinct. The text keeps its placeholders, and the map beside it carries
        // their values.
        h.memories.push_back(Memory::make(id(200 + a.joinedDay), a.id, 12, kAt, MemoryKind::heist, {a.id, kA},
                                          "{a} took {item}", {{"a", "pet:" + a.id.text()}, {"item", "yarn"}}, 0.75,
                                          true, false));
    }
    h.chaos = ChaosLevel::unhinged;
    h.brb = kAt.adding(5);
    h.episodes = {EpisodeSummary{id(300), 3, 12, "The heist", kAt}};
    h.collection = {"cat.ginger", "dog.spotty"};
    h.log = {InteractionRecord{12, InteractionRecord::Kind::throw_, kA, "window"}};
    // Only the named fields are set; any others keep their defaults.
    h.activity = {DayActivity{.day = 39, .weekday = 3, .activeMinutes = 125.5, .meetings = 2}};
    h.fight = ActiveFight{id(310), kA, kB, kAt, kC};
    h.lastFight = EndedFight{kA, kB, kAt, true};
    h.lastSurpriseAt = kAt.adding(10);
    h.lastRareSpawnDay = 30;
    h.lastGigglesAt = kAt.adding(11);
    h.lastInterviewAt = kAt.adding(12);
    h.recentInterviewTopics = std::vector<std::string>{"naps", "rain"};
    h.lastMoveOutDay = 31;
    h.groupHangDay = 32;
    h.treatsForAllDay = 33;
    h.cliffhanger = Cliffhanger{kA, Cliffhanger::Issue::letter, 38};
    h.nextTimeHint = "next time: the letter";
    h.stray = StrayVisit{"moss", 39, kAt, true, 2, true, false};
    h.strayReturns = {{"moss", 45}};
    h.checkIn.claimedDays = {37, 38};
    h.checkIn.catchUpWeek = 5;
    h.checkIn.lostAndFound = {"Treat pack"};
    h.checkIn.lostAndFoundClaimDay = 36;
    h.checkIn.claimedItems = {"Scarf"};
    h.checkIn.eventClaims = {{"spring", {0, 2}}};
    h.events = {{"spring", EventProgress{"spring", 30, kA, {kA, kB}, true}}};
    // Taken from the list rather than written as a number, so it is sure to match a pet in this
    // household.
    h.residentPetID = h.zida[0].id;
    h.lastActiveAt = kAt.adding(13);
    // The seed is larger than a signed 64-bit number can hold, hence the ULL suffix. The
    // generator's state is 64 bits wide too, so reading it back through a double would round it.
    h.rngStates = {{"fight#40", PCG32::seeded(18165309246051714780ULL, 54)}};
    h.recentLines = {"hello there"};
    // The key joins two id texts with ">", so the order of the two matters and the reverse would
    // be a separate entry.
    h.grievances = std::map<std::string, double>{{kA.text() + ">" + kB.text(), 2.5}};
    h.lastOpp = OppRecord{OppKind::croc, 35, 2, "scared off",
                          std::map<std::string, std::vector<int>>{{kA.text(), {34, 35}}}};
    h.petitions = std::map<std::string, Petition>{{kA.text(), Petition{kA, 1, 2, 35, kAt, {20}, 41, true}}};
    h.crews = std::vector<Crew>{Crew{id(320), "The Crew", {kA, kB}, 20}};
    h.occasion = "party";
    h.shows = ShowLog{{ShowRecord{"quiz", 20, kAt, {kA}}}, 22};
    h.rumors = std::vector<Rumor>{Rumor{id(330), RumorTopic::crush, kA, kB, 30, 2, {kC}, 31, kD}};
    h.truces = std::vector<Truce>{Truce{id(340), kA, kB, 30, 37, kC}};
    h.diaries = std::vector<DiaryEntry>{DiaryEntry{kA, 38, Mood::love, {DiaryLine{"{a} napped", {{"a", "x"}}}}, 1, 2, "a hug"}};
    // This item and the case below share id(10), so the case's subject can be found among the
    // belongings.
    h.belongings = std::vector<Belonging>{fullBelonging()};
    h.cases = std::vector<PetCase>{fullCase()};
    h.zidaAskUser = true;
    h.spaceTaken = std::map<std::string, core::Date>{{kA.text(), kAt}};
    h.phones = fullPhones();
    h.petPhones = false;
    h.records = std::map<std::string, CitizenRecord>{{kA.text(), fullCitizen()}};
    h.comfortPetID = kB;
    // A single millisecond past the base time shows whether stored dates keep that precision.
    h.comfortVisited = std::map<std::string, core::Date>{{kB.text(), kAt.adding(0.001)}};
    h.comfortDrama = ComfortDrama::heavy;
    h.trips = std::vector<AwayTrip>{AwayTrip{kC, "visit-1", "friend-7", "Ada", kAt, kAt.adding(3600), kAt, 1, 2, 3,
                                             "harbour"}};
    h.tripFeelings = std::vector<TripFeeling>{TripFeeling{kC, "friend-7", 2, 30, {31}}};
    h.guests = std::vector<GuestStay>{fullGuest()};
    h.guestTally = std::vector<GuestTally>{GuestTally{"friend-1|Biscuit", 30}};
    h.farewell = fullFarewell();
    h.farewellLog = fullFarewellLog();
    return h;
}

} // namespace kobble::brain::testing
