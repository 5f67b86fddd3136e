#include "stage/cards/debug/HelperCardDebugVerbs.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/cards/StageCards.hpp"
#include "stage/debug/CardButton.hpp"
#include "stage/debug/DesktopFrame.hpp"

#include <array>
#include <fmt/format.h>
#include <string_view>
#include <variant>

namespace kobble::stage {

namespace {

using core::debug::DebugAnswer;
using core::debug::DebugWords;

// The card's frame in desktop pixels once it has slid and faded in; none while it still moves.
std::optional<QRectF> restingOnDesktop(const StageController& stage, const OverlayItem& card) {
    if (card.hosting->hasActions()) return std::nullopt;
    return frameOnDesktop(stage, card.display, card.frame);
}

// What the pet is doing, by its mode: for a test to say where a pet that never came got to.
constexpr std::array<std::string_view, 20> kModeNames{"sitting",
                                                      "walking",
                                                      "hopping",
                                                      "napping",
                                                      "looking",
                                                      "chasing",
                                                      "offscreen",
                                                      "climbing",
                                                      "swinging",
                                                      "teetering",
                                                      "hanging from an edge",
                                                      "dizzy",
                                                      "flying",
                                                      "idle",
                                                      "falling",
                                                      "dragged",
                                                      "peeking",
                                                      "in a scene",
                                                      "in its box",
                                                      "climbing a wall"};
static_assert(kModeNames.size() == std::variant_size_v<ActorMode::Variant>);

// Where the pet that brings the card came to it: "Tabs came to it at x 1640" once it has, in
// desktop pixels; "Tabs is on its way, walking at x 812" until then.
std::string bringer(const StageCards& cards, const StageController& stage) {
    const auto& card = *cards.card();
    const PetActor* actor = card.pet ? stage.actor(*card.pet) : nullptr;
    if (!actor) return "no pet brings it";
    if (!card.broughtAt) {
        return fmt::format("{} is on its way, {} at x {:.0f}", actor->pet.name,
                           kModeNames[actor->mode.index()], stage.space().toDesktop(actor->position).x());
    }
    return fmt::format("{} came to it at x {:.0f}", actor->pet.name,
                       stage.space().toDesktop({*card.broughtAt, 0}).x());
}

// "showtime: Showtime: The Quiz, first button at 1650 212, close at 1877 63, at rest at 1540 40
// 360x180, Tabs came to it at x 1640": a test waits for what it needs before it looks at the screen.
DebugAnswer card(const StageCards& cards, const StageController& stage) {
    const auto alert = cards.cardAlert();
    const OverlayItem* item = cards.helperCardItem();
    if (alert && cards.isWaiting())
        return std::unexpected(fmt::format("A card of {} waits for a clear place.", alert->helper));
    if (!alert || !item) return std::unexpected(std::string("No helper card is on show."));
    const auto resting = restingOnDesktop(stage, *item);
    const std::string rest = resting ? "at rest at " + describeFrame(*resting) : std::string("coming in");
    std::string last = rest + ", " + bringer(cards, stage);
    if (const auto close = cardCloseOnDesktop(stage, *item))
        last = fmt::format("close at {:.0f} {:.0f}, {}", close->x(), close->y(), last);
    const auto button = cardButtonOnDesktop(stage, *item);
    if (!button) return fmt::format("{}: {}, no button, {}", alert->helper, alert->card.title, last);
    return fmt::format("{}: {}, first button at {:.0f} {:.0f}, {}", alert->helper, alert->card.title,
                       button->x(), button->y(), last);
}

} // namespace

void addHelperCardDebugVerbs(core::debug::DebugVerbs& verbs, const StageCards& cards,
                             const StageController& stage) {
    verbs.add({"helper-card",
               "helper-card   the helper card on show, where its first button and its close button are and where it rests, in "
               "desktop pixels, and its pet",
               [&cards, &stage](const DebugWords& words) -> DebugAnswer {
                   if (!words.empty()) return std::unexpected("Unexpected " + words.front() + ".");
                   return card(cards, stage);
               }});
}

} // namespace kobble::stage
