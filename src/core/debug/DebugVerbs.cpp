#include "core/debug/DebugVerbs.hpp"

#include <algorithm>
#include <memory>
#include <optional>

namespace kobble::core::debug {

std::string joinedWords(DebugWords::const_iterator from, DebugWords::const_iterator to) {
    std::string text;
    for (auto word = from; word != to; ++word) text += (text.empty() ? "" : " ") + *word;
    return text;
}

void DebugVerbs::add(DebugVerb verb) {
    auto run = std::move(verb.run);
    add(DebugLaterVerb{std::move(verb.name), std::move(verb.usage),
                       [run = std::move(run)](const DebugWords& words, const DebugReply& reply) { reply(run(words)); }});
}

void DebugVerbs::add(DebugLaterVerb verb) {
    if (std::ranges::find(verbs_, verb.name, &DebugLaterVerb::name) != verbs_.end()) return;
    const auto at = std::ranges::upper_bound(verbs_, verb.name, {}, &DebugLaterVerb::name);
    verbs_.insert(at, std::move(verb));
}

void DebugVerbs::run(const DebugWords& words, DebugReply reply) const {
    if (words.empty()) return reply(usage());
    const auto verb = std::ranges::find(verbs_, words.front(), &DebugLaterVerb::name);
    if (verb == verbs_.end()) return reply(std::unexpected("Unknown debug verb " + words.front() + ".\n" + usage()));
    verb->start(DebugWords(words.begin() + 1, words.end()), std::move(reply));
}

DebugAnswer DebugVerbs::run(const DebugWords& words) const {
    auto answer = std::make_shared<std::optional<DebugAnswer>>();
    run(words, [answer](DebugAnswer given) { *answer = std::move(given); });
    if (!*answer) return std::unexpected(words.front() + " answers later, on the bus.");
    return std::move(**answer);
}

std::string DebugVerbs::usage() const {
    std::string out = "Usage: kobble debug VERB ...";
    for (const DebugLaterVerb& verb : verbs_) out += "\n  " + verb.usage;
    return out;
}

} // namespace kobble::core::debug
