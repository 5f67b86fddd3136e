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

struct DebugVerb {
    std::string name;
    // The verb's words as `kobble debug` lists them ("chase TRICK").
    std::string usage;
    std::function<DebugAnswer(const DebugWords&)> run;
};

// The development verbs the running program answers, gathered from the features that offer them.
// They exist only in the tests' build.
class DebugVerbs {
public:
    explicit DebugVerbs(DebugFolder folder = {}) : folder_(std::move(folder)) {}

    // A verb added twice keeps the first.
    void add(DebugVerb verb);
    // `words` is the verb and its words; without a verb, the list of verbs.
    [[nodiscard]] DebugAnswer run(const DebugWords& words) const;
    std::string usage() const;
    const DebugFolder& folder() const { return folder_; }

private:
    DebugFolder folder_;
    std::vector<DebugVerb> verbs_;
};

} // namespace kobble::core::debug
