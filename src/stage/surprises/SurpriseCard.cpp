/*
 * Builds the title and buttons for a running surprise and hangs them as a card above the pet cast
 * as "a". The title depends on the run's type; loan and case titles take a name from the pet on
 * the stage first and from the surprise's parameters second. Showing replaces the earlier card,
 * following moves the present one, and removing takes it out of the overlay and forgets it.
 */
#include "stage/surprises/SurpriseCard.hpp"

#include "brain/belongings/Belongings.hpp"
#include "brain/life/justice/CaseFact.hpp"
#include "content/text/Localization.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/cases/SceneParams.hpp"
#include "stage/cards/CardViews.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/speech/StageSpeech.hpp"

namespace kobble::stage {

namespace {

// A key that is present with an empty value gives an empty string, not none, so it passes the
// presence checks below.
std::optional<std::string> param(const content::SurpriseParams& params, const std::string& key) {
    const auto found = params.find(key);
    return found == params.end() ? std::nullopt : std::optional(found->second);
}

bool isReport(std::string_view type) { return type == "loan.report" || type == "case.report" || type == "case.ruling"; }

} // namespace

SurpriseCard::SurpriseCard(StageParts parts, CardViews& cards) : parts_(std::move(parts)), cards_(cards) {}

// Null both when the role is not cast and when its pet has no actor on the stage.
const PetActor* SurpriseCard::actor(const SurpriseRun& run, std::string_view role) const {
    const auto pet = run.pet(std::string(role));
    return pet ? parts_.controller.actor(*pet) : nullptr;
}

// Gives empty text for a pet that is not on the stage, with no fallback to the parameters.
std::string SurpriseCard::name(const SurpriseRun& run, std::string_view role) const {
    const PetActor* found = actor(run, role);
    return found ? found->pet.name : std::string();
}

// The owner, borrower and item are all required. A pet that has left the stage can still be named
// through "ownerName" or "borrowerName"; if that is missing too, there is no title.
std::optional<std::string> SurpriseCard::loanReportTitle(const SurpriseRun& run) const {
    const auto nameOr = [&](std::string_view role, const std::string& key) -> std::optional<std::string> {
        if (const PetActor* cast = actor(run, role)) return cast->pet.name;
        return param(run.instance.params, key);
    };
    const auto owner = nameOr("a", "ownerName");
    const auto borrower = nameOr("b", "borrowerName");
    const auto item = param(run.instance.params, "item");
    if (!owner || !borrower || !item) return std::nullopt;
    return brain::belongings::loanFact(*owner, *borrower, content::L(*item), SceneParams::wholeNumber(run.instance.params, "hours"));
}

std::optional<std::string> SurpriseCard::caseTitle(const SurpriseRun& run) const {
    const content::SurpriseParams& params = run.instance.params;
    const auto kind = core::enumFromId<brain::CaseKind>(param(params, "kind").value_or(""));
    if (!kind) return std::nullopt;
    const auto nameOf = [&](std::string_view role, const std::string& key) {
        const PetActor* cast = actor(run, role);
        return cast ? std::optional(cast->pet.name) : param(params, key);
    };
    const auto reporter = nameOf("a", "reporterName");
    const auto accused = nameOf("b", "accusedName");
    // A case with a pet nobody can name has no statement to make.
    if (!reporter || !accused) return std::nullopt;
    // The item and the other pet's name may be missing: the first is then passed as empty text,
    // the second as none.
    return brain::CaseFact::text(*kind, *reporter, *accused, param(params, "item").value_or(""),
                                 param(params, "otherName"), SceneParams::wholeNumber(params, "hours"));
}

// Types not listed get no title, and their card is made from the choices alone.
std::optional<std::string> SurpriseCard::title(const SurpriseRun& run) const {
    const std::string& type = run.instance.type;
    if (type == "fight") return content::L("{a} vs {b}", {{"a", name(run, "a")}, {"b", name(run, "b")}});
    if (type == "sitsOnWork") return content::L("{name} took your window", {{"name", name(run, "a")}});
    if (type == "loan.report") return loanReportTitle(run);
    if (type == "case.report" || type == "case.ruling") return caseTitle(run);
    return std::nullopt;
}

// The anchor is looked up before the old card is removed, so a call without that pet leaves the
// present card in place.
void SurpriseCard::show(const SurpriseRun& run, std::function<void(const std::string&)> choose) {
    const PetActor* anchor = actor(run, "a");
    if (!anchor) return;
    remove();
    const auto shown = title(run);
    std::vector<CardViews::Choice> buttons;
    for (const auto& [id, label] : run.choices)
        buttons.push_back({id, label});
    const OverlayView view = cards_.choiceCard(shown, buttons, std::move(choose));
    // The item carries the pet's id and its display, which ties the card to that pet.
    auto item = std::make_shared<OverlayItem>(view.node, true, anchor->pet.id, std::nullopt, anchor->display);
    item->setSize(view.size);
    // Without a scene for that display the item is still kept, so item() reports a card although
    // it was added to no overlay.
    if (const auto scene = parts_.controller.scene(anchor->display)) scene->overlay().addChild(item->hosting);
    item_ = item;
    parts_.speech.positionAbove(*item, *anchor, above);
    if (shown && isReport(run.instance.type)) parts_.announce(*shown, announcePriority);
}

// If the pet has left the stage, the card stays where it was last placed until it is removed.
void SurpriseCard::follow(const SurpriseRun& run) {
    if (!item_) return;
    if (const PetActor* anchor = actor(run, "a")) parts_.speech.positionAbove(*item_, *anchor, above);
}

void SurpriseCard::remove() {
    if (!item_) return;
    if (item_->hosting) item_->hosting->removeFromParent();
    item_.reset();
}

} // namespace kobble::stage
