/*
 * Checks when a held file or copied picture asks for a preview and what becomes of the answer.
 * PendingPreviews records a request with its callback instead of making a picture, so a test
 * decides when the answer comes: while the item is held, after it was let go, or after the
 * LiveHeldItems is gone. Both holdCopied and syncHeld can ask; an accepted answer shows on the
 * held item and on the stage.
 */
#include "app/fixtures/HeldRig.hpp"
#include "core/fixtures/RemoveFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using namespace heldtest;

// A maker whose pictures the test finishes by hand, as the main thread would get them.
struct PendingPreviews final : HeldPreviews {
    struct Asked {
        std::string path;
        stage::HeldFileClass fileClass;
        std::function<void(HeldPreview)> done;
    };
    std::vector<Asked> asked;
    std::vector<std::function<void(std::optional<HeldPreview>)>> images;
    void makeFromImage(const core::Bytes&, std::function<void(std::optional<HeldPreview>)> done) override {
        images.push_back(std::move(done));
    }
    void make(const std::string& path, stage::HeldFileClass fileClass, std::function<void(HeldPreview)> done) override {
        asked.push_back({path, fileClass, std::move(done)});
    }
};

struct Files {
    // The random part gives concurrent runs separate folders. This initialiser runs before the
    // constructor body, which creates the folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kobble-previews-" + core::Uuid::random().text());
    Files() { std::filesystem::create_directories(folder); }
    ~Files() { kobble::test::removeFolder(folder); }
    std::string make(const std::string& name) {
        std::ofstream(folder / name) << "bytes";
        return (folder / name).string();
    }
};

// One pet holding for the user, with the maker above.
struct Previewing {
    // The order of members matters twice: held is built last, from the ones above it, and
    // destroyed first, and the tests unpack the members by position.
    Files files;
    Rig rig;
    std::shared_ptr<PendingPreviews> previews = std::make_shared<PendingPreviews>();
    core::Uuid miso = rig.f.add("Miso");
    std::unique_ptr<LiveHeldItems> held = [this] {
        // The maker has to be in the rig before start(), or the held items would be built without
        // it.
        rig.previews = previews;
        return rig.start();
    }();
};

TEST(HeldPreviewing, PicturesAndVideosGetAPreviewOnceAndOthersNone) {
    Previewing t;
    auto& [files, rig, previews, miso, held] = t;
    struct Case {
        std::string name;
        std::optional<stage::HeldFileClass> asked;
    };
    const std::vector<Case> cases{{"photo.jpg", stage::HeldFileClass::image},
                                  {"clip.mp4", stage::HeldFileClass::video},
                                  {"report.pdf", std::nullopt},
                                  {"notes.txt", std::nullopt}};
    for (const auto& c : cases) {
        previews->asked.clear();
        rig.clipboard->content = {.files = {files.make(c.name)}};
        ASSERT_TRUE(held->holdCopied(miso));
        ASSERT_EQ(previews->asked.size(), c.asked ? 1u : 0u) << c.name;
        if (c.asked) {
            EXPECT_EQ(previews->asked[0].fileClass, *c.asked);
            const HeldPreview poster{.look = stage::HeldProp::Look::poster, .image = HeldBytes{{1, 2, 3}}, .duration = 4.5};
            previews->asked[0].done(poster);
            EXPECT_EQ(held->heldItem(miso)->preview, poster) << c.name;
            EXPECT_EQ(rig.stage.props.at(miso).duration, 4.5);
            EXPECT_EQ(rig.start()->items().front().preview, poster) << "the preview is stored with the item";
            held->syncHeld();
            EXPECT_EQ(previews->asked.size(), 1u) << "a made preview is never made again";
        }
        // The pet ends each pass with nothing in its hold, so the next file starts from the same
        // state.
        held->letGo(held->heldItem(miso)->id);
    }
}

TEST(HeldPreviewing, AMissingFileWaitsAndATakenBackItemKeepsNothing) {
    Previewing t;
    auto& [files, rig, previews, miso, held] = t;
    const auto photo = files.make("photo.png");
    rig.clipboard->content = {.files = {photo}};
    // The path was copied while the file existed; the rename makes it point at nothing by the time
    // the pet takes it.
    std::filesystem::rename(photo, photo + ".moved");
    ASSERT_TRUE(held->holdCopied(miso));
    EXPECT_TRUE(previews->asked.empty()) << "a missing file makes no preview";
    std::filesystem::rename(photo + ".moved", photo);
    held->syncHeld();
    ASSERT_EQ(previews->asked.size(), 1u) << "the next sync tries again";

    held->letGo(held->heldItem(miso)->id);
    // The answer comes for an item that is no longer held. It must not bring the item back,
    // neither in the live list nor in the stored one that a new start reads.
    previews->asked[0].done({.look = stage::HeldProp::Look::icon});
    EXPECT_TRUE(held->items().empty());
    EXPECT_TRUE(rig.start()->items().empty());

    rig.clipboard->content = {.files = {photo}};
    ASSERT_TRUE(held->holdCopied(miso));
    auto done = previews->asked.back().done;
    // The callback outlives the object that handed it out, so it has to notice by itself that its
    // owner is gone before touching anything of it.
    held.reset();
    done({.look = stage::HeldProp::Look::icon}); // the held items are gone: nothing happens
}

TEST(HeldPreviewing, ACopiedPictureGetsItsThumbnailUnlessItGivesNone) {
    Previewing t;
    auto& [files, rig, previews, miso, held] = t;
    const core::Bytes png{0x89, 'P', 'N', 'G'};
    rig.clipboard->content = {.png = png};
    ASSERT_TRUE(held->holdCopied(miso));
    ASSERT_EQ(previews->images.size(), 1u);
    previews->images[0](std::nullopt);
    EXPECT_FALSE(held->heldItem(miso)->preview) << "no picture, no preview";
    // An empty answer leaves the item without a preview, so it still counts as needing one: this
    // sync raises the requests from one to two.
    held->syncHeld();
    ASSERT_EQ(previews->images.size(), 2u);
    const HeldPreview thumbnail{.look = stage::HeldProp::Look::thumbnail, .image = HeldBytes{{7}}};
    previews->images[1](thumbnail);
    EXPECT_EQ(held->heldItem(miso)->preview, thumbnail);
    EXPECT_EQ(rig.stage.props.at(miso).look, stage::HeldProp::Look::thumbnail);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
