/*
 * Checks that UserDefaults keeps string values in a file from one instance to the next, and that a
 * file it cannot take counts as empty. Each case works in a temporary folder of its own, and a
 * second instance on the same path shows what really reached the disk.
 */
#include "platform/version/UserDefaults.hpp"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

struct Folder {
    QTemporaryDir dir;
    // Must stay below dir, whose path its initialiser reads.
    std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / UserDefaults::fileName;

    void put(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }
};

TEST(UserDefaults, WhatIsWrittenIsThereAtTheNextStart) {
    Folder f;
    // Quotes, backslashes and a non-ASCII letter: the value is JSON itself and has to survive
    // being escaped inside the file.
    const std::string body = R"({"policy": "{\"message\": \"é \\\"x\\\"\"}", "signature": "AAAA"})";
    {
        UserDefaults defaults(f.file);
        EXPECT_EQ(defaults.read("versionGate.status"), std::nullopt);
        defaults.write("versionGate.status", body);
        defaults.write("versionGate.switches", "{}");
        defaults.write("versionGate.switches", "{\"switches\": \"x\"}");
        defaults.write("versionGate.lookRevoked", "\xFF"); // not UTF-8: not kept
        EXPECT_EQ(defaults.read("versionGate.status"), body);
    }
    const UserDefaults again(f.file);
    EXPECT_EQ(again.read("versionGate.status"), body);
    EXPECT_EQ(again.read("versionGate.switches"), "{\"switches\": \"x\"}");
    EXPECT_EQ(again.read("versionGate.lookRevoked"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(f.file).concat(".new")));
}

TEST(UserDefaults, AFileThatCannotBeReadStartsEmptyAndIsReplacedWhole) {
    // Well-formed, but 9 bytes over largestFile (7 before the letters, 2 after), so size alone
    // rules it out.
    const std::string tooLarge = "{\"a\": \"" + std::string(UserDefaults::largestFile, 'a') + "\"}";
    for (const std::string& text :
         {std::string("not json"), std::string("[\"a\"]"), std::string(R"({"a": 5})"), tooLarge}) {
        Folder f;
        f.put(text);
        UserDefaults defaults(f.file);
        EXPECT_EQ(defaults.read("a"), std::nullopt) << text.substr(0, 20);
        defaults.write("b", "kept");
        EXPECT_EQ(UserDefaults(f.file).read("b"), "kept") << text.substr(0, 20);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
