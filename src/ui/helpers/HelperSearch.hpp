#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {
struct HelperDefinition;
}

namespace kobble::ui {

// The helpers hub's search: a helper matches when each word of the query is part of its name,
// what it does or what starts it, whatever the case and accents. A query without words matches
// every helper.
struct HelperSearch {
    // The query's words, split at any white space, empty pieces dropped.
    static std::vector<std::string> words(std::string_view query);
    static bool matches(const content::HelperDefinition& helper, std::string_view query);
};

} // namespace kobble::ui
