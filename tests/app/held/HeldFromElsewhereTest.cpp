/*
 * Checks holding things handed in from outside the pets' own menus: files named by path, or the
 * selected text when the list is empty. holdSelection answers the caller with the holder's name or
 * an error sentence, and separately a pet may say a line on the stage, so the tests check both.
 */
#include "app/fixtures/HeldRig.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using namespace heldtest;

// Keeps clipboard and selection apart, so a test that fills only the selection proves that it is
// the one read. Writes are ignored.
struct SelectingClipboard final : HeldClipboard {
    ClipboardContent clipboard, selection;
    ClipboardContent read() const override { return clipboard; }
    ClipboardContent readSelection() const override { return selection; }
    void writeText(const std::string&, bool) override {}
    void writePng(const core::Bytes&) override {}
    void writeFiles(const std::vector<std::string>&) override {}
};

TEST(HeldFromElsewhere, AFreePetHoldsTheNamedFilesOrTheSelectedText) {
    Rig rig;
    auto selecting = std::make_shared<SelectingClipboard>();
    const auto miso = rig.f.add("Miso");
    const auto folder = std::filesystem::temp_directory_path() / ("kobble-hold-" + core::Uuid::random().text());
    std::filesystem::create_directories(folder);
    const auto file = (folder / "notes.txt").string();
    std::ofstream(file) << "milk";

    auto held = rig.start(selecting);
    const auto gone = (folder / "gone.txt").string();
    EXPECT_EQ(held->holdSelection({gone}), std::unexpected("Can't find " + gone + ".")) << "files that are not there are not held";
    EXPECT_TRUE(rig.stage.said.empty()) << "no pet is asked, so none says it is too much";
    // A missing path in a mixed list is dropped and the rest is held; only a list with nothing
    // left is an error.
    EXPECT_EQ(held->holdSelection({file, (folder / "gone.txt").string()}), HeldItems::Held("Miso")) << "who holds it";
    ASSERT_NE(held->heldItem(miso), nullptr);
    EXPECT_EQ(held->heldItem(miso)->paths, std::vector{file});

    // Miso still holds notes.txt, so nobody is free, but being out it can say so on the stage.
    EXPECT_EQ(held->holdSelection({}), std::unexpected(std::string("No pet is free to hold it right now.")));
    EXPECT_EQ(rig.stage.lastLine(), "held.busy");
    held->letGo(held->heldItem(miso)->id);

    // A concealed selection is refused after a pet was chosen, which is why the error names Miso
    // and the pet speaks.
    selecting->selection = {.concealed = true, .text = "hunter2hunter2"};
    EXPECT_EQ(held->holdSelection({}), std::unexpected(std::string("Miso couldn't hold that.")));
    EXPECT_EQ(rig.stage.lastLine(), "held.private");
    EXPECT_TRUE(held->items().empty());
    selecting->selection = {.text = "the selected words"};
    EXPECT_EQ(held->holdSelection({}), HeldItems::Held("Miso"));
    ASSERT_NE(held->heldItem(miso), nullptr);
    EXPECT_EQ(held->heldItem(miso)->text, "the selected words");
    std::filesystem::remove_all(folder);
}

TEST(HeldFromElsewhere, NobodyOutMeansNobodySpeaks) {
    Rig rig;
    const auto pip = rig.f.add("Pip");
    // The only pet is at home, so the caller gets the same error as when all are busy, but no line
    // is spoken.
    rig.f.pet(pip).status = brain::PetStatus::Home{};
    auto held = rig.start();
    EXPECT_EQ(held->holdSelection({}), std::unexpected(std::string("No pet is free to hold it right now.")));
    EXPECT_TRUE(rig.stage.said.empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
