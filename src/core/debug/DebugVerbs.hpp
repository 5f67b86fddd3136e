#pragma once

#include "core/debug/DebugFolder.hpp"

#include <expected>
#include <functional>
#include <string>
#include <vector>

namespace kobble::core::debug {

// The words after the verb of `kobble debug VERB ...`.
using DebugWords = std::vector<std::string>;
// The sentence the command line prints, or why the verb was refused.
using DebugAnswer = std::expected<std::string, std::string>;
// Where a verb's answer goes, called exactly once, on the main thread.
using DebugReply = std::function<void(DebugAnswer)>;

// The words from `from` to `to` with a space between each two: a name or a sentence typed after
// a verb's first words.
std::string joinedWords(DebugWords::const_iterator from, DebugWords::const_iterator to);

struct DebugVerb {
    std::string name;
    // The verb's words as `kobble debug` lists them ("chase TRICK").
    std::string usage;
    std::function<DebugAnswer(const DebugWords&)> run;
};

// A verb whose answer comes once the work it starts has ended (a request to a service, say).
struct DebugLaterVerb {
    std::string name;
    std::string usage;
    std::function<void(const DebugWords&, DebugReply)> start;
};

// The development verbs the running program answers, gathered from the features that offer them.
// They exist only in the tests' build.
class DebugVerbs {
public:
    explicit DebugVerbs(DebugFolder folder = {}) : folder_(std::move(folder)) {}

    // A verb added twice keeps the first.
    void add(DebugVerb verb);
    void add(DebugLaterVerb verb);
    // `words` is the verb and its words; without a verb, the list of verbs.
    void run(const DebugWords& words, DebugReply reply) const;
    // The answer when the verb gave it before returning; a verb that answers later is refused.
    [[nodiscard]] DebugAnswer run(const DebugWords& words) const;
    std::string usage() const;
    const DebugFolder& folder() const { return folder_; }

private:
    DebugFolder folder_;
    std::vector<DebugLaterVerb> verbs_;
};

} // namespace kobble::core::debug
