#pragma once

#include <optional>
#include <string>

namespace kobble::ui {

// The one result of a user action that can take a moment or fail: under way, done, unsure (an
// answer that never came) or failed, each with a title and, once finished, an optional detail.
// Texts come already in the user's language; presenters show them as they are.
struct ActionOutcome {
    enum class Kind { working, success, unsure, failure };

    Kind kind = Kind::working;
    std::string title;
    std::optional<std::string> detail;
    bool retryable = false; // failures only: whether trying again makes sense

    static ActionOutcome working(std::string title) { return {Kind::working, std::move(title), std::nullopt, false}; }
    static ActionOutcome success(std::string title, std::optional<std::string> detail = {}) {
        return {Kind::success, std::move(title), std::move(detail), false};
    }
    static ActionOutcome unsure(std::string title, std::optional<std::string> detail = {}) {
        return {Kind::unsure, std::move(title), std::move(detail), false};
    }
    static ActionOutcome failure(std::string title, std::optional<std::string> detail = {}, bool retryable = false) {
        return {Kind::failure, std::move(title), std::move(detail), retryable};
    }

    bool finished() const { return kind != Kind::working; }
    // What a screen reader is told: the title, then ". " and the detail when there is one.
    std::string announcement() const { return detail ? title + ". " + *detail : title; }
    bool operator==(const ActionOutcome&) const = default;
};

} // namespace kobble::ui
