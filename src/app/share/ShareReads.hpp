#pragma once

#include "brain/mind/Brain.hpp"
#include "content/bundle/ContentFwd.hpp"
#include "episodes/record/Episode.hpp"
#include "render/look/PetLook.hpp"

#include <memory>
#include <optional>
#include <string>

namespace kobble::app {

class AppModel;

// What the share cards and the episode clip are made from: the model's copy of the household
// engine, the content and the website's domain (none: no link line anywhere). Borrowed for one
// call; main thread only.
struct ShareReads {
    const brain::Brain& brain;
    const std::optional<episodes::Episode>& lastEpisode;
    std::shared_ptr<const content::ContentBundle> content;
    std::optional<std::string> domain;

    const brain::Household& household() const { return brain.household; }
    // How the pet is drawn now, with the comfort scarf on the household's comfort pet.
    render::PetLook lookFor(const brain::Pet& pet) const;
    // A household pet's look, else the look its episode's cast kept; none for a stranger.
    std::optional<render::PetLook>
    lookFor(const core::Uuid& pet, const std::optional<std::vector<episodes::EpisodeCast>>& cast) const;
    // The episode to share: the one given, else the last one, else the household's sample.
    std::optional<episodes::Episode> episode(const std::optional<episodes::Episode>& given) const;
    // The link line shows only when asked for and there is a domain to show.
    bool linkShown(bool asked) const { return asked && domain.has_value(); }
};

// The address a shared file's message carries: the website with "/?ref=share".
std::optional<std::string> shareLinkOf(const std::optional<std::string>& domain);

// None before the household is read. The model outlives the call.
std::optional<ShareReads> shareReadsOf(const AppModel& model, std::optional<std::string> domain);

} // namespace kobble::app
