// A hearing decided whole before it is shown: verdict, crew, minutes or a court, and the scene that
// plays it with the parameters every case scene carries.
#include "brain/justice/CaseSteps.hpp"
#include "brain/justice/Justice.hpp"

#include "brain/mind/Brain.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "core/text/NumberText.hpp"

namespace kobble::brain::justice {

namespace {

// A pet without a name in the household gives empty text, so the name parameters are present in
// every scene.
std::string nameOr(const PetNames& names, const core::Uuid& pet) {
    const auto found = names.find(pet);
    return found != names.end() ? found->second : std::string{};
}

} // namespace

// Several keys carry the same value: "about" and "topic" are the subject's topic, "b" and "other"
// both the accused, and "item" falls back to the topic. Missing hours read as "0".
std::map<std::string, std::string> caseParams(const Brain& brain, const PetCase& petCase,
                                              const std::optional<content::PoliceCrew>& crew) {
    const PetNames names = brain.household.names();
    const CaseSubject& subject = petCase.subject;
    std::map<std::string, std::string> params{
        {"case", petCase.id.text()},
        {"kind", std::string(core::enumId(petCase.kind))},
        {"about", subject.topic},
        {"topic", subject.topic},
        {"item", subject.item.value_or(subject.topic)},
        {"evidence", core::numberText(petCase.evidence)},
        {"a", steps::petRef(petCase.reporter)},
        {"b", steps::petRef(petCase.accused)},
        {"other", steps::petRef(petCase.accused)},
        {"reporterName", nameOr(names, petCase.reporter)},
        {"accusedName", nameOr(names, petCase.accused)},
        {"hours", std::to_string(subject.hours.value_or(0))},
    };
    // Added after the case's own parameters, so on a shared key the crew's value wins.
    if (crew)
        for (auto& [key, value] :
             crewParams(brain, *crew, petCase.reporter, petCase.accused, petCase.kind == CaseKind::fuss))
            params[key] = std::move(value);
    // Unlike the two names above, "otherName" is left out altogether when there is no third pet or
    // its name is not known.
    if (subject.other)
        if (const auto other = names.find(*subject.other); other != names.end()) params["otherName"] = other->second;
    return params;
}

// The steps depend on each other: the verdict decides whether a court may sit, both shape the
// crew, and the crew's judge or lead sets the temper for the sentence. Reordering them would also
// change the order of the random draws.
HearingPlan planHearing(Brain& brain, const PetCase& petCase, std::optional<TroubleKind> trouble) {
    const bool fuss = petCase.kind == CaseKind::fuss;
    const CaseVerdict verdict = fuss ? CaseVerdict::dismissed
                                     : rollVerdict(brain, petCase.evidence, petCase.reporter, petCase.accused, std::nullopt);
    // Only a time-out verdict can become a court; the plan keeps that verdict and carries the
    // court beside it.
    const bool court = !fuss && verdict == CaseVerdict::timeOut && canHoldCourt(brain, petCase.accused);
    HearingPlan plan{.verdict = verdict,
                     .crew = rollCrew(brain, verdict, petCase.reporter, petCase.accused, petCase.evidence, trouble,
                                      fuss, court, std::nullopt)};
    if (court) {
        // A court whose crew came without a judge is ruled strictly.
        const content::OfficerTemper judge = plan.crew.judge ? plan.crew.judge->temper : content::OfficerTemper::strict;
        plan.court = rollCourt(brain, petCase.evidence, petCase.accused, judge);
        plan.audience = courtAudience(brain, petCase.reporter, petCase.accused);
        // A court's plan leaves here without stool minutes, since its sentence comes from the
        // ruling.
        return plan;
    }
    if (sendsToStool(verdict)) {
        // Of the verdicts that lead to the stool, only a time-out seats the accused; otherwise the
        // reporter sits.
        const core::Uuid sitter = verdict == CaseVerdict::timeOut ? petCase.accused : petCase.reporter;
        const auto lead = plan.crew.lead();
        plan.minutes = timeOutMinutes(brain, petCase.evidence, lead ? std::optional{lead->temper} : std::nullopt, sitter);
    }
    return plan;
}

std::optional<SurpriseInstance> hearing(Brain& brain, const PetCase& petCase, const HearingPlan& plan,
                                        std::string_view via) {
    // A fuss ignores `via` and the verdict. For other cases a court takes the place of the
    // verdict's word: `via` "call" with a court gives "case.call.court".
    const std::string type = petCase.kind == CaseKind::fuss
                                 ? "case.call.fuss"
                                 : "case." + std::string(via) + "." +
                                       std::string(plan.court ? "court" : sceneWord(plan.verdict));
    const auto* definition = brain.content->surprises.surprise(type);
    if (definition == nullptr) return std::nullopt;
    auto params = caseParams(brain, petCase, plan.crew);
    params["verdict"] = std::string(core::enumId(plan.verdict));
    // Both keys carry the same minutes, and neither is set here for a plan without stool time.
    if (plan.minutes) params["n"] = params["minutes"] = std::to_string(*plan.minutes);
    std::map<std::string, core::Uuid> roles{{"a", petCase.reporter}, {"b", petCase.accused}};
    // `merge` keeps keys already present, so a crew role named "a" or "b" cannot displace the
    // reporter or the accused.
    roles.merge(plan.crew.roles());
    if (plan.court) addCourtParams(*plan.court, plan.audience, params, roles);
    return SurpriseInstance{.id = brain.newID(),
                            .type = type,
                            .tag = definition->tag,
                            .roles = std::move(roles),
                            .startedAt = brain.now(),
                            .duration = definition->duration,
                            .params = std::move(params)};
}

} // namespace kobble::brain::justice
