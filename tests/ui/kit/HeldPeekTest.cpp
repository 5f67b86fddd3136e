/*
 * Checks what a peek at a held item shows: the item is looked up by id in a list, its content is
 * settled by the first rule that fits, and the holder line is built from a name callback. Secrecy
 * comes before the text, a decodable picture or icon before words, and the title is the last
 * resort. Every item is built in memory, with a real PNG for the icon.
 */
#include "ui/kit/HeldPeek.hpp"

#include "render/fixtures/Canvas.hpp"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

const core::Uuid miso = *core::Uuid::parse("00000000-0000-4000-8000-000000000001");

// Encodes a real 4 by 4 PNG, since the icon case passes only if the bytes decode. The QBuffer
// writes straight into `bytes`, which is copied out after the save.
app::HeldBytes png() {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    image.save(&buffer, "PNG");
    return {core::Bytes(bytes.begin(), bytes.end())};
}

app::HeldItem item(app::HeldItem::Kind kind, std::optional<std::string> text = std::nullopt, core::Uuid pet = miso) {
    app::HeldItem held;
    held.id = core::Uuid::random();
    held.pet = pet;
    held.kind = kind;
    held.title = "Title";
    held.text = std::move(text);
    held.detail = "12 words";
    return held;
}

// An unknown pet gets an empty name, which is why the orphan's expected holder line starts with a
// space.
std::string name(const core::Uuid& pet) { return pet == miso ? "Miso" : ""; }

TEST(HeldPeek, ShowsTheFirstRuleThatApplies) {
    render::test::ensureGuiApplication();
    // The item has both text and the secret mark, so the expected fixed sentence proves that the
    // mark wins and the text stays out of the peek.
    auto secret = item(app::HeldItem::Kind::text, "hunter2");
    secret.secret = true;
    auto icon = item(app::HeldItem::Kind::image);
    icon.iconData = png();
    auto broken = item(app::HeldItem::Kind::image, "what it said");
    // Three bytes that do not decode, and no icon to fall back on, so the peek has to move on to
    // the item's text.
    broken.imageData = app::HeldBytes{{1, 2, 3}};
    const auto untitled = item(app::HeldItem::Kind::text);
    const auto orphan = item(app::HeldItem::Kind::note, "a note", core::Uuid::random());
    const std::vector<app::HeldItem> held{secret, icon, broken, untitled, orphan};

    struct Case {
        // Refers to the locals above, while `held` has copies of them. The lookup still matches
        // because a copy keeps its id.
        const app::HeldItem& item;
        HeldPeek::Content content;
        std::string text;
        std::string holder;
    };
    const Case cases[] = {
        {secret, HeldPeek::Content::secret, "A private thing. Copy it back to paste it.", "Miso is holding"},
        {icon, HeldPeek::Content::image, "Title", "Miso is holding"},          // no picture, but its icon
        {broken, HeldPeek::Content::text, "what it said", "Miso is holding"},  // bytes that are no picture
        {untitled, HeldPeek::Content::text, "Title", "Miso is holding"},
        {orphan, HeldPeek::Content::text, "a note", " is holding"},             // its pet is gone
    };
    for (const Case& c : cases) {
        const HeldPeek peek = heldPeek(held, c.item.id, name);
        ASSERT_TRUE(peek.found);
        EXPECT_EQ(peek.content, c.content) << c.text;
        EXPECT_EQ(peek.text, c.text);
        EXPECT_EQ(peek.holder, c.holder);
        // The picture is present exactly when the content is an image, so the item with broken
        // bytes must not carry an empty one.
        EXPECT_EQ(peek.image.has_value(), c.content == HeldPeek::Content::image);
    }
    EXPECT_FALSE(heldPeek(held, core::Uuid::random(), name).found) << "taken back meanwhile";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
