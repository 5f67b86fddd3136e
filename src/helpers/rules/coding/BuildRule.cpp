/*
 * Turns each say request of a pass into one alert with a card. The kind of the request picks the
 * line key, the tag and the urgency, and an optional link decides whether the card keeps its
 * "openLink" action. Nothing is remembered between passes.
 */
#include "helpers/rules/coding/BuildRule.hpp"

#include "content/text/Localization.hpp"
#include "core/Uuid.hpp"
#include "core/codec/EnumIds.hpp"
#include "helpers/links/HttpsAddress.hpp"
#include "helpers/options/HelperContext.hpp"

namespace kobble::helpers {

namespace {

using Kind = signals::SayRequest::Kind;

std::string_view lineKeyOf(Kind kind) {
    switch (kind) {
    case Kind::success: return "helper.build.success";
    case Kind::failure: return "helper.build.failure";
    case Kind::info: break;
    }
    // Reached by the info kind, which has no build result to speak of.
    return "helper.say";
}

std::optional<std::string> tagOf(Kind kind) {
    if (kind == Kind::success) return content::L("PASSED");
    if (kind == Kind::failure) return content::L("FAILED");
    return std::nullopt;
}

// The card is made first from the shared parameters, then its body, link label and tag are set
// from the request.
HelperAlert said(const HelperContext& context, const signals::SayRequest& request) {
    using content::L;
    const TextMap cardParams{{"text", request.text}, {"source", request.source.value_or(L("your script"))}};
    TextMap urls;
    std::set<std::string> dropped;
    if (request.url) {
        urls["openLink"] = *request.url;
    } else {
        dropped.insert("openLink");
    }
    CardContent card = context.card(cardParams, urls, dropped);
    card.body = request.source ? L("From {source}", {{"source", *request.source}}) : L("From your script");
    // The label names the host only when httpsHost finds one; otherwise the action keeps the label
    // the card came with.
    if (const auto host = request.url ? httpsHost(*request.url) : std::nullopt) {
        for (auto& action : card.actions) {
            if (action.id != "openLink") continue;
            action.label = L("Open {host}", {{"host", *host}});
            break;
        }
    }
    card.tag = tagOf(request.kind);
    // A random key keeps two requests with the same text apart, where a key made from the text
    // would be equal for both.
    return context.alert("say-" + core::Uuid::random().text(),
                         request.kind == Kind::failure ? Urgency::urgent : Urgency::normal,
                         {{"text", request.text}, {"kind", std::string(core::enumId(request.kind))}}, 3600,
                         std::move(card), std::string(lineKeyOf(request.kind)), request.pet);
}

} // namespace

std::vector<HelperAlert> BuildRule::evaluate(const HelperContext& context) {
    const bool failuresOnly = context.options.boolean("failOnly");
    std::vector<HelperAlert> alerts;
    for (const auto& event : context.events) {
        const auto* say = std::get_if<signals::event::Say>(&event);
        if (say == nullptr) continue;
        // With this option on, plain info requests are skipped as well as successes.
        if (failuresOnly && say->request.kind != Kind::failure) continue;
        alerts.push_back(said(context, say->request));
    }
    return alerts;
}

} // namespace kobble::helpers
