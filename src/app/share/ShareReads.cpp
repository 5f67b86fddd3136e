/*
 * Gathers what the share cards and clips read and answers which look, episode and link they use.
 * `shareReadsOf` builds the reads from the model, and the members then choose between the
 * household's present state and what an episode recorded. The reads refer to the engine's brain
 * and last episode, so they must be used while those stay in place.
 */
#include "app/share/ShareReads.hpp"

#include "app/glue/cast/PetLooks.hpp"
#include "app/model/AppModel.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "episodes/generator/EpisodeGenerator.hpp"

#include <algorithm>

namespace kobble::app {

render::PetLook ShareReads::lookFor(const brain::Pet& pet) const {
    return PetLooks(content).look(pet, household().comfortPetID == pet.id);
}

std::optional<render::PetLook>
ShareReads::lookFor(const core::Uuid& pet,
                    const std::optional<std::vector<episodes::EpisodeCast>>& cast) const {
    // The household comes first, so a pet that still lives here appears as it is now, not as it
    // was in the episode.
    if (const brain::Pet* found = household().pet(pet)) return lookFor(*found);
    if (!cast) return std::nullopt;
    const auto member = std::ranges::find(*cast, pet, &episodes::EpisodeCast::id);
    if (member == cast->end()) return std::nullopt;
    return PetLooks(content).look(member->kind, member->coat, member->outfit);
}

std::optional<episodes::Episode> ShareReads::episode(const std::optional<episodes::Episode>& given) const {
    if (given) return given;
    if (lastEpisode) return lastEpisode;
    return episodes::EpisodeGenerator::sample(brain);
}

// `domain` has to be a bare host name, as the scheme and path are added here.
std::optional<std::string> shareLinkOf(const std::optional<std::string>& domain) {
    if (!domain) return std::nullopt;
    return "https://" + *domain + "/?ref=share";
}

// The content pointer is built from an empty owner plus the model's address: it counts no
// references and deletes nothing, so keeping a copy does not keep the content alive.
std::optional<ShareReads> shareReadsOf(const AppModel& model, std::optional<std::string> domain) {
    const auto& engine = model.engine();
    if (!engine) return std::nullopt;
    // The model outlives the reads: its content is borrowed, not shared.
    return ShareReads{
        .brain = engine->brain,
        .lastEpisode = engine->lastEpisode(),
        .content = std::shared_ptr<const content::ContentBundle>(std::shared_ptr<void>(), &model.content()),
        .domain = std::move(domain)};
}

} // namespace kobble::app
