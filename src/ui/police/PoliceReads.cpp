/*
 * Turns one copy of the brain into plain rows and finished text for the police window. `desk`
 * passes once over the time-outs, once over the cases, which it splits by status, and once over
 * the present pets; its rows hold ids and strings of their own, so they can outlive the brain they
 * were read from. The colour and alarm-text functions stand alone and serve the pet profile too,
 * so a change to either shows in both places.
 */
#include "ui/police/PoliceReads.hpp"

#include "app/glue/cases/CaseDesk.hpp"
#include "brain/justice/Justice.hpp"
#include "brain/life/justice/CaseFact.hpp"
#include "brain/mind/Brain.hpp"
#include "content/text/Localization.hpp"

namespace kobble::ui::police {

ChipColours standingColours(brain::Standing standing) {
    switch (standing) {
    case brain::Standing::menace: return {"danger", "#FFFFFF"};
    case brain::Standing::troublemaker: return {"gold", "#5A3E00"};
    case brain::Standing::regular: return {"softFill", "inkSecondary"};
    case brain::Standing::goodCitizen: return {"mint", "#124D32"};
    case brain::Standing::modelCitizen: return {"mintDark", "#FFFFFF"};
    }
    // Reached only by a value that no case above names; it then looks like a regular pet.
    return {"softFill", "inkSecondary"};
}

std::string falseAlarmsText(int count) {
    return content::L("{count, plural, one {# false alarm} other {# false alarms}}", {{"count", std::to_string(count)}});
}

std::string crewLine(const content::PoliceCrew& crew) {
    std::string officers;
    for (const auto& officer : crew.officers) {
        if (!officers.empty()) officers += ", ";
        officers += officer.title();
    }
    return content::L("{vehicle} · {officers}", {{"vehicle", content::label(crew.vehicle)}, {"officers", officers}});
}

Desk desk(const brain::Brain& brain) {
    const brain::Household& household = brain.household;
    const auto names = household.names();
    Desk made;
    for (const brain::TimeOut& timeOut : brain.timeOuts) {
        const auto text = app::CaseDesk::sentenceLine(brain, timeOut);
        if (!text) continue;
        // The last field records whether the pet is still in the household, so a sentence that has
        // text but no pet is listed without an avatar.
        made.sentences.push_back({timeOut.id, timeOut.pet, *text, household.pet(timeOut.pet) != nullptr});
    }
    std::vector<CaseRow> closed;
    for (const brain::PetCase& petCase : brain::justice::cases(brain)) {
        const std::string line = brain::CaseFact::line(petCase, names);
        if (petCase.status == brain::CaseStatus::hearing) {
            made.hearings.push_back(line);
        } else if (petCase.status == brain::CaseStatus::open) {
            // Only an open case asks whether an officer can go; the closed rows below pass a fixed
            // false, and hearings keep nothing but their line.
            made.waiting.push_back({petCase.id, line, brain::justice::canSendOfficer(brain, petCase), {}});
        } else {
            closed.push_back({petCase.id, line, false, petCase.crew ? std::optional(crewLine(*petCase.crew)) : std::nullopt});
        }
    }
    // The size is compared first because the subtraction is unsigned and would wrap below ten.
    // With 13 closed cases `first` is 3, so the reversed copy runs from index 12 down to index 3
    // and drops the three stored earliest.
    const std::size_t first = closed.size() > Desk::recentShown ? closed.size() - Desk::recentShown : 0;
    made.recent.assign(closed.rbegin(), closed.rend() - static_cast<std::ptrdiff_t>(first));

    for (const brain::Pet& pet : household.presentZida()) {
        BookCard card{.pet = pet.id, .name = pet.name};
        card.standing = brain::justice::standing(brain, pet.id);
        // The chip waits for a whole false alarm, though the spoken summary rounds 0.7 up to one.
        if (const auto record = brain::justice::record(brain, pet.id); record.falseAlarms >= 1)
            card.alarms = record.falseAlarmCount();
        card.sentence = brain::sentence(card.standing);
        for (const brain::CourtEntry& entry : brain::justice::courtHistory(brain, pet.id))
            card.court.push_back(entry.line(household.day));
        card.accessible = pet.name + ". " + brain::justice::recordSummary(brain, pet.id) + ". " + card.sentence;
        made.books.push_back(std::move(card));
    }
    return made;
}

} // namespace kobble::ui::police
