#pragma once

#include "content/validator/ContentValidator.hpp"

#include <string_view>

namespace kobble::content {

// The checks of the cases, the police and the court: cases.json's types, signs, officers and
// sizes, the scenes and lines the police system plays, and the surprise scripts that name its
// actions. Pure functions, for any thread.
struct CaseChecks {
    CaseChecks() = delete;

    using Issues = ContentValidator::Issues;

    static Issues issues(const ContentBundle& bundle);
    // The cases' text rule: always "cases.json", banned words of every category (brands too),
    // then the length; no emoji test.
    static void textIssues(Issues& issues, std::string_view text, std::string_view location, int maxLength);
};

} // namespace kobble::content
