/*
 * Draws playing cards and turns them over by swapping the child of a holder node. The holder is
 * what gets animated, so it keeps its place while the card inside it is replaced.
 */
#include "stage/shows/games/PlayingCard.hpp"

#include "scene/graph/Action.hpp"
#include "stage/shows/games/Staging.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <algorithm>
#include <array>

namespace kobble::stage::games {

std::string cardName(int value) {
    static constexpr std::array<std::string_view, 13> names{"A", "2", "3", "4",  "5", "6", "7",
                                                             "8", "9", "10", "J", "Q", "K"};
    // Clamping comes before the subtraction so the index stays within 0 to 12: 0 gives "A", 11
    // gives "J" and 20 gives "K".
    return std::string(names[static_cast<std::size_t>(std::clamp(value, 1, 13) - 1)]);
}

std::shared_ptr<scene::Node> playingCard(const ShowProps& props, int value, double size) {
    auto card = scene::Node::make();
    card->addChild(ShowProps::roundedRect({-0.45 * size, 0, 0.9 * size, 1.25 * size}, 8, "#FFFFFF", 2.2));
    card->addChild(centredLabel(props, cardName(value), 0.6 * size, value % 2 == 0 ? "#E5484D" : ShowProps::ink, {0, 0.62 * size}));
    card->addChild(centredLabel(props, "✦", 0.16 * size, "#F2A65A", {-0.32 * size, 1.08 * size}));
    card->addChild(centredLabel(props, "✦", 0.16 * size, "#F2A65A", {0.32 * size, 0.17 * size}));
    return card;
}

// Removes all the holder's children, so nothing that should survive a turn may be attached to it.
void flip(scene::Node& holder, std::shared_ptr<scene::Node> face, bool reduceMotion, double speed) {
    if (reduceMotion) {
        holder.removeAllChildren();
        holder.addChild(std::move(face));
        return;
    }
    // The swap sits between two equal halves, when the card is at 2% of its width and the change
    // is hardly seen. At speed 1 the whole turn takes 0.36.
    holder.run(scene::Action::sequence({scene::Action::scaleXTo(0.02, 0.18 / speed),
                                        scene::Action::perform([face = std::move(face)](scene::Node& node) {
                                            node.removeAllChildren();
                                            // The action shares ownership of the face, which keeps
                                            // it alive until the swap.
                                            node.addChild(face);
                                        }),
                                        scene::Action::scaleXTo(1, 0.18 / speed)}));
}

} // namespace kobble::stage::games
