#pragma once

#include "core/Json.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::brain::testing {

// One way of spoiling a good stored object, and the key the read must then blame.
struct BrokenJsonCase {
    std::string name;
    std::function<void(core::Json&)> breakIt;
    std::string path;
};

// Each case applied to the stored form of `good` must fail to read, naming `path`.
template <class T>
void expectEachCaseFails(const T& good, const std::vector<BrokenJsonCase>& cases) {
    const core::Json stored = core::Json::parse(core::encodeText(good));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::Json broken = stored;
        c.breakIt(broken);
        const auto read = core::decodeText<T>(broken.dump());
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error().path, c.path) << read.error().describe();
    }
}

// Writing and reading back gives an equal value.
template <class T>
void expectRoundTrip(const T& value) {
    const auto back = core::decodeText<T>(core::encodeText(value));
    ASSERT_TRUE(back.has_value()) << back.error().describe();
    EXPECT_EQ(*back, value);
}

} // namespace kobble::brain::testing
