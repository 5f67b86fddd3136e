/*
 * Shows a helper card for a caller that names the pet itself, and plays the short moment for a
 * sent report. Both draw on the content's alert styles and pass the work on: the card to the
 * general present step, the moment to the stage's reactions and its sound to the voice.
 */
#include "app/helpers/cards/CardContentFactory.hpp"
#include "app/helpers/cards/HelperCards.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "stage/cards/CardDelivery.hpp"
#include "stage/hooks/StageAlertReactions.hpp"
#include "stage/hooks/StageHooks.hpp"

namespace kobble::app {

namespace {
// The report-sent moment's colour when no alert style names the report helper.
constexpr std::string_view reportAccent = "#4F46E5";
} // namespace

void HelperCards::presentOutsideCentre(const helpers::HelperAlert& alert, const std::optional<brain::Pet>& pet) {
    // A refusal is silent: the caller is not told that the card was dropped. Below, the pet's id
    // and its look are filled together or both left empty.
    if (!desktop_.mayShow()) return;
    (void)present(alert,
                  {.pet = pet ? std::optional(pet->id) : std::nullopt,
                   .peekLook = pet ? std::optional(stage_->stagePet(*pet)) : std::nullopt,
                   .look = CardContentFactory::look(alert, household_.content().alerts, household_.content().motions)},
                  std::nullopt, {.pet = pet});
}

void HelperCards::reportSentMoment(const std::optional<core::Uuid>& pet) {
    const auto* style = household_.content().alerts.style("report");
    hooks_.alertReactions().reportSent(pet, style ? style->accent : std::string(reportAccent));
    voice_.alertSound(audio::SoundEffect::chime);
}

} // namespace kobble::app
