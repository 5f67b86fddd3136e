/*
 * Turns an alert into what is drawn for it: a desktop card through model, and through look the
 * reaction of the pet that brings it. Both go through resolved, so a care alert loses its style in
 * the same way in each. Nothing is stored between calls; the alert, the catalogs and the names
 * passed in decide the result.
 */
#include "app/helpers/cards/CardContentFactory.hpp"

#include "content/catalogs/helpers/AlertStyleCatalog.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "content/catalogs/pets/MotionCatalog.hpp"
#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"
#include "episodes/record/Episode.hpp"

namespace kobble::app {

namespace {

// Only the exact text "true" counts; a missing param, "True" or "1" reads as false.
bool flagged(const helpers::HelperAlert& alert, const std::string& name) {
    const auto found = alert.params.find(name);
    return found != alert.params.end() && found->second == "true";
}

std::optional<content::AlertStyleCatalog::Resolved> resolved(const helpers::HelperAlert& alert,
                                                             const content::AlertStyleCatalog* styles) {
    // Callers must cope with no style in three cases: no catalog was given, the alert is a care
    // alert, or the catalog resolves nothing for it.
    if (!styles || flagged(alert, "care")) return std::nullopt;
    return styles->resolve(alert.helper, alert.lineKey, alert.params);
}

constexpr std::string_view motionPrefix = "motion:";

} // namespace

scene::DesktopCardModel CardContentFactory::model(const helpers::HelperAlert& alert,
                                                  std::optional<std::string> eyebrow,
                                                  const content::AlertStyleCatalog* styles,
                                                  const content::HelperCatalog* entries) {
    const bool care = flagged(alert, "care");
    const bool mood = flagged(alert, "mood");
    const auto style = resolved(alert, styles);
    const auto& card = alert.card;

    // The helper centre's word that the alert comes late follows what the card says.
    const auto late = alert.params.find("lateNote");
    // The body is copied because the late note is appended to it; the alert stays as it was. A
    // space goes between the two only when there is a body, so an empty one does not leave the
    // note with a leading blank.
    std::string body = card.body;
    if (late != alert.params.end()) body += (body.empty() ? "" : " ") + late->second;
    // A tag that equals the title is dropped, so the card does not show the same words twice.
    scene::DesktopCardModel model{.eyebrow = std::move(eyebrow),
                                  .tag = card.tag == std::optional(card.title) ? std::nullopt : card.tag,
                                  .title = card.title,
                                  .body = std::move(body),
                                  .countdown = card.countdown,
                                  .attribution = card.attribution,
                                  .titleIsQuote = care,
                                  .chips = mood};
    if (!care) {
        // A style without an icon still falls through to the helper's entry; with neither, the
        // icon stays unset.
        if (style && style->icon) {
            model.icon = style->icon;
        } else if (const auto* helper = entries ? entries->helper(alert.helper) : nullptr) {
            model.icon = helper->icon;
        }
    }
    // A care card with actions A and B marks B, at index 1; a care card with a single action ends
    // up with no primary button.
    const std::size_t primary = care ? 1 : 0;
    for (std::size_t i = 0; i < card.actions.size(); ++i) {
        model.actions.push_back(
            {.id = card.actions[i].id, .label = card.actions[i].label, .primary = !mood && i == primary});
    }
    if (style) {
        // Pulsing needs both the style's wish and an urgent alert, so a calm alert in a pulsing
        // style stays still.
        model.style = scene::CardStyle{.accent = style->accent,
                                       .tint = style->tint,
                                       .ink = style->ink,
                                       .label = style->label.value_or(""),
                                       .pulse = style->pulse && alert.urgency == helpers::Urgency::urgent};
    }
    return model;
}

std::optional<stage::AlertLook> CardContentFactory::look(const helpers::HelperAlert& alert,
                                                         const content::AlertStyleCatalog& styles,
                                                         const content::MotionCatalog& motions) {
    const auto style = resolved(alert, &styles);
    if (!style) return std::nullopt;
    const std::string_view reaction = style->reaction;
    // A reaction of "motion:wave" looks up the motion "wave" and plays it under the present
    // reaction. An id the catalog lacks gives no look at all, not a present without its motion.
    if (reaction.starts_with(motionPrefix)) {
        const auto* motion = motions.motion(reaction.substr(motionPrefix.size()));
        if (!motion) return std::nullopt;
        return stage::AlertLook{.reaction = stage::AlertReaction::present, .sign = style->sign,
                                .accent = style->accent, .motion = *motion};
    }
    // Without the prefix the text must be the id of a stage reaction; any other text gives no
    // look.
    const auto known = core::enumFromId<stage::AlertReaction>(reaction);
    if (!known) return std::nullopt;
    return stage::AlertLook{.reaction = *known, .sign = style->sign, .accent = style->accent};
}

helpers::CardContent CardContentFactory::episodeCard(const episodes::Episode& episode, const brain::PetNames& names) {
    return {.title = episode.title(names),
            .body = episode.awayDescription(),
            .actions = {{.id = "watchEpisode", .label = content::L("Watch")}, {.id = "dismiss", .label = content::L("Later")}},
            .tag = content::L("WHILE YOU WERE AWAY")};
}

} // namespace kobble::app
