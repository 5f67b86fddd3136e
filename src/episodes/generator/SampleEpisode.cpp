/*
 * Assembles a fixed four-beat story as a complete Episode without running the generator. The brain
 * is read for the present pets, the day and the clock; ids come from Uuid::random, so the
 * household's random stream does not move.
 */
#include "episodes/generator/EpisodeGenerator.hpp"

#include "content/text/Localization.hpp"

namespace kobble::episodes {

std::optional<Episode> EpisodeGenerator::sample(const brain::Brain& brain) {
    const std::vector<brain::Pet> present = brain.household.presentZida();
    if (present.empty()) return std::nullopt;
    // With fewer than three pets the later roles fall back to the earlier pets.
    const core::Uuid a = present[0].id;
    const core::Uuid b = present.size() > 1 ? present[1].id : a;
    // With two present pets, c is the second one; with a single pet all three roles name it.
    const core::Uuid c = present.size() > 2 ? present[2].id : b;
    const std::string petA = brain::Memory::petParam(a);
    const std::string petB = brain::Memory::petParam(b);
    const std::string petC = brain::Memory::petParam(c);
    const core::Date now = brain.now();

    // Times count back from now: 10, 7, 4 and 1 hours ago, oldest first and all within the 14-hour
    // absence set below.
    const auto beat = [&](std::string tag, std::string text, TemplateParams params, double hoursAgo, bool cliff) {
        return EpisodeBeat{core::Uuid::random(), "sample", std::move(tag),  std::move(text),
                           std::move(params),    now.adding(-hoursAgo * 3600), {a, b}, 2, cliff};
    };
    Episode episode;
    episode.id = core::Uuid::random();
    // Generated episodes start at 1, so 0 does not clash with a real number.
    episode.number = 0;
    episode.day = brain.household.day;
    episode.created = now;
    episode.awayFrom = now.adding(-14 * 3600);
    episode.awayTo = now;
    episode.titleTemplate = content::LK("The Great Seed Heist");
    episode.beats = {
        beat(content::LK("HEIST"),
             content::LK("{a} stole {b}'s seeds and hid them under a pile of old screenshots."),
             {{"a", petA}, {"b", petB}}, 10, false),
        beat(content::LK("BEEF"), content::LK("{a} and {b} stopped speaking. {c} knows why."),
             {{"a", petA}, {"b", petB}, {"c", petC}}, 7, false),
        beat(content::LK("NAP PILE"), content::LK("Everyone fell asleep on the biggest window. Even {a}."),
             {{"a", petA}}, 4, false),
        beat(content::LK("CLIFFHANGER"), content::LK("{c} wants to talk to you. Alone."), {{"c", petC}}, 1, true),
    };
    // The teaser is set on the episode alone. No hint is left in the household, so the preview
    // does not influence the next generated cast.
    episode.nextTime = content::LK("{c} is planning something.");
    episode.nextTimeParams = {{"c", petC}};
    episode.isSample = true;
    episode.cast = EpisodeCast::of(brain.household.zida);
    return episode;
}

} // namespace kobble::episodes
