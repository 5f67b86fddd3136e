#pragma once

#include "brain/life/ActiveFight.hpp"
#include "brain/life/AwayTrip.hpp"
#include "brain/life/Belonging.hpp"
#include "brain/household/ChaosLevel.hpp"
#include "brain/household/CheckInState.hpp"
#include "brain/life/CitizenRecord.hpp"
#include "brain/life/Cliffhanger.hpp"
#include "brain/household/ComfortDrama.hpp"
#include "brain/life/Crew.hpp"
#include "brain/pets/DayActivity.hpp"
#include "brain/pets/DiaryEntry.hpp"
#include "brain/life/EndedFight.hpp"
#include "brain/household/EpisodeSummary.hpp"
#include "brain/household/EventProgress.hpp"
#include "brain/life/FarewellLog.hpp"
#include "brain/life/GreatFarewell.hpp"
#include "brain/life/GuestStay.hpp"
#include "brain/life/GuestTally.hpp"
#include "brain/household/InteractionRecord.hpp"
#include "brain/household/Memory.hpp"
#include "brain/life/OppRecord.hpp"
#include "brain/random/PCG32.hpp"
#include "brain/pets/Pet.hpp"
#include "brain/life/PetCase.hpp"
#include "brain/life/Petition.hpp"
#include "brain/life/PhoneState.hpp"
#include "brain/household/Relationship.hpp"
#include "brain/life/Rumor.hpp"
#include "brain/life/ShowLog.hpp"
#include "brain/life/StrayVisit.hpp"
#include "brain/life/TripFeeling.hpp"
#include "brain/life/Truce.hpp"
#include "core/DecodeError.hpp"
#include "core/Record.hpp"

#include <expected>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::brain {

// The whole persisted state of one simulated household. The brain and its feature areas change
// it; everything else reads copies. Most records added over time are optional so older saves
// still load.
struct Household {
    static constexpr int petLimit = 10;       // counted pets at most
    static constexpr int awayLimit = 5;       // pets away from home at one time
    static constexpr int perFriendLimit = 2;  // pets staying at one friend's at one time
    static constexpr int guestLimit = 2;      // guest stays, for the trips logic

    core::Uuid id;
    core::Date created;
    int day = 1;
    int lastDayTick = 1;
    std::vector<Pet> zida; // pet ids are unique
    std::vector<Relationship> relationships;
    std::vector<Memory> memories;
    ChaosLevel chaos = ChaosLevel::normal;
    std::optional<core::Date> brb;
    std::vector<EpisodeSummary> episodes;
    std::set<std::string> collection;
    std::vector<InteractionRecord> log;
    std::vector<DayActivity> activity;
    std::optional<ActiveFight> fight;
    std::optional<EndedFight> lastFight;
    std::optional<core::Date> lastSurpriseAt;
    std::optional<int> lastRareSpawnDay;
    std::optional<core::Date> lastGigglesAt;
    std::optional<core::Date> lastInterviewAt;
    std::optional<std::vector<std::string>> recentInterviewTopics;
    std::optional<int> lastMoveOutDay;
    std::optional<int> groupHangDay;
    std::optional<int> treatsForAllDay;
    std::optional<Cliffhanger> cliffhanger;
    std::optional<std::string> nextTimeHint;
    std::optional<StrayVisit> stray;
    std::map<std::string, int> strayReturns; // stray id to the first day it may visit again
    CheckInState checkIn;
    std::map<std::string, EventProgress> events;
    std::optional<core::Uuid> residentPetID;
    std::optional<core::Date> lastActiveAt;
    std::map<std::string, PCG32> rngStates; // "<stream>#<day>" to the generator after its last draw
    std::vector<std::string> recentLines;
    std::optional<std::map<std::string, double>> grievances; // "<pet id>><pet id>" to a total
    std::optional<OppRecord> lastOpp;
    std::optional<std::map<std::string, Petition>> petitions;
    std::optional<std::vector<Crew>> crews;
    std::optional<std::string> occasion;
    std::optional<ShowLog> shows;
    std::optional<std::vector<Rumor>> rumors;
    std::optional<std::vector<Truce>> truces;
    std::optional<std::vector<DiaryEntry>> diaries;
    std::optional<std::vector<Belonging>> belongings;
    std::optional<std::vector<PetCase>> cases;
    std::optional<bool> zidaAskUser;
    std::optional<std::map<std::string, core::Date>> spaceTaken;
    std::optional<PhoneState> phones;
    std::optional<bool> petPhones;
    std::optional<std::map<std::string, CitizenRecord>> records;
    std::optional<core::Uuid> comfortPetID;
    std::optional<std::map<std::string, core::Date>> comfortVisited;
    std::optional<ComfortDrama> comfortDrama;
    std::optional<std::vector<AwayTrip>> trips;
    std::optional<std::vector<TripFeeling>> tripFeelings;
    std::optional<std::vector<GuestStay>> guests;
    std::optional<std::vector<GuestTally>> guestTally;
    std::optional<GreatFarewell> farewell;
    std::optional<FarewellLog> farewellLog;

    // A new, empty household: day 1, normal chaos, nothing else.
    static Household make(core::Uuid id, core::Date created);

    const Pet* pet(const core::Uuid& petID) const;
    std::optional<std::size_t> index(const core::Uuid& petID) const;
    // The directed bond from `from` to `to`; the first when there are several.
    const Relationship* relationship(const core::Uuid& from, const core::Uuid& to) const;
    double affinity(const core::Uuid& from, const core::Uuid& to) const;
    std::vector<Pet> outZida() const;
    // Everyone but pets in the box and pets visiting a friend; pets on vacation are present.
    std::vector<Pet> presentZida() const;
    // Every pet but those on vacation counts toward the household's size.
    std::vector<Pet> countedZida() const;
    const Pet* petInBox() const;
    PetNames names() const;
    bool hasRoom() const;
    const DayActivity* activityFor(int day) const;

    bool operator==(const Household&) const = default;

    static constexpr auto fields() {
        using core::field;
        using H = Household;
        return core::fields(
            field("id", &H::id), field("created", &H::created), field("day", &H::day),
            field("lastDayTick", &H::lastDayTick), field("zida", &H::zida), field("relationships", &H::relationships),
            field("memories", &H::memories), field("chaos", &H::chaos), field("brb", &H::brb),
            field("episodes", &H::episodes), field("collection", &H::collection), field("log", &H::log),
            field("activity", &H::activity), field("fight", &H::fight), field("lastFight", &H::lastFight),
            field("lastSurpriseAt", &H::lastSurpriseAt), field("lastRareSpawnDay", &H::lastRareSpawnDay),
            field("lastGigglesAt", &H::lastGigglesAt), field("lastInterviewAt", &H::lastInterviewAt),
            field("recentInterviewTopics", &H::recentInterviewTopics), field("lastMoveOutDay", &H::lastMoveOutDay),
            field("groupHangDay", &H::groupHangDay), field("treatsForAllDay", &H::treatsForAllDay),
            field("cliffhanger", &H::cliffhanger), field("nextTimeHint", &H::nextTimeHint),
            field("stray", &H::stray), field("strayReturns", &H::strayReturns), field("checkIn", &H::checkIn),
            field("events", &H::events), field("residentPetID", &H::residentPetID),
            field("lastActiveAt", &H::lastActiveAt), field("rngStates", &H::rngStates),
            field("recentLines", &H::recentLines), field("grievances", &H::grievances),
            field("lastOpp", &H::lastOpp), field("petitions", &H::petitions), field("crews", &H::crews),
            field("occasion", &H::occasion), field("shows", &H::shows), field("rumors", &H::rumors),
            field("truces", &H::truces), field("diaries", &H::diaries), field("belongings", &H::belongings),
            field("cases", &H::cases), field("zidaAskUser", &H::zidaAskUser), field("spaceTaken", &H::spaceTaken),
            field("phones", &H::phones), field("petPhones", &H::petPhones), field("records", &H::records),
            field("comfortPetID", &H::comfortPetID), field("comfortVisited", &H::comfortVisited),
            field("comfortDrama", &H::comfortDrama), field("trips", &H::trips),
            field("tripFeelings", &H::tripFeelings), field("guests", &H::guests),
            field("guestTally", &H::guestTally), field("farewell", &H::farewell),
            field("farewellLog", &H::farewellLog));
    }
};

// The stored JSON form: compact, keys sorted. Fails, naming the path, for a number that JSON
// cannot hold, so the caller keeps its last good save.
std::expected<std::string, core::EncodeError> encodeHousehold(const Household& household);
std::expected<Household, core::DecodeError> decodeHousehold(std::string_view json);

} // namespace kobble::brain
