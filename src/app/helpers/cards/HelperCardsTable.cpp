#include "app/helpers/cards/CardContentFactory.hpp"
#include "app/helpers/cards/HelperCards.hpp"

#include "content/bundle/ContentBundle.hpp"
#include "stage/cards/CardDelivery.hpp"
#include "stage/hooks/StageAlertReactions.hpp"
#include "stage/hooks/StageHooks.hpp"

namespace kobble::app {

namespace {
// The report-sent moment's colour when no alert style names the report helper.
constexpr std::string_view reportAccent = "#4F46E5";
} // namespace

// What the card action table asks of the cards: the bringer, a card shown past the centre, and
// the moment of a sent report.
CardActionTable::Cards HelperCards::tableCards() {
    return {.deliveringPet = [this](const helpers::HelperAlert& alert) { return deliveringPet(alert); },
            .present =
                [this](const helpers::HelperAlert& alert, const std::optional<brain::Pet>& pet) {
                    if (!port_.mayShow()) return;
                    (void)present(alert, pet, std::nullopt,
                                  {.pet = pet ? std::optional(pet->id) : std::nullopt,
                                   .peekLook = pet ? std::optional(options_.stagePet(*pet)) : std::nullopt,
                                   .look = CardContentFactory::look(alert, content_->alerts, content_->motions)});
                },
            .reportSent = [this](const std::optional<core::Uuid>& pet) { reportSentMoment(pet); }};
}

void HelperCards::reportSentMoment(const std::optional<core::Uuid>& pet) {
    const auto* style = content_->alerts.style("report");
    hooks_.alertReactions().reportSent(pet, style ? style->accent : std::string(reportAccent));
    options_.sound(audio::SoundEffect::chime);
}

} // namespace kobble::app
