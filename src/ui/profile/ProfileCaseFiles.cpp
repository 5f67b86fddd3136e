/*
 * Builds the profile's belongings list and case files as plain values from the brain. `ownRows`
 * and `belongingIcon` share the same catalogue lookup and icon building, so a list row and the
 * picture drawn for its id agree. `caseFiles` gathers the pet's record, court visits and latest
 * cases, and uses `role` to word the pet's part in each case.
 */
#include "ui/profile/ProfileCaseFiles.hpp"

#include "brain/belongings/Belongings.hpp"
#include "brain/justice/Justice.hpp"
#include "brain/life/justice/CaseFact.hpp"
#include "brain/mind/Brain.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "ui/home/cards/HomeText.hpp"

namespace kobble::ui::profile {

namespace {

// Complaining this readily earns a note on the file.
constexpr double complainerNote = 0.45;

// Null when the brain has no content loaded or the catalogue finds no such item; callers must
// handle both.
const content::BelongingDefinition* definitionOf(const brain::Brain& brain, const content::Belonging& thing) {
    return brain.content ? brain.content->belongings.item(thing.item) : nullptr;
}

std::optional<render::BelongingIcon> iconOf(const content::BelongingDefinition* definition,
                                            const content::Belonging& thing) {
    if (!definition) return std::nullopt;
    return render::BelongingIcon{definition->prop, definition->color, definition->color2, thing.condition};
}

// The callers pass a holder or an owner, not both. A holder adds "With Bean" to the detail and
// leaves the title alone; an owner adds "Borrowed" and turns the title into "Bean's Scooter".
OwnRow ownRow(const brain::Brain& brain, const content::Belonging& thing, const std::optional<std::string>& holder,
              const std::optional<std::string>& owner) {
    const auto* definition = definitionOf(brain, thing);
    // Without a catalogue entry the item's own id serves as its name, so the row still has a
    // title.
    const std::string name = capitalisedFirst(content::L(definition ? definition->name : thing.item));
    std::string detail = content::label(thing.condition);
    if (holder) {
        detail += " · " + content::L("With {name}", {{"name", *holder}});
    } else if (owner) {
        detail += " · " + content::L("Borrowed");
    }
    return {thing.id, owner ? content::L("{owner}'s {thing}", {{"owner", *owner}, {"thing", name}}) : name,
            std::move(detail), iconOf(definition, thing)};
}

std::optional<std::string> nameIn(const brain::Household& household, const core::Uuid& pet) {
    const brain::Pet* found = household.pet(pet);
    if (!found) return std::nullopt;
    return found->name;
}

} // namespace

std::vector<OwnRow> ownRows(const brain::Brain& brain, const brain::Pet& pet) {
    std::vector<OwnRow> rows;
    for (const content::Belonging& thing : brain::belongings::belongingsOf(brain, pet.id)) {
        // A loan to a pet the household does not know gives no holder, and the row then shows the
        // condition alone.
        const auto holder = thing.loan ? nameIn(brain.household, thing.loan->borrower) : std::nullopt;
        rows.push_back(ownRow(brain, thing, holder, std::nullopt));
    }
    for (const content::Belonging& thing : brain::belongings::borrowed(brain, pet.id))
        rows.push_back(ownRow(brain, thing, std::nullopt, nameIn(brain.household, thing.owner)));
    return rows;
}

std::optional<render::BelongingIcon> belongingIcon(const brain::Brain& brain, const core::Uuid& belonging) {
    const content::Belonging* thing = brain::belongings::belonging(brain, belonging);
    if (!thing) return std::nullopt;
    return iconOf(definitionOf(brain, *thing), *thing);
}

// The reporter is tested first, then the accused. Whoever is neither is taken to have heard the
// case, so pass only cases that involve the pet.
std::string role(const brain::Household& household, const brain::Pet& pet, const brain::PetCase& petCase) {
    const auto name = [&](const core::Uuid& id) { return nameIn(household, id).value_or(content::L("a friend")); };
    if (petCase.reporter == pet.id) return content::L("Reported {name}", {{"name", name(petCase.accused)}});
    if (petCase.accused == pet.id) return content::L("Reported by {name}", {{"name", name(petCase.reporter)}});
    return content::L("Heard {name}'s case", {{"name", name(petCase.reporter)}});
}

std::optional<CaseFiles> caseFiles(const brain::Brain& brain, const brain::Pet& pet) {
    CaseFiles files;
    files.standing = brain::justice::standing(brain, pet.id);
    files.alarms = brain::justice::record(brain, pet.id).falseAlarmCount();
    for (const brain::CourtEntry& entry : brain::justice::courtHistory(brain, pet.id))
        files.court.push_back(entry.line(brain.household.day));
    const auto names = brain.household.names();
    for (const brain::PetCase& petCase : brain::justice::casesInvolving(brain, pet.id)) {
        // Keeps the first five in the order `casesInvolving` gives them; nothing is sorted here.
        if (files.cases.size() == CaseFiles::casesShown) break;
        files.cases.push_back({petCase.id, role(brain.household, pet, petCase), brain::CaseFact::line(petCase, names)});
    }
    // One of the four is enough to keep the section, so a pet with any standing but regular has
    // one even with no cases. The complainer note is worked out afterwards and cannot open the
    // section by itself.
    if (files.cases.empty() && files.standing == brain::Standing::regular && files.alarms <= 0 && files.court.empty())
        return std::nullopt;
    // A stray never gets the note, whatever its score; for other pets a score of exactly 0.45
    // already counts.
    files.complainer = !pet.isStray && brain::justice::complainerScore(pet) >= complainerNote;
    files.accessible = brain::justice::recordSummary(brain, pet.id) + ". " + brain::sentence(files.standing);
    return files;
}

} // namespace kobble::ui::profile
