/*
 * Builds a clip renderer from one episode in three passes: the share card, the cast, then the
 * beats. The episode is resolved once through the reads, and the card, names, cast and beats are
 * all taken from that same value. The cast is collected over all beats before any beat is made,
 * because a beat refers to its pets by position in the cast.
 */
#include "app/share/EpisodeClip.hpp"

#include "app/share/EpisodeCard.hpp"

#include <algorithm>

namespace kobble::app {

std::unique_ptr<share::ClipRenderer>
clipRenderer(const ShareReads& reads, const std::optional<episodes::Episode>& given, bool showLink) {
    const auto episode = reads.episode(given);
    if (!episode) return nullptr;
    // The resolved episode is passed on, not `given`, so the card cannot come from another episode
    // than the beats.
    auto card = episodeCardData(reads, episode, showLink);
    if (!card) return nullptr;
    const brain::PetNames names = episode->names(reads.household().names());

    // Each pet once, at its first appearance; a pet without a look is neither cast nor in a beat.
    std::vector<core::Uuid> seen;
    // Runs parallel to `cast`: the same index means the same pet in both, so the two are only ever
    // added to together. `seen` also holds pets without a look, which keeps them from being looked
    // up again.
    std::vector<core::Uuid> castIds;
    std::vector<share::ClipRenderer::Cast> cast;
    for (const auto& beat : episode->beats)
        for (const core::Uuid& actor : beat.actors) {
            if (std::ranges::find(seen, actor) != seen.end()) continue;
            seen.push_back(actor);
            auto look = reads.lookFor(actor, episode->cast);
            if (!look) continue;
            const auto name = names.find(actor);
            castIds.push_back(actor);
            cast.push_back({.look = std::move(*look), .name = name == names.end() ? "" : name->second});
        }

    std::vector<share::ClipRenderer::Beat> beats;
    for (const auto& beat : episode->beats) {
        // A beat stays even when none of its actors is cast. If the first and third of three pets
        // have looks, `castIds` holds two ids, and a beat of the second and third pet gets the
        // actors {1}.
        share::ClipRenderer::Beat made{.tag = beat.tag, .text = beat.text(names), .actors = {}};
        for (const core::Uuid& actor : beat.actors)
            if (const auto at = std::ranges::find(castIds, actor); at != castIds.end())
                made.actors.push_back(static_cast<int>(at - castIds.begin()));
        beats.push_back(std::move(made));
    }
    return std::make_unique<share::ClipRenderer>(std::move(*card), std::move(cast), beats);
}

} // namespace kobble::app
