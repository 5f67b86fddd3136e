/*
 * Brings finished episodes and memory moments before the user. presentEpisode stores an episode
 * first and then shows it in the style the settings ask for. showMoment builds a title and a set
 * of choices for each kind of moment and passes them to the stage's moments hook, with heat
 * turning relationship labels into words. Both take pet names from the household at the time of
 * showing, and both must run on the owner thread.
 */
#include "app/glue/StageBridge.hpp"

#include "app/model/AppModel.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "brain/household/Household.hpp"
#include "content/text/Localization.hpp"
#include "stage/hooks/StageMoments.hpp"

#include <type_traits>

namespace kobble::app {

void StageBridge::presentEpisode(const episodes::Episode& episode) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    // While saving is suppressed or storage needs recovery, the episode is neither kept nor shown.
    if (model_.suppressSaves() || model_.storageRecoveryRequired()) return;
    // Keeping comes before the headless check and the style switch, so an episode is kept even
    // when nothing will be displayed.
    model_.firstRun().keepEpisode(episode);
    if (model_.headless()) return;
    const auto names = episode.names(household().names());
    switch (model_.settings().episodeStyle) {
    case AppSettings::EpisodeStyle::window:
        return services_.windows->open(windows::Recap{.episode = episode});
    case AppSettings::EpisodeStyle::card: return services_.helpersGlue->deliverEpisodeCard(episode, names);
    case AppSettings::EpisodeStyle::off: return;
    }
}

// Only tension and beef have their own word; any other label, friendly or neutral, reads as
// "cool".
std::string StageBridge::heat(brain::RelationshipLabel label) {
    switch (label) {
    case brain::RelationshipLabel::tension: return content::L("warm");
    case brain::RelationshipLabel::beef: return content::L("hot");
    default: return content::L("cool");
    }
}

void StageBridge::showMoment(const brain::MemoryMoment& moment) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    namespace mo = brain::moment;
    using Choice = brain::MemoryMomentChoice;
    const auto names = household().names();
    // `fallback` stands in for a pet the household no longer holds.
    const auto name = [&](const core::Uuid& pet, const std::string& fallback) {
        const auto found = names.find(pet);
        return found == names.end() ? fallback : found->second;
    };
    // One branch per kind of moment. The static_assert in the last one stops the build if a new
    // kind is added without a branch of its own.
    std::visit(
        [&](const auto& m) {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, mo::ColdShoulder>) {
                hooks_.moments().showMoment(moment, m.pet, std::nullopt,
                                            {{Choice::treat, content::L("Give a treat")},
                                             {Choice::sorry, content::L("Say sorry")},
                                             {Choice::space, content::L("Give it space")}});
            } else if constexpr (std::is_same_v<M, mo::Jealous>) {
                // The favorite's count goes in as plain digits so that the plural rule can choose:
                // 1 gives "1 pet", 3 gives "3 pets". The other count stands alone and needs no
                // plural form.
                const auto title = content::L("Today: {favorite} {favoriteCount, plural, one {# pet} other "
                                              "{# pets}} · {pet} {petCount}",
                                              {{"favorite", name(m.favorite, "")},
                                               {"favoriteCount", std::to_string(m.favoriteCount)},
                                               {"pet", name(m.pet, content::L("them"))},
                                               {"petCount", content::LN(m.petCount)}});
                hooks_.moments().showMoment(
                    moment, m.pet, title,
                    {{Choice::petIt, content::L("Pet {name}", {{"name", name(m.pet, content::L("them"))}})}});
            } else {
                static_assert(std::is_same_v<M, mo::Peacemaker>);
                // Names the peacemaker when the label did not move, since "hot → hot" would tell
                // nothing. A change from beef to tension reads "beef: hot → warm".
                const auto title =
                    m.before == m.after
                        ? content::L("{name} calmed things down", {{"name", name(m.peacemaker, "")}})
                        : content::L("beef: {before} → {after}", {{"before", heat(m.before)}, {"after", heat(m.after)}});
                hooks_.moments().showMoment(
                    moment, m.peacemaker, title,
                    {{Choice::reward, content::L("Reward {name}", {{"name", name(m.peacemaker, content::L("them"))}})}});
            }
        },
        moment.asVariant());
}

} // namespace kobble::app
