#pragma once

#include "content/ContentValidator.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::content::testing {

// Issues as the pack check compares them: "file › location: message".
inline std::vector<std::string> texts(const ContentValidator::Issues& issues) {
    std::vector<std::string> out;
    for (const auto& issue : issues)
        out.push_back(issue.description());
    return out;
}

// One fault planted in a copy of a consistent fixture, and every issue it must raise, in order.
template <class Fixture>
struct SpoiltRow {
    std::string what;
    std::function<void(Fixture&)> spoil;
    std::vector<std::string> issues;
};

template <class Fixture, class Check>
void expectRows(const Fixture& fixture, const std::vector<SpoiltRow<Fixture>>& rows, Check check) {
    ASSERT_EQ(texts(check(fixture)), std::vector<std::string>{}) << "the fixture itself must pass";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        auto spoilt = fixture;
        row.spoil(spoilt);
        EXPECT_EQ(texts(check(spoilt)), row.issues);
    }
}

} // namespace kobble::content::testing
