#include "core/debug/DebugVerbs.hpp"

#include <algorithm>

namespace kobble::core::debug {

void DebugVerbs::add(DebugVerb verb) {
    if (std::ranges::find(verbs_, verb.name, &DebugVerb::name) != verbs_.end()) return;
    const auto at = std::ranges::upper_bound(verbs_, verb.name, {}, &DebugVerb::name);
    verbs_.insert(at, std::move(verb));
}

DebugAnswer DebugVerbs::run(const DebugWords& words) const {
    if (words.empty()) return usage();
    const auto verb = std::ranges::find(verbs_, words.front(), &DebugVerb::name);
    if (verb == verbs_.end()) return std::unexpected("Unknown debug verb " + words.front() + ".\n" + usage());
    return verb->run(DebugWords(words.begin() + 1, words.end()));
}

std::string DebugVerbs::usage() const {
    std::string out = "Usage: kobble debug VERB ...";
    for (const DebugVerb& verb : verbs_) out += "\n  " + verb.usage;
    return out;
}

} // namespace kobble::core::debug
