#pragma once

#include "brain/household/BelongingList.hpp"
#include "brain/household/ChaosLevel.hpp"
#include "brain/household/CheckInState.hpp"
#include "brain/household/ComfortDrama.hpp"
#include "brain/household/EpisodeSummary.hpp"
#include "brain/household/EventProgress.hpp"
#include "brain/household/InteractionRecord.hpp"
#include "brain/household/Memory.hpp"
#include "brain/household/Relationship.hpp"
#include "brain/life/fights/ActiveFight.hpp"
#include "brain/life/visits/AwayTrip.hpp"
#include "brain/life/justice/CitizenRecord.hpp"
#include "brain/life/fame/Cliffhanger.hpp"
#include "brain/life/group/Crew.hpp"
#include "brain/life/fights/EndedFight.hpp"
#include "brain/life/fame/FarewellLog.hpp"
#include "brain/life/fame/GreatFarewell.hpp"
#include "brain/life/visits/GuestStay.hpp"
#include "brain/life/visits/GuestTally.hpp"
#include "brain/life/visits/OppRecord.hpp"
#include "brain/life/justice/PetCase.hpp"
#include "brain/life/justice/Petition.hpp"
#include "brain/life/group/PhoneState.hpp"
#include "brain/life/group/Rumor.hpp"
#include "brain/life/fame/ShowLog.hpp"
#include "brain/life/visits/StrayVisit.hpp"
#include "brain/life/visits/TripFeeling.hpp"
#include "brain/life/fights/Truce.hpp"
#include "brain/pets/DayActivity.hpp"
#include "brain/pets/DiaryEntry.hpp"
#include "brain/pets/Pet.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/DecodeError.hpp"
#include "core/Outlined.hpp"
#include "core/PCG32.hpp"
#include "core/codec/Record.hpp"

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
    std::map<std::string, core::PCG32> rngStates; // "<stream>#<day>" to the generator after its last draw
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
    std::optional<BelongingList> belongings;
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

    KOBBLE_OUTLINED(Household);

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

    bool operator==(const Household&) const;

    template <class Self = Household>
    static constexpr auto fields() {
        using core::field;
        return core::fields(
            field("id", &Self::id), field("created", &Self::created), field("day", &Self::day),
            field("lastDayTick", &Self::lastDayTick), field("zida", &Self::zida), field("relationships", &Self::relationships),
            field("memories", &Self::memories), field("chaos", &Self::chaos), field("brb", &Self::brb),
            field("episodes", &Self::episodes), field("collection", &Self::collection), field("log", &Self::log),
            field("activity", &Self::activity), field("fight", &Self::fight), field("lastFight", &Self::lastFight),
            field("lastSurpriseAt", &Self::lastSurpriseAt), field("lastRareSpawnDay", &Self::lastRareSpawnDay),
            field("lastGigglesAt", &Self::lastGigglesAt), field("lastInterviewAt", &Self::lastInterviewAt),
            field("recentInterviewTopics", &Self::recentInterviewTopics), field("lastMoveOutDay", &Self::lastMoveOutDay),
            field("groupHangDay", &Self::groupHangDay), field("treatsForAllDay", &Self::treatsForAllDay),
            field("cliffhanger", &Self::cliffhanger), field("nextTimeHint", &Self::nextTimeHint),
            field("stray", &Self::stray), field("strayReturns", &Self::strayReturns), field("checkIn", &Self::checkIn),
            field("events", &Self::events), field("residentPetID", &Self::residentPetID),
            field("lastActiveAt", &Self::lastActiveAt), field("rngStates", &Self::rngStates),
            field("recentLines", &Self::recentLines), field("grievances", &Self::grievances),
            field("lastOpp", &Self::lastOpp), field("petitions", &Self::petitions), field("crews", &Self::crews),
            field("occasion", &Self::occasion), field("shows", &Self::shows), field("rumors", &Self::rumors),
            field("truces", &Self::truces), field("diaries", &Self::diaries), field("belongings", &Self::belongings),
            field("cases", &Self::cases), field("zidaAskUser", &Self::zidaAskUser), field("spaceTaken", &Self::spaceTaken),
            field("phones", &Self::phones), field("petPhones", &Self::petPhones), field("records", &Self::records),
            field("comfortPetID", &Self::comfortPetID), field("comfortVisited", &Self::comfortVisited),
            field("comfortDrama", &Self::comfortDrama), field("trips", &Self::trips),
            field("tripFeelings", &Self::tripFeelings), field("guests", &Self::guests),
            field("guestTally", &Self::guestTally), field("farewell", &Self::farewell),
            field("farewellLog", &Self::farewellLog));
    }
};

// The stored JSON form: compact, keys sorted. Fails, naming the path, for a number that JSON
// cannot hold, so the caller keeps its last good save.
[[nodiscard]] std::expected<std::string, core::EncodeError> encodeHousehold(const Household& household);
[[nodiscard]] std::expected<Household, core::DecodeError> decodeHousehold(std::string_view json);

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::Household);
