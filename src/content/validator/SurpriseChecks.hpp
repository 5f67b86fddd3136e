#pragma once

#include "content/validator/ContentValidator.hpp"

namespace kobble::content {

// The checks of surprises.json: its lists of names, gifts and topics, every surprise's weight,
// steps and choices, the surprises the household starts, and the street interviews' scenes and
// topics. Pure functions, for any thread.
struct SurpriseChecks {
    SurpriseChecks() = delete;

    using Issues = ContentValidator::Issues;

    // The longest a surprise step may wait, stand off, ride or hold its phone: the stage counts
    // warnings and sets gates from it.
    static constexpr double maxStepSeconds = 600;

    static Issues listIssues(const ContentBundle& bundle);
    static Issues surpriseIssues(const ContentBundle& bundle);
    // The interview scenes, their microphones and the topics asked.
    static Issues interviewIssues(const ContentBundle& bundle);
};

} // namespace kobble::content
