// The police that come to a hearing: the vehicle, the officers drawn from the police catalog, the
// scene parameters that carry them, and the officers of the crews out now.
#include "brain/justice/Justice.hpp"

#include "brain/justice/CaseSteps.hpp"

#include "brain/mind/Brain.hpp"
#include "brain/mind/PetName.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <set>

namespace kobble::brain::justice {

namespace {

using content::OfficerRank;
using content::OfficerTemper;
using content::PoliceCrew;
using content::PoliceOfficer;
using content::PoliceVehicle;

// Compared with a strict greater-than, so a chaos level of exactly 3 does not bring the chopper.
constexpr double chopperChaosAbove = 3;
constexpr double menaceScore = 0.7;
constexpr double knownMenace = 0.35;
constexpr double knownGood = -0.3;
constexpr double knownAlarms = 2;
constexpr std::string_view namesRunOut = "Pip";

OfficerTemper opposite(OfficerTemper temper) {
    return temper == OfficerTemper::strict ? OfficerTemper::soft : OfficerTemper::strict;
}

// What is left to draw officers from, and the household's own kinds to keep clear of.
struct CrewDraw {
    // Held by reference, so the catalog must outlive the draw.
    const content::PoliceCatalog& catalog;
    // Shrinks as drawKind hands kinds out, which keeps the officers of one crew different while
    // kinds last.
    std::vector<Kind> kinds;
    std::vector<std::string> names;
    std::set<Kind> houseKinds;

    // Skips catalog kinds whose id matches no Kind. Names are compared in lower case, so a catalog
    // name differing from a pet's only in case is left out as well.
    CrewDraw(const Brain& brain, const content::PoliceCatalog& police) : catalog(police) {
        for (const std::string& id : catalog.kinds)
            if (const auto kind = core::enumFromId<Kind>(id)) kinds.push_back(*kind);
        std::set<std::string> taken;
        for (const Pet& member : brain.household.zida) {
            taken.insert(lowerCased(member.name));
            houseKinds.insert(member.kind);
        }
        for (const std::string& name : catalog.names)
            if (!taken.contains(lowerCased(name))) names.push_back(name);
    }

    // Prefers kinds no household member has. If none is left, the remaining kinds are used even
    // though they match a pet; the result is empty once all have been drawn.
    std::vector<Kind> candidates() const {
        std::vector<Kind> fresh;
        for (const Kind kind : kinds)
            if (!houseKinds.contains(kind)) fresh.push_back(kind);
        return fresh.empty() ? kinds : fresh;
    }

    // Earlier kinds of the catalog are likelier; from the eleventh on all weigh a quarter.
    double weight(Kind kind) const {
        // The position is taken from the full catalog, not from the shrinking kinds, so a weight
        // does not change as officers are drawn. Position 0 weighs 1, position 5 weighs 0.6, and
        // position 10 would weigh 0.2 but is raised to 0.25.
        const auto first = std::ranges::find(catalog.kinds, core::enumId(kind));
        const auto position = static_cast<double>(first - catalog.kinds.begin());
        return std::max(0.25, 1 - 0.08 * position);
    }

    // For the judge, takes the first judge kind of the catalog that is still open, without using
    // the generator. Other seats, and a judge with no such kind left, get a weighted draw.
    Kind drawKind(core::PCG32& generator, bool judgeSlot) {
        const std::vector<Kind> open = candidates();
        std::optional<Kind> chosen;
        if (judgeSlot) {
            for (const std::string& id : catalog.judgeKinds) {
                const auto kind = core::enumFromId<Kind>(id);
                if (kind && std::ranges::find(open, *kind) != open.end()) {
                    chosen = kind;
                    break;
                }
            }
        }
        if (!chosen) {
            std::vector<std::pair<Kind, double>> weights;
            for (const Kind kind : open) weights.emplace_back(kind, weight(kind));
            chosen = generator.weighted(weights);
        }
        // The fox covers the case of no kinds left, so a crew larger than the list still gets
        // filled, with repeats.
        const Kind kind = chosen.value_or(Kind::fox);
        std::erase(kinds, kind);
        return kind;
    }

    std::string drawName(core::PCG32& generator) {
        const auto name = generator.pick(names);
        if (!name) return std::string(namesRunOut);
        // Taking the name out keeps two officers from sharing it; after the last one, further
        // officers all get the fallback name.
        std::erase(names, *name);
        return *name;
    }
};

struct RankAndTemper {
    OfficerRank rank;
    OfficerTemper temper;
};

// Decides by seat: the first officer has the lead temper, the second the opposite, so both tempers
// are present from two officers on. The third is tossed evenly, except in a fuss without a truck,
// where that seat is the sergeant's. Later seats are strict sergeants.
RankAndTemper rankAndTemper(core::PCG32& generator, std::size_t index, bool judgeSlot, PoliceVehicle vehicle,
                            bool fuss, OfficerTemper lead, double judgeStrict) {
    // Tested before the index, so the judge's seat keeps its rank wherever it falls in the crew.
    if (judgeSlot)
        return {OfficerRank::judge, generator.unit() < judgeStrict ? OfficerTemper::strict : OfficerTemper::soft};
    if (index == 0) return {OfficerRank::officer, lead};
    if (index == 1)
        return {vehicle == PoliceVehicle::chopper ? OfficerRank::pilot : OfficerRank::officer, opposite(lead)};
    if (index == 2 && !(fuss && vehicle != PoliceVehicle::truck))
        return {OfficerRank::officer, generator.unit() < 0.5 ? OfficerTemper::strict : OfficerTemper::soft};
    return {OfficerRank::sergeant, OfficerTemper::strict};
}

// The crews of the running scenes, read back from their parameter.
std::vector<PoliceCrew> runningCrews(const Brain& brain) {
    std::vector<PoliceCrew> crews;
    for (const auto& [id, scene] : brain.activeSurprises) {
        const auto text = scene.params.find("policeCrew");
        if (text == scene.params.end()) continue;
        // A parameter that does not decode is skipped, and the other scenes still count.
        if (auto crew = PoliceCrew::decoded(text->second)) crews.push_back(std::move(*crew));
    }
    return crews;
}

} // namespace

std::vector<std::pair<OfficerTemper, double>> temperPrior(const Brain& brain, const core::Uuid& accused) {
    const double strict = strictChance(brain, accused);
    return {{OfficerTemper::strict, strict}, {OfficerTemper::soft, 1 - strict}};
}

// Picks the lead temper after the verdict is known, weighing each temper by its prior times the
// odds that it would give this verdict. With p = 0.5, a = 0.6 and b = 0.2 the weights are 0.3 and
// 0.1, so strict comes up three times in four.
OfficerTemper rollLeadTemper(Brain& brain, CaseVerdict verdict, double evidence, const core::Uuid& reporter,
                             const core::Uuid& accused) {
    // Read from the time-outs running now. Adding this case's stool sentence before the call would
    // make the odds assume that no time-out was available.
    const bool timeOutAvailable = stoolsInUse(brain).empty();
    const double p = strictChance(brain, accused);
    const double a = verdictOdds(brain, evidence, reporter, accused, OfficerTemper::strict, timeOutAvailable)[verdict];
    const double b = verdictOdds(brain, evidence, reporter, accused, OfficerTemper::soft, timeOutAvailable)[verdict];
    const std::vector<std::pair<OfficerTemper, double>> weights{{OfficerTemper::strict, p * a},
                                                                {OfficerTemper::soft, (1 - p) * b}};
    return brain.roll("cases.crew", [&](core::PCG32& generator) { return generator.weighted(weights); })
        .value_or(OfficerTemper::strict);
}

// The first matching rule wins, so the order is the priority: a fuss gets a car whatever else
// holds, and court or a chase outranks the verdict. After those, a stool verdict brings the
// chopper for a known menace or high chaos, else the truck.
PoliceVehicle policeVehicle(const Brain& brain, CaseVerdict verdict, const core::Uuid& accused,
                            std::optional<TroubleKind> trouble, bool fuss, bool court) {
    if (fuss) return PoliceVehicle::car;
    if (court) return PoliceVehicle::chopper;
    if (trouble == TroubleKind::chase || trouble == TroubleKind::wreck) return PoliceVehicle::chopper;
    // This rule asks for the timeOut verdict itself, while the two below accept any verdict that
    // sends to the stool.
    if (verdict == CaseVerdict::timeOut && standingScore(brain, accused) >= menaceScore) return PoliceVehicle::chopper;
    if (sendsToStool(verdict) && brain.chaosLevel() > chopperChaosAbove) return PoliceVehicle::chopper;
    return sendsToStool(verdict) ? PoliceVehicle::truck : PoliceVehicle::car;
}

// Settles the vehicle first, because it sets the crew size, then the lead temper, then fills the
// seats in one roll. A forced vehicle replaces the rules of policeVehicle, but the crew size still
// follows it.
PoliceCrew rollCrew(Brain& brain, CaseVerdict verdict, const core::Uuid& reporter, const core::Uuid& accused,
                    double evidence, std::optional<TroubleKind> trouble, bool fuss, bool court,
                    std::optional<PoliceVehicle> forcing) {
    const PoliceVehicle vehicle = forcing.value_or(policeVehicle(brain, verdict, accused, trouble, fuss, court));
    const OfficerTemper lead = rollLeadTemper(brain, verdict, evidence, reporter, accused);
    CrewDraw draw(brain, brain.content->cases.police);
    const double judgeStrict = strictChance(brain, accused);
    const auto size = static_cast<std::size_t>(content::crewSize(vehicle));
    // One extra seat at the end for the sergeant of a fuss or the judge of a court; it is split
    // off after the draw.
    const std::size_t count = size + (fuss || court ? 1 : 0);

    std::vector<PoliceOfficer> drawn;
    brain.roll("cases.crew", [&](core::PCG32& generator) {
        for (std::size_t index = 0; index < count; ++index) {
            const bool judgeSlot = court && index == size;
            PoliceOfficer officer;
            // Kind, name, temper and id take numbers from the same generator in this order, so
            // swapping these steps would change the crew a given generator state produces.
            officer.kind = draw.drawKind(generator, judgeSlot);
            officer.name = draw.drawName(generator);
            const auto [rank, temper] = rankAndTemper(generator, index, judgeSlot, vehicle, fuss, lead, judgeStrict);
            officer.rank = rank;
            officer.temper = temper;
            officer.id = officerID(generator);
            drawn.push_back(std::move(officer));
        }
    });

    // Slowness depends on the reporter's false alarms, not on the accused.
    PoliceCrew crew{.vehicle = vehicle, .officers = std::move(drawn), .slow = cryWolf(brain, reporter)};
    // The extra officer sits last. It is copied into its own field before pop_back removes it, so
    // officers keeps just the regular crew.
    if (fuss || court) {
        if (fuss) crew.sergeant = crew.officers.back();
        if (court) crew.judge = crew.officers.back();
        crew.officers.pop_back();
    }
    return crew;
}

// Builds an id in version 4 form from the generator instead of system randomness, so the same
// generator state gives the same officer id.
core::Uuid officerID(core::PCG32& generator) {
    // Four separate statements fix the order of the draws, which a single expression would leave
    // open. The 64-bit type lets a and c be shifted by 32 without losing bits.
    const std::uint64_t a = generator.next32();
    const std::uint64_t b = generator.next32();
    const std::uint64_t c = generator.next32();
    const std::uint64_t d = generator.next32();
    // Room for 32 hex digits and the terminating zero.
    char digits[33];
    std::snprintf(digits, sizeof digits, "%016" PRIx64 "%016" PRIx64, (a << 32) | b, (c << 32) | d);
    const std::string x(digits, 32);
    // Digits 12 and 16, counted from 0, are skipped and replaced by the fixed 4 and 8 that mark
    // version and variant; the other 30 come from the draw.
    const std::string text = x.substr(0, 8) + "-" + x.substr(8, 4) + "-4" + x.substr(13, 3) + "-8" + x.substr(17, 3) +
                             "-" + x.substr(20, 12);
    return core::Uuid::parse(text).value_or(core::Uuid::random());
}

// Packs the crew into scene parameters. The encoded crew is what runningCrews later reads back, so
// the key "policeCrew" must stay the same in both places.
std::map<std::string, std::string> crewParams(const Brain& brain, const PoliceCrew& crew, const core::Uuid& reporter,
                                              const core::Uuid& accused, bool fuss) {
    std::map<std::string, std::string> params{{"policeCrew", crew.encoded()},
                                              {"vehicle", std::string(core::enumId(crew.vehicle))}};
    for (const auto& [role, id] : crew.roles()) params[role] = steps::petRef(id);
    // A flag that is off is left out rather than written as "no", so readers have to test for the
    // key's presence.
    const auto flag = [&](const char* key, bool on) {
        if (on) params[key] = "yes";
    };
    flag("truck", crew.vehicle == PoliceVehicle::truck);
    flag("air", crew.vehicle == PoliceVehicle::chopper);
    flag("slow", crew.slow);
    flag("complainer", fuss);
    flag("sergeant", fuss && crew.sergeant.has_value());
    const double score = standingScore(brain, accused);
    // A score of 0.4 sets knowMenace and one of -0.3 sets knowGood; between the two bounds neither
    // is set.
    flag("knowMenace", score >= knownMenace);
    flag("knowGood", score <= knownGood);
    flag("knowAlarm", record(brain, reporter).falseAlarms >= knownAlarms);
    return params;
}

// Adds the ruling and audience to the parameters and roles the caller already has, overwriting
// equal keys.
void addCourtParams(const CourtPlan& plan, const std::vector<core::Uuid>& audience,
                    std::map<std::string, std::string>& params, std::map<std::string, core::Uuid>& roles) {
    const std::string ruling(core::enumId(plan.ruling));
    params["court"] = "yes";
    params["ruling"] = ruling;
    // The ruling is also written as a key of its own, so a scene can test for it like a flag.
    params[ruling] = "yes";
    // A second chance from courtMinutes has no minutes, so "n" and "minutes" are then not written.
    if (plan.minutes) params["n"] = params["minutes"] = std::to_string(*plan.minutes);
    std::string joined;
    // Two onlookers become roles w1 and w2, and their bare ids are joined by a comma for
    // "audience". With nobody there, "audience" is an empty text.
    for (std::size_t i = 0; i < audience.size(); ++i) {
        if (i > 0) joined += ',';
        joined += audience[i].text();
        const std::string role = "w" + std::to_string(i + 1);
        roles[role] = audience[i];
        params[role] = steps::petRef(audience[i]);
    }
    params["audience"] = joined;
}

// Searches the crews of running scenes first, then the filed cases, so an officer can still be
// found after the scene has ended if the case kept its crew.
std::optional<PoliceOfficer> crewOfficer(const Brain& brain, const core::Uuid& id) {
    for (const PoliceCrew& crew : runningCrews(brain))
        if (auto officer = crew.officer(id)) return officer;
    const auto& all = cases(brain);
    // Goes from the back of the list, so the case added last wins if several hold the same id.
    for (auto filed = all.rbegin(); filed != all.rend(); ++filed)
        if (filed->crew)
            if (auto officer = filed->crew->officer(id)) return officer;
    return std::nullopt;
}

// Covers running scenes alone, so unlike crewOfficer it does not list officers known just from
// filed cases.
std::map<core::Uuid, std::string> crewNames(const Brain& brain) {
    std::map<core::Uuid, std::string> names;
    for (const PoliceCrew& crew : runningCrews(brain))
        for (const PoliceOfficer& member : crew.everyone()) names[member.id] = member.title();
    return names;
}

} // namespace kobble::brain::justice
