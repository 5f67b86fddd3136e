#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kobble::brain {

// What the day holds that the report pieces (news, highlights, the calm pieces) show. Never stored.
struct ShowFacts {
    std::vector<std::string> headlines;
    std::optional<std::string> weather;
    std::optional<int> meetings;
    std::optional<int> classes;
    std::optional<std::string> scoreline;
    std::optional<std::string> scorer;
    std::optional<std::string> nextReminder;
    // How many days the pets' garden has been growing.
    int gardenDays = 0;
    // A priority per learning topic key ("<show id>#<question>" for the ladder quiz).
    std::map<std::string, int> learnPriority;

    bool operator==(const ShowFacts&) const = default;
};

} // namespace kobble::brain
