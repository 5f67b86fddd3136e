#pragma once

#include "content/validator/ContentValidator.hpp"
#include "content/catalogs/JSONValue.hpp"
#include "content/catalogs/story/PropSizes.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

struct ShowDefinition;

// Small pieces shared by the validator's catalog checks.

inline constexpr std::string_view surprisesFile = "surprises.json";

// The news feed presets and the news helper's choices of them.
ContentValidator::Issues feedPresetIssues(const ContentBundle& bundle);

// A show's text a piece reads as one text: a string. As texts: a string or a list of strings.
bool isShowText(const JSONValue& value);
bool areShowTexts(const JSONValue& value);

// The game shows' texts, each of the kind its piece reads: boards, texts or lists of texts.
ContentValidator::Issues gameShowIssues(const ShowDefinition& show, const std::string& location);
// The story shows' texts and parameters, each of the kind its piece reads.
ContentValidator::Issues storyShowIssues(const ShowDefinition& show, const std::string& location);

// Appends the issue `message` found at `location` in `file`.
inline void addIssue(ContentValidator::Issues& issues, std::string_view file, std::string location,
                     std::string message) {
    issues.push_back({std::string(file), std::move(location), std::move(message)});
}

// Checks the three sizes of a drawn thing against the pet heights, small to large: each size must
// be larger than the one before it and lie within [low, high] times its pet height. Appends to
// `issues`.
void sizeWalkIssues(ContentValidator::Issues& issues, std::string_view file, std::string_view location,
                    const PropSizes& sizes, double low, double high);

// An absent optional list reads as an empty one.
template <class T>
const std::vector<T>& listOr(const std::optional<std::vector<T>>& list) {
    static const std::vector<T> none;
    return list ? *list : none;
}

} // namespace kobble::content
