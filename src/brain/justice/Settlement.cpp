// Carrying out a verdict: who sits and for how long, a court's ruling, how the two feel, what they
// and the court's audience remember, their records, the case's close and its consequences.
#include "brain/justice/CaseSteps.hpp"
#include "brain/justice/Justice.hpp"
#include "brain/mind/moods/Simmers.hpp"
#include "content/text/Localization.hpp"

#include "brain/belongings/Belongings.hpp"
#include "brain/justice/JusticeEvents.hpp"
#include "brain/mind/Brain.hpp"

namespace kobble::brain::justice {

namespace {

// Turns a verdict into changes to the household and returns the events that report them.
// settleCase finds or opens the case, then lowers the verdict where a sentence or a sitting cannot
// be carried out, and the later steps act on that final verdict. Effects changes feelings,
// memories and records, the stored case is filled in and closed, consequences for a loan or a post
// follow, and a time-out starts after that. One event list is shared by these steps, so their
// order is the order in which the story is told.
constexpr std::string_view defaultJudge = "Maple";
constexpr double dismissedSulkMinutes = 15;

// The two sides' texts for one outcome, with {a} standing for the reporter and {b} for the accused
// in both.
struct Memories {
    std::string_view reporter;
    std::string_view accused;
};

// The empty pair after the switch answers a value outside the enum; a new verdict needs its own
// case here, or both pets would remember an empty text.
Memories verdictMemories(CaseVerdict verdict) {
    switch (verdict) {
    case CaseVerdict::dismissed:
        return {content::LPK("My case against {b} was dismissed. Awkward."),
                content::LPK("{a} reported me. It was dismissed.")};
    case CaseVerdict::warning:
        return {content::LPK("{b} got a warning after my case."),
                content::LPK("{a} reported me. I got a warning.")};
    case CaseVerdict::timeOut:
        return {content::LPK("{b} sat out a time-out after my case."),
                content::LPK("{a} reported me. I sat out a time-out.")};
    case CaseVerdict::settled:
        return {content::LPK("Shook paws with {b}. All sorted."),
                content::LPK("Shook paws with {a}. All sorted.")};
    case CaseVerdict::backfired:
        return {content::LPK("I called the police on {b}. It backfired."),
                content::LPK("{a} reported me. It backfired on {a}.")};
    }
    return {};
}

// Takes the place of verdictMemories when a court ruled, because service and grounded both travel
// as a timeOut verdict and would otherwise be remembered as an ordinary time-out.
Memories courtMemories(CourtRuling ruling) {
    switch (ruling) {
    case CourtRuling::secondChance:
        return {content::LPK("The judge gave {b} a second chance after my case."),
                content::LPK("{a} reported me. The judge gave me a second chance.")};
    case CourtRuling::service:
        return {content::LPK("{b} was sent to tidy the desk after my case."),
                content::LPK("{a} reported me. The judge sent me to tidy the desk.")};
    case CourtRuling::grounded:
        return {content::LPK("{b} was sent home for a while after my case."),
                content::LPK("{a} reported me. The judge sent me home for a while.")};
    }
    return {};
}

// A missing key and a value that steps::wholeNumber turns down both come back as nullopt, so
// callers treat them alike.
std::optional<int> wholeNumber(const std::map<std::string, std::string>& params, const std::string& key) {
    const auto found = params.find(key);
    return found != params.end() ? steps::wholeNumber(found->second) : std::nullopt;
}

// Only the exact text "yes" counts; a missing key, "true" or "Yes" all read as false.
bool flag(const std::map<std::string, std::string>& params, const std::string& key) {
    const auto found = params.find(key);
    return found != params.end() && found->second == "yes";
}

// What the verdict does to the two pets, in the order its events come.
struct Effects {
    Brain& brain;
    // Refers to the caller's copy of the case, which has to outlive this object; the supplied
    // events list is appended to, never cleared.
    const PetCase& settled;
    std::optional<CourtRuling> ruling;
    bool policeTookPart;
    BrainEvents& events;

    // Both pets get the same actors and parameters whoever owns the memory, so a text for the
    // accused must also call the reporter {a}.
    void remember(const core::Uuid& owner, MemoryKind kind, std::string_view text, double salience, bool grudge = false) {
        steps::remember(brain, events, owner, kind, {settled.reporter, settled.accused}, std::string(text),
                        steps::pairParams(settled.reporter, settled.accused), salience, grudge);
    }
    void emotes(Mood reporter, Mood accused) {
        events.push_back(BrainEvent::emote(settled.reporter, reporter));
        events.push_back(BrainEvent::emote(settled.accused, accused));
    }

    // Expects the verdict after any lowering. The accused's grievance toward the reporter grows
    // with the outcome: -1 when dismissed or backfired, -2 for a warning, -3 for a time-out, and
    // none when the two settle.
    void apply(CaseVerdict verdict) {
        const core::Uuid& r = settled.reporter;
        const core::Uuid& a = settled.accused;
        const Memories said = ruling ? courtMemories(*ruling) : verdictMemories(verdict);
        // A fuss changes the memories of a dismissal only; under the other verdicts it is
        // remembered like any other case.
        const bool fuss = settled.kind == CaseKind::fuss;
        switch (verdict) {
        case CaseVerdict::dismissed:
            steps::append(events, brain.grievance(a, r, -1));
            steps::append(events, simmers::fume(brain, r, Simmer::Style::sulk, std::nullopt, dismissedSulkMinutes, false));
            emotes(Mood::sad, Mood::happy);
            remember(r, MemoryKind::caseFile,
                     fuss ? "I called the police about {b} and filmed it. For the record." : said.reporter,
                     fuss ? 0.5 : 0.35);
            remember(a, MemoryKind::caseFile, fuss ? "{a} called the police on me over nothing." : said.accused, 0.3);
            // A dismissal touches the records only when police were involved: the reporter gains
            // one false alarm and the accused 0.4 of good standing. The other verdicts adjust
            // records without this condition.
            if (policeTookPart) {
                adjustRecord(brain, r, 0, 0, 1);
                adjustRecord(brain, a, 0, 0.4, 0);
            }
            return;
        case CaseVerdict::warning:
            steps::append(events, brain.changeAffinity(r, a, 1));
            steps::append(events, brain.grievance(a, r, -2));
            emotes(Mood::happy, Mood::sad);
            remember(r, MemoryKind::caseFile, said.reporter, 0.4);
            remember(a, MemoryKind::caseFile, said.accused, 0.4);
            adjustRecord(brain, a, 1, 0, 0);
            return;
        case CaseVerdict::timeOut:
            steps::append(events, brain.changeAffinity(r, a, 1));
            steps::append(events, brain.grievance(a, r, -3));
            emotes(Mood::happy, Mood::sad);
            remember(r, MemoryKind::caseFile, said.reporter, 0.45);
            // The one memory here stored as a grudge, and the most salient, so a served time-out
            // weighs more on the accused than a warning does.
            remember(a, MemoryKind::caseFile, said.accused, 0.55, true);
            // The menace added grows with the evidence: a case with evidence 0.6 adds 2.1, against
            // a flat 1 for a warning.
            adjustRecord(brain, a, settled.evidence + 1.5, 0, 0);
            return;
        case CaseVerdict::settled:
            steps::append(events, brain.changeAffinity(r, a, 4));
            steps::append(events, brain.changeAffinity(a, r, 4));
            // Making up also wipes old grudges between the two, on top of the 4 points of affinity
            // each way.
            clearGrudges(brain, r, a);
            emotes(Mood::happy, Mood::happy);
            remember(r, MemoryKind::makeUp, said.reporter, 0.5);
            remember(a, MemoryKind::makeUp, said.accused, 0.5);
            adjustRecord(brain, r, 0, 0.6, 0);
            adjustRecord(brain, a, 0, 0.6, 0);
            return;
        case CaseVerdict::backfired:
            steps::append(events, brain.grievance(a, r, -1));
            emotes(Mood::sad, Mood::happy);
            remember(r, MemoryKind::caseFile, said.reporter, 0.5);
            remember(a, MemoryKind::caseFile, said.accused, 0.45);
            // The reporter pays twice here, with 1 of menace and 1 false alarm, while the accused
            // gains 0.5 of good standing.
            adjustRecord(brain, r, 1, 0, 1);
            adjustRecord(brain, a, 0, 0.5, 0);
            return;
        }
    }
};

// Marks one post as removed and keeps it in the feed. With no phones yet, an empty set is created
// and the search finds nothing.
void takeDownPost(Brain& brain, const PetCase& settled) {
    auto& phones = brain.household.phones;
    if (!phones) phones.emplace();
    auto& feed = phones->feed;
    // Searches from the back of the feed and skips posts already removed, so a second upheld case
    // between the same two takes down the next one further forward.
    for (auto post = feed.rbegin(); post != feed.rend(); ++post) {
        if (post->author == settled.accused && post->about == settled.reporter && !post->removed) {
            post->removed = true;
            return;
        }
    }
}

// Changes only the thing the case was about: a post for subtweet and catfish, a loan for lateLoan.
// Other kinds return no events and change nothing.
BrainEvents caseConsequences(Brain& brain, const PetCase& settled, CaseVerdict verdict) {
    // A court's second chance arrives here as a warning and so counts as upheld; dismissed and
    // backfired do not.
    const bool upheld = verdict == CaseVerdict::warning || verdict == CaseVerdict::timeOut || verdict == CaseVerdict::settled;
    if ((settled.kind == CaseKind::subtweet || settled.kind == CaseKind::catfish) && upheld) {
        takeDownPost(brain, settled);
        return {};
    }
    if (settled.kind != CaseKind::lateLoan || !settled.subject.belonging) return {};
    const auto index = belongings::belongingIndex(brain, *settled.subject.belonging);
    if (!index) return {};
    content::Belonging& thing = (*brain.household.belongings)[*index];
    // The loan may have ended or passed to another borrower since the case was filed, and then it
    // is left alone.
    if (!thing.loan || thing.loan->borrower != settled.accused) return {};
    if (upheld) return belongings::endLoan(brain, *index, LoanEnd::ruling);
    content::Loan& loan = *thing.loan;
    // A complaint that failed gives the borrower one more day, 86400 seconds from the old due time
    // rather than from now. Clearing the two marks below lets the extended loan start without its
    // earlier complaint and report.
    loan.dueAt = loan.dueAt.adding(86400);
    loan.complainedAt.reset();
    loan.reportedAt.reset();
    ++loan.extended;
    return {};
}

// Reads "audience" as pet ids separated by commas. Without that parameter nobody but the two
// parties remembers the hearing.
void rememberTheCourt(Brain& brain, BrainEvents& events, const PetCase& settled,
                      const std::map<std::string, std::string>& params) {
    const auto audience = params.find("audience");
    if (audience == params.end()) return;
    std::string_view rest = audience->second;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        // With no comma left, substr takes the whole remainder and rest becomes empty, which ends
        // the loop: "x,y" gives x, then y.
        const std::string_view piece = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        const auto pet = core::Uuid::parse(piece);
        // Skips text that is not an id, pets no longer in the household, and the two parties, who
        // already got their own memories from Effects.
        if (!pet || *pet == settled.reporter || *pet == settled.accused || !brain.household.pet(*pet)) continue;
        steps::remember(brain, events, *pet, MemoryKind::caseFile, {*pet, settled.accused},
                        "I watched {b} go before the judge.", {{"b", steps::petRef(settled.accused)}}, 0.25);
    }
}

} // namespace

// Settles a case once and returns what happened. An empty result means nothing was settled: the
// pets were unsuitable, no case could be opened, or the named one was already closed.
BrainEvents settleCase(Brain& brain, CaseVerdict verdict, const core::Uuid& reporter, const core::Uuid& accused,
                       const std::optional<core::Uuid>& officer, const std::map<std::string, std::string>& params) {
    if (reporter == accused || !brain.household.pet(reporter) || !brain.household.pet(accused)) return {};
    const bool overnight = flag(params, "overnight");
    BrainEvents events;
    std::optional<std::size_t> index;
    if (const auto named = params.find("case"); named != params.end())
        if (const auto id = core::Uuid::parse(named->second)) index = caseIndex(brain, *id);
    // A missing, unreadable or unknown case id leads here too, so a verdict can open its own case
    // from the first lead, subject to canFile.
    if (!index) {
        if (!canFile(brain, reporter, accused)) return {};
        const auto leads = caseLeads(brain, reporter, accused);
        if (leads.empty()) return {};
        PetCase opened = steps::openCase(brain, reporter, accused, leads.front(), overnight);
        events.push_back(BrainEvent{event::CaseFiled{opened}});
        index = caseIndex(brain, opened.id);
        if (!index) return events;
        // A case opened overnight had no hearing to bring a crew, so one is rolled now; it is
        // written to the stored case before the copy below is taken.
        if (overnight)
            (*brain.household.cases)[*index].crew = rollCrew(brain, verdict, reporter, accused, opened.evidence,
                                                             std::nullopt, false, false, std::nullopt);
    }
    // Copied because later steps change the stored case; Effects and the minutes below work from
    // the case as it stood before closing.
    const PetCase filed = (*brain.household.cases)[*index];
    // Stops a second settlement from applying feelings and records again.
    if (!isAlive(filed.status)) return {};
    // Any one of the three is enough. It decides both the records of a dismissal and whether an
    // officer or the user is named as the decider.
    const bool policeTookPart = officer || filed.crew || overnight;

    std::optional<CourtRuling> ruling;
    std::optional<int> courtMinutes;
    std::optional<core::Uuid> sitter;
    const auto namedRuling = params.contains("ruling") ? core::enumFromId<CourtRuling>(params.at("ruling")) : std::nullopt;
    // A court ruling counts only with a timeOut verdict, the court flag set and no overnight
    // settlement; otherwise the ruling parameter is ignored and the ordinary stool path applies.
    if (verdict == CaseVerdict::timeOut && !overnight && flag(params, "court") && namedRuling) {
        ruling = namedRuling;
        courtMinutes = wholeNumber(params, "minutes");
        const auto sentence = sentenceOf(*ruling);
        if (!sentence) {
            verdict = CaseVerdict::warning;
        } else if (!canServe(brain, accused) || !courtMinutes || !sentenceMinutes(*sentence).contains(*courtMinutes)) {
            // A sentence that cannot be served, or whose minutes are missing or outside its range,
            // becomes a second chance. Unlike stool minutes, court minutes are refused rather than
            // clamped.
            ruling = CourtRuling::secondChance;
            courtMinutes.reset();
            verdict = CaseVerdict::warning;
        }
    } else if (verdict == CaseVerdict::timeOut) {
        sitter = accused;
    } else if (verdict == CaseVerdict::backfired) {
        // A reporter with more than 3 consequence beats is spared another: the backfire becomes a
        // dismissal and nobody sits.
        if (consequenceBeats(brain, reporter) > 3)
            verdict = CaseVerdict::dismissed;
        else
            sitter = reporter;
    }

    int minutes = 0;
    bool onStool = false;
    if (!ruling) {
        const auto lead = filed.crew ? filed.crew->lead() : std::nullopt;
        // Only minutes nobody gave are drawn, so the stream moves once per settlement.
        const auto given = wholeNumber(params, "minutes");
        minutes =
            std::clamp(given ? *given
                             : timeOutMinutes(brain, filed.evidence,
                                              lead ? std::optional{lead->temper} : std::nullopt, sitter),
                       timeOutMinMinutes, timeOutCapMinutes);
        // Overnight settlements keep the verdict but start no sitting.
        if (sitter && sendsToStool(verdict) && !overnight) {
            onStool = canStartTimeOut(brain, *sitter);
            // A time-out nobody can serve becomes a warning, before feelings and records are
            // applied. A backfire keeps its verdict and merely goes without the stool.
            if (!onStool && verdict == CaseVerdict::timeOut) verdict = CaseVerdict::warning;
        }
    }

    Effects{brain, filed, ruling, policeTookPart, events}.apply(verdict);

    auto& stored = (*brain.household.cases)[*index];
    // Minutes are stored for stool verdicts alone; a court sentence keeps its length in
    // courtMinutes instead.
    stored.minutes = !ruling && sendsToStool(verdict) ? std::optional{minutes} : std::nullopt;
    if (ruling) {
        stored.court = ruling;
        stored.courtMinutes = courtMinutes;
    }
    steps::append(events, closeCase(brain, *index, statusOf(verdict),
                                    policeTookPart ? CaseDecider::officer : CaseDecider::user, false));
    // Read again because closing changed the stored case, and kept as a copy while the
    // consequences and time-outs below alter the household.
    const PetCase closed = (*brain.household.cases)[*index];
    steps::append(events, caseConsequences(brain, closed, verdict));

    if (ruling) {
        const std::string judge = closed.crew && closed.crew->judge ? closed.crew->judge->name : std::string(defaultJudge);
        addCourtEntry(brain, accused, *ruling, courtMinutes, judge, closed.id);
        rememberTheCourt(brain, events, closed, params);
        // A second chance has no sentence, so it is entered in the court's list but starts
        // nothing.
        if (const auto sentence = sentenceOf(*ruling); sentence && courtMinutes)
            steps::append(events, startTimeOut(brain, accused, *courtMinutes, reporter, closed.id, false, *sentence));
    }
    if (onStool) {
        // The fourth argument is the other party: the reporter when the accused sits, the accused
        // when a backfire seats the reporter.
        steps::append(events, startTimeOut(brain, *sitter, minutes, *sitter == accused ? reporter : accused, closed.id,
                                           false, SentenceKind::stool));
        if (verdict == CaseVerdict::timeOut) steps::append(events, startCompanions(brain, closed, minutes));
    }
    // Pushed after the stored case has its status, minutes and ruling, so listeners receive the
    // finished case.
    events.push_back(BrainEvent{event::CaseDecided{(*brain.household.cases)[*index]}});
    // The spoken lines use the final verdict, so a time-out lowered to a warning is announced as a
    // warning.
    if (flag(params, "rule")) {
        const std::string word(sceneWord(verdict));
        const auto lineParams = steps::pairParams(reporter, accused);
        events.push_back(BrainEvent::speak(reporter, "case." + word + ".a", lineParams));
        events.push_back(BrainEvent::speak(accused, "case." + word + ".b", lineParams));
    }
    return events;
}

} // namespace kobble::brain::justice
