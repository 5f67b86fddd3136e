/*
 * Checks the inbox file on a real disk: its place, its permissions, and what a missing, replaced
 * or oversized file reads as. The fixture points XDG_DATA_HOME at a temporary folder for the
 * length of a test, so the user's own inbox is never touched. The variable belongs to the whole
 * process, so these tests can't share one with others that read it at the same moment.
 */
#include "app/deliveries/DeliveryInboxFile.hpp"

#include "deliveries/fixtures/DeliveryKeys.hpp"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;
using deliveries::DeliveryInbox;

const core::Date kNow = core::Date::fromSeconds(1'700'000'000);

// Only the permission bits are kept, without the file type. A failed stat fails the test and
// yields 0.
unsigned modeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
}

struct InboxFile : ::testing::Test {
    // The order of the members matters: root is read from home, and saved takes the old value
    // before the constructor body overwrites it.
    QTemporaryDir home;
    fs::path root = home.path().toStdString();
    std::optional<std::string> saved =
        std::getenv("XDG_DATA_HOME") ? std::optional<std::string>(std::getenv("XDG_DATA_HOME")) : std::nullopt;

    InboxFile() { ::setenv("XDG_DATA_HOME", home.path().toUtf8().constData(), 1); }
    ~InboxFile() override {
        // A variable that was not set before has to be removed again, since an empty value is not
        // the same as none.
        if (saved) ::setenv("XDG_DATA_HOME", saved->c_str(), 1);
        else ::unsetenv("XDG_DATA_HOME");
    }

    static DeliveryInbox oneItem() {
        DeliveryInbox inbox;
        // The id is random, so two calls give two different inboxes and a test can tell which one
        // was saved last.
        inbox.add({.id = core::Uuid::random(),
                   .from = "h-Sender1",
                   .fromName = "Mira",
                   .envelope = deliveries::test::signedEnvelope().text(),
                   .received = kNow,
                   .playableUntil = kNow.adding(3'600)},
                  deliveries::test::nonce);
        return inbox;
    }
};

TEST_F(InboxFile, LivesInItsOwnPrivateFolderAndIsReplacedWhole) {
    const auto path = DeliveryInboxFile::path();
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, root / "Kobble" / "Deliveries" / "inbox.json");
    EXPECT_EQ(modeOf(path->parent_path()), 0700u);
    EXPECT_EQ(DeliveryInboxFile::load(*path, kNow), DeliveryInbox{}) << "no file yet";

    ASSERT_TRUE(DeliveryInboxFile::save(*path, oneItem()));
    DeliveryInbox second = oneItem();
    second.met.insert("h-Sender1");
    ASSERT_TRUE(DeliveryInboxFile::save(*path, second));
    EXPECT_EQ(modeOf(*path), 0600u);
    EXPECT_EQ(DeliveryInboxFile::load(*path, kNow), second);
    EXPECT_EQ(std::distance(fs::directory_iterator(path->parent_path()), fs::directory_iterator{}), 1)
        << "no temporary file left beside it";

    DeliveryInboxFile::erase(*path);
    EXPECT_FALSE(fs::exists(*path));
    DeliveryInboxFile::erase(*path); // already gone: nothing to say
}

TEST_F(InboxFile, SavingMakesAFolderThatWentMissing) {
    const fs::path file = root / "gone" / "Deliveries" / "inbox.json";
    ASSERT_TRUE(DeliveryInboxFile::save(file, oneItem()));
    EXPECT_EQ(modeOf(file.parent_path()), 0700u);
    EXPECT_EQ(DeliveryInboxFile::load(file, kNow).items.size(), 1u);
}

TEST_F(InboxFile, AFileTooLargeReadsEmptyAndStaysUntilTheNextSave) {
    const fs::path file = root / "inbox.json";
    const auto text = oneItem().text();
    ASSERT_TRUE(text);
    // Spaces after the JSON do not change its meaning, so size is the only reason for it to read
    // as empty. The stream is a temporary and closes at the end of the statement, before the size
    // is taken.
    std::ofstream(file) << *text << std::string(DeliveryInbox::maxFileBytes, ' ');
    const auto size = fs::file_size(file);
    EXPECT_EQ(DeliveryInboxFile::load(file, kNow), DeliveryInbox{});
    EXPECT_EQ(fs::file_size(file), size);

    // Cutting back to the length of the text removes exactly the spaces.
    fs::resize_file(file, text->size()); // the same inbox within the limit
    EXPECT_EQ(DeliveryInboxFile::load(file, kNow).items.size(), 1u);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
