/*
 * Offers surprises in which one pet calls the police on another, and builds the scene for a chosen
 * one. candidates() sorts the ordered pairs into one list per verdict, plus one for court and one
 * for fusses over trifles, and offers each list under a type starting with kCall. addParams()
 * reads the verdict back out of that type, so the two must agree on how types are spelled. It then
 * rolls crew, court or stool time and writes them into params and roles.
 */
#include "brain/justice/Justice.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "core/codec/EnumIds.hpp"
#include "episodes/engine/SurpriseCasting.hpp"
#include "episodes/engine/SurpriseFamilies.hpp"

#include <map>

namespace kobble::episodes {

using namespace casting;

namespace {

// Subtracted from the complainer score, so a pet at or below it gets a fuss weight of 0.
constexpr double kComplainerFloor = 0.3;
// Used when the content has no "fuss" case type to take the evidence from.
constexpr double kFussEvidence = 0.25;
constexpr std::string_view kCall = "case.call.";

std::string callType(brain::CaseVerdict verdict) { return std::string(kCall) + std::string(brain::sceneWord(verdict)); }

} // namespace

CaseSurprises::CaseSurprises(const brain::Brain& brain, Weight weight)
    : SurpriseFamily(brain, brain::justice::freeOutZida(brain), std::move(weight)) {}

std::vector<Candidate> CaseSurprises::candidates() const {
    if (pets_.size() < 2 || brain_.household.fight) return {};
    // Asked once for the whole pass, since it does not depend on the pair.
    const bool timeOutAvailable = brain::justice::stoolsInUse(brain_).empty();
    std::map<brain::CaseVerdict, Casts> byVerdict;
    Casts court, fuss;
    for (const brain::Pet& r : pets_)
        for (const brain::Pet& x : pets_) {
            if (x.id == r.id) continue;
            if (brain::justice::canFuss(brain_, r.id, x.id)) {
                const double score = brain::justice::complainerScore(r) - kComplainerFloor;
                const brain::Relationship* toward = relation(brain_, r, x);
                // A missing relationship or a liking counts as no dislike. With affinity -30 and a
                // complainer score of 0.7 the weight is (30 / 60 + 1) * 0.4 = 0.6.
                const double dislike = toward && toward->affinity <= 0 ? -toward->affinity : 0;
                fuss.emplace_back(roles(r, x), (dislike / 60 + 1) * std::max(0.0, score));
            }
            const double grudge = brain::justice::grudgeStrength(brain_, r.id, x.id);
            // A fuss needs no grudge, so it is handled above this check; the real cases below need
            // one, along with the right to file and a lead.
            if (grudge < casting::leadingGrudge || !brain::justice::canFile(brain_, r.id, x.id)) continue;
            const auto leads = brain::justice::caseLeads(brain_, r.id, x.id);
            if (leads.empty()) continue;
            const double police = brain::justice::callsPolice(r);
            const brain::VerdictOdds odds =
                brain::justice::verdictOdds(brain_, leads.front().evidence, r.id, x.id, std::nullopt, timeOutAvailable);
            const bool courtHeld = brain::justice::canHoldCourt(brain_, x.id);
            for (const brain::CaseVerdict v : core::allCases<brain::CaseVerdict>()) {
                // A pair's time-out share goes to court when court can be held for the accused,
                // and to the plain time-out list otherwise, never to both. The other verdicts stay
                // in their own lists.
                Casts& list = v == brain::CaseVerdict::timeOut && courtHeld ? court : byVerdict[v];
                list.emplace_back(roles(r, x), odds[v] * grudge * police);
            }
        }
    std::vector<Candidate> out;
    for (const brain::CaseVerdict v : core::allCases<brain::CaseVerdict>())
        if (const auto found = byVerdict.find(v); found != byVerdict.end())
            offerByMean(out, callType(v), std::move(found->second), weight_);
    offerByMean(out, std::string(kCall) + "court", std::move(court), weight_);
    offerByMean(out, std::string(kCall) + "fuss", std::move(fuss), weight_);
    return out;
}

// Replaces params as a whole and adds the officers to roles. When it returns early, for a foreign
// type, a missing role, no leads or an unknown verdict, both are left as they were.
void CaseSurprises::addParams(Params& params, const std::string& type, Roles& roles, brain::Brain& brain,
                              std::optional<content::PoliceVehicle> forcing) {
    const auto reporterRole = roles.find("a");
    const auto accusedRole = roles.find("b");
    if (!type.starts_with(kCall) || reporterRole == roles.end() || accusedRole == roles.end()) return;
    // The ids are copied because roles is written to further down.
    const core::Uuid reporter = reporterRole->second;
    const core::Uuid accused = accusedRole->second;
    const bool fuss = type == std::string(kCall) + "fuss";
    const bool court = type == std::string(kCall) + "court";

    brain::CaseLead lead;
    // A fuss keeps this verdict; the other types set their own below.
    brain::CaseVerdict verdict = brain::CaseVerdict::dismissed;
    if (fuss) {
        const std::string topic = brain::justice::rollFussTopic(brain);
        const content::CaseTypeDefinition* definition = brain.content->cases.type("fuss");
        lead = {.kind = brain::CaseKind::fuss,
                .subject = {.item = topic, .topic = topic},
                .evidence = definition ? definition->evidence : kFussEvidence};
    } else {
        // Takes the front lead, as candidates() did when it worked out the odds.
        const auto leads = brain::justice::caseLeads(brain, reporter, accused);
        if (leads.empty()) return;
        lead = leads.front();
        if (court) {
            verdict = brain::CaseVerdict::timeOut;
        } else {
            const auto cases = core::allCases<brain::CaseVerdict>();
            // The dot in front makes the whole last word match, so a verdict whose word is merely
            // the tail of another is not taken by mistake.
            const auto named = std::ranges::find_if(
                cases, [&](brain::CaseVerdict v) { return type.ends_with("." + std::string(brain::sceneWord(v))); });
            if (named == cases.end()) return;
            verdict = *named;
        }
    }

    // A local case that serves to build the params; nothing here files it with the household.
    const brain::PetCase scene{.id = brain.newID(),
                               .kind = lead.kind,
                               .reporter = reporter,
                               .accused = accused,
                               .subject = lead.subject,
                               .filedDay = brain.household.day,
                               .filedAt = brain.now(),
                               .evidence = lead.evidence};
    const content::PoliceCrew crew =
        brain::justice::rollCrew(brain, verdict, reporter, accused, lead.evidence, std::nullopt, fuss, court, forcing);
    // This assignment drops whatever params held, so every other entry has to be added after it.
    params = brain::justice::caseParams(brain, scene, crew);
    // The scene's id belongs to no filed case, so it must not be passed on as one.
    params.erase("case");
    params["verdict"] = std::string(core::enumId(verdict));
    for (const auto& [role, officer] : crew.roles()) roles[role] = officer;
    if (lead.subject.memory) params["memory"] = lead.subject.memory->text();
    if (lead.subject.belonging) params["belonging"] = lead.subject.belonging->text();
    if (lead.subject.other) params["with"] = lead.subject.other->text();

    if (court) {
        // Without a judge in the crew the court is rolled as if a strict one sat.
        const content::OfficerTemper judge = crew.judge ? crew.judge->temper : content::OfficerTemper::strict;
        const brain::CourtPlan plan = brain::justice::rollCourt(brain, lead.evidence, accused, judge);
        const auto audience = brain::justice::courtAudience(brain, reporter, accused);
        brain::justice::addCourtParams(plan, audience, params, roles);
    } else if (brain::sendsToStool(verdict)) {
        const auto officer = crew.lead();
        const auto temper = officer ? std::optional(officer->temper) : std::nullopt;
        // In a time-out the accused sits; with any other verdict that leads to the stool it is the
        // reporter.
        const core::Uuid sitter = verdict == brain::CaseVerdict::timeOut ? accused : reporter;
        const std::string minutes = std::to_string(brain::justice::timeOutMinutes(brain, lead.evidence, temper, sitter));
        // The same number goes out under two keys, so keep them equal.
        params["n"] = minutes;
        params["minutes"] = minutes;
    }
}

} // namespace kobble::episodes
