/*
 * Puts a surprise's question on a card above the pet in role "a" and passes the pressed choice to
 * finish. The run's type picks how the title is made; loan and case titles take names from the
 * cast first and from the run's params second, and come out as nullopt when a required part is
 * absent. showChoices swaps any earlier card for a new one held in choiceCard_, followCard moves
 * that card to the pet's current place, and removeCard takes it down.
 */
#include "stage/surprises/SurpriseStage.hpp"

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

// An absent key gives nullopt, while a key that is present with an empty value gives that empty
// value.
std::optional<std::string> param(const content::SurpriseParams& params, const std::string& key) {
    const auto found = params.find(key);
    return found == params.end() ? std::nullopt : std::optional(found->second);
}

bool isReport(std::string_view type) { return type == "loan.report" || type == "case.report" || type == "case.ruling"; }

} // namespace

std::optional<std::string> SurpriseStage::loanReportTitle(const SurpriseRun& run) const {
    const auto nameOr = [&](std::string_view role, const std::string& key) -> std::optional<std::string> {
        // The name of a pet found on stage wins over the one stored in the params, which serves
        // when the role has no actor.
        if (const PetActor* actor = roleActor(run, role)) return actor->pet.name;
        return param(run.instance.params, key);
    };
    const auto owner = nameOr("a", "ownerName");
    const auto borrower = nameOr("b", "borrowerName");
    const auto item = param(run.instance.params, "item");
    if (!owner || !borrower || !item) return std::nullopt;
    // The item goes through localization here, whereas caseTitle hands its item on as stored.
    return brain::belongings::loanFact(*owner, *borrower, content::L(*item), SceneParams::wholeNumber(run.instance.params, "hours"));
}

std::optional<std::string> SurpriseStage::caseTitle(const SurpriseRun& run) const {
    const content::SurpriseParams& params = run.instance.params;
    const auto kind = core::enumFromId<brain::CaseKind>(param(params, "kind").value_or(""));
    // A kind that names no CaseKind leaves the card without a title; showChoices still shows its
    // buttons.
    if (!kind) return std::nullopt;
    const auto nameOf = [&](std::string_view role, const std::string& key) {
        const PetActor* actor = roleActor(run, role);
        return actor ? std::optional(actor->pet.name) : param(params, key);
    };
    const auto reporter = nameOf("a", "reporterName");
    const auto accused = nameOf("b", "accusedName");
    // A case with a pet nobody can name has no statement to make.
    if (!reporter || !accused) return std::nullopt;
    // A missing item or other name does not stop the statement: the item becomes empty text and
    // the other name stays nullopt.
    return brain::CaseFact::text(*kind, *reporter, *accused, param(params, "item").value_or(""),
                                 param(params, "otherName"), SceneParams::wholeNumber(params, "hours"));
}

std::optional<std::string> SurpriseStage::cardTitle(const SurpriseRun& run) const {
    const std::string& type = run.instance.type;
    if (type == "fight") return content::L("{a} vs {b}", {{"a", castName(run, "a")}, {"b", castName(run, "b")}});
    if (type == "sitsOnWork") return content::L("{name} took your window", {{"name", castName(run, "a")}});
    if (type == "loan.report") return loanReportTitle(run);
    if (type == "case.report" || type == "case.ruling") return caseTitle(run);
    return std::nullopt;
}

void SurpriseStage::showChoices(SurpriseRun& run) {
    const PetActor* anchor = roleActor(run, "a");
    // This return comes before removeCard, so a card already up stays when the anchor pet is not
    // found.
    if (!anchor) return;
    removeCard();
    const auto title = cardTitle(run);
    std::vector<CardViews::Choice> buttons;
    for (const auto& [id, label] : run.choices)
        buttons.push_back({id, label});
    const OverlayView view = parts_.cards.choiceCard(
        title, buttons, [weak = std::weak_ptr(self_), shown = std::weak_ptr(run_)](const std::string& id) {
            // The callback holds weak pointers, so a card that is still up keeps neither the stage
            // nor the run alive.
            const auto self = weak.lock();
            // A card left from an earlier run answers nothing.
            if (self && shown.lock() == (*self)->run_) (*self)->finish(id);
        });
    auto item = std::make_shared<OverlayItem>(view.node, true, anchor->pet.id, std::nullopt, anchor->display);
    item->setSize(view.size);
    if (const auto scene = stage_.scene(anchor->display)) scene->overlay().addChild(item->hosting);
    choiceCard_ = item;
    parts_.stage.speech.positionAbove(*item, *anchor, cardAbove);
    // Reports are also announced: a "fight" card has a title but is no report, so it is shown
    // without an announcement.
    if (title && isReport(run.instance.type))
        parts_.stage.announce(*title, announcePriority);
}

void SurpriseStage::followCard() {
    if (!choiceCard_ || !run_) return;
    // The pet is looked up afresh on each call; if it is gone, the card keeps its last place.
    if (const PetActor* anchor = roleActor(*run_, "a")) parts_.stage.speech.positionAbove(*choiceCard_, *anchor, cardAbove);
}

void SurpriseStage::removeCard() {
    if (!choiceCard_) return;
    if (choiceCard_->hosting) choiceCard_->hosting->removeFromParent();
    // With the pointer cleared, a second call returns at the guard above.
    choiceCard_.reset();
}

} // namespace kobble::stage
