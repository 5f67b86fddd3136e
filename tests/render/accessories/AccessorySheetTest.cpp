/*
 * Checks that worn accessories really get drawn, first from a fixed list of ids and then from the
 * bundled wardrobe file. Both tests record the bare pet and the dressed pet and compare the number
 * of recorded entries, so a shape the drawing code does not know, which adds nothing, shows up as
 * a failure. The last test paints the fixed list into one large picture for a person to judge, as
 * the counts say nothing about how a piece looks. The ids, kinds and colours at the top are shared
 * by the first and last tests.
 */
#include "render/fixtures/Canvas.hpp"
#include "render/outfits/Recording.hpp"
#include "render/paint/Fonts.hpp"
#include "render/pet/PetArtwork.hpp"
#include "render/rig/Fur.hpp"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <array>
#include <gtest/gtest.h>
#include <string_view>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

using core::Kind;

// Every id worn above the body: the first catalogue, the second, and the pieces drawn elsewhere.
constexpr std::array<std::string_view, 94> accessoryIds{"tophat",
                                                        "beret",
                                                        "chefhat",
                                                        "brimhat",
                                                        "headband",
                                                        "helmet",
                                                        "crown",
                                                        "chullo",
                                                        "tam",
                                                        "gele",
                                                        "hairsticks",
                                                        "headphones",
                                                        "buckethat",
                                                        "beanie",
                                                        "cone",
                                                        "flowers",
                                                        "cap",
                                                        "bow",
                                                        "headset",
                                                        "gradcap",
                                                        "pencil",
                                                        "sunglasses",
                                                        "glasses",
                                                        "goggles",
                                                        "glasses3d",
                                                        "heartglasses",
                                                        "monocle",
                                                        "bowtie",
                                                        "ribbon",
                                                        "pendant",
                                                        "scarf",
                                                        "apron",
                                                        "cape",
                                                        "bandana",
                                                        "collar",
                                                        "tie",
                                                        "lanyard",
                                                        "fan",
                                                        "mic",
                                                        "sticks",
                                                        "magnifier",
                                                        "prop",
                                                        "laptop",
                                                        "mug",
                                                        "controller",
                                                        "backpack",
                                                        "books",
                                                        "cowboy",
                                                        "sailor",
                                                        "tricorn",
                                                        "earmuffs",
                                                        "visor",
                                                        "propeller",
                                                        "bunnyears",
                                                        "hardhat",
                                                        "aviators",
                                                        "starglasses",
                                                        "cateye",
                                                        "eyepatch",
                                                        "lei",
                                                        "medal",
                                                        "bell",
                                                        "pearls",
                                                        "ruffle",
                                                        "neckphones",
                                                        "balloon",
                                                        "ukulele",
                                                        "camera",
                                                        "icecream",
                                                        "skateboard",
                                                        "sprout",
                                                        "pompom",
                                                        "bowtiara",
                                                        "halfmoon",
                                                        "bowglasses",
                                                        "daisyglasses",
                                                        "daisychain",
                                                        "heartlocket",
                                                        "shellnecklace",
                                                        "bigbow",
                                                        "heartclips",
                                                        "butterflyclips",
                                                        "gardenhat",
                                                        "pearlband",
                                                        "butterflyglasses",
                                                        "flowerglasses",
                                                        "choker",
                                                        "beadnecklace",
                                                        "silkscarf",
                                                        "lacecollar",
                                                        "comfortscarf",
                                                        "officercap",
                                                        "judgewig",
                                                        "officerbadge"};

// Kinds with the narrowest, the widest and the highest heads.
constexpr std::array<Kind, 3> sheetKinds{Kind::cat, Kind::frog, Kind::penguin};

// Used in turn by index, so neighbours on the sheet differ in colour: chullo, at index 7, takes 7
// % 6 = 1, the red.
const std::array<const char*, 6> colours{"#3D7BE5", "#E5484D", "#2E8B57", "#7C3AED", "#22356F", "#0EA5A4"};

// Dresses a pet of default fur in one piece. The slot is head for every id, glasses and neckwear
// included, so the tests using this expect the shape alone to get a piece drawn. The index i only
// picks the colour.
PetLook wearing(Kind kind, std::string_view id, std::size_t i) {
    return {kind,
            std::string(Fur::defaults(kind)),
            {{std::string(id), colours[i % colours.size()], "head", std::nullopt}},
            std::nullopt,
            false};
}

TEST(AccessorySheet, EveryAccessoryDrawsOnEveryKind) {
    // Only the kinds listed in sheetKinds are drawn, so a new kind is covered once it is added
    // there.
    for (const Kind kind : sheetKinds) {
        const PetLook bare{kind, std::string(Fur::defaults(kind)), {}, std::nullopt, false};
        // The baseline is recorded once per kind, as the number of entries may differ between
        // bodies. Pose, mood and time are the same as for the dressed pet, so that only the piece
        // can change the count.
        const auto body = test::record(
            [&](const Painter& p) { PetArtwork::draw(bare, core::Pose::sit, core::Mood::neutral, 0, p); });
        for (std::size_t i = 0; i < accessoryIds.size(); ++i) {
            const auto dressed = test::record([&](const Painter& p) {
                PetArtwork::draw(wearing(kind, accessoryIds[i], i), core::Pose::sit, core::Mood::neutral, 0,
                                 p);
            });
            // The count must rise, not merely change: a piece that hides parts of the body has to
            // add more entries than it takes away.
            EXPECT_GT(dressed.size(), body.size()) << accessoryIds[i] << " on " << core::enumId(kind);
        }
    }
}

// Every piece of the bundled wardrobe worn above the body: (shape, slot) of each entry that has both.
std::vector<std::pair<std::string, std::string>> wornPieces(const QJsonValue& value) {
    std::vector<std::pair<std::string, std::string>> out;
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        // An object with only one of the two keys adds no pair itself, though its children are
        // still searched. A value that is not a string would come out as empty text.
        if (object.contains("shape") && object.contains("slot")) {
            out.emplace_back(object["shape"].toString().toStdString(),
                             object["slot"].toString().toStdString());
        }
        // The loop runs over the values, not the keys, and also below an entry that matched, so
        // pieces nested in other pieces are found at any depth. Parents come before their
        // children, and repeated pairs are kept.
        for (const QJsonValue& child : object) {
            const auto inner = wornPieces(child);
            out.insert(out.end(), inner.begin(), inner.end());
        }
    } else if (value.isArray()) {
        // Arrays hold no pair of their own and only pass on what their elements give. A list
        // holding one object with shape cap and slot head yields the single pair (cap, head).
        for (const QJsonValue& child : value.toArray()) {
            const auto inner = wornPieces(child);
            out.insert(out.end(), inner.begin(), inner.end());
        }
    }
    // Strings, numbers, booleans and null reach this point with an empty list, which ends the
    // recursion.
    return out;
}

TEST(AccessorySheet, EveryWornPieceOfTheBundledWardrobeIsDrawn) {
    // The path starts from the source directory, so the test does not depend on the folder it is
    // run from, and it reads the wardrobe as it stands in the tree.
    QFile file(QString(KOBBLE_SOURCE_DIR) + "/content/cosmetics.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto pieces = wornPieces(QJsonDocument::fromJson(file.readAll()).object());
    // Text that is not valid JSON gives an empty object and so no pieces. Without this check the
    // loop below would then run zero times and the test would pass.
    ASSERT_GT(pieces.size(), 100u);
    // The wardrobe is checked on the cat alone, which keeps the many pieces to one recording each.
    const PetLook bare{Kind::cat, std::string(Fur::defaults(Kind::cat)), {}, std::nullopt, false};
    const auto body = test::record(
        [&](const Painter& p) { PetArtwork::draw(bare, core::Pose::sit, core::Mood::neutral, 0, p); });
    for (const auto& [shape, slot] : pieces) {
        // Stage decor and treats are props of the scene, not worn; custom pieces carry their own paths.
        if (slot != "head" && slot != "face" && slot != "neck" && slot != "hand") continue;
        // The id custom names no built-in drawing, and the look made here has no paths to give it,
        // so nothing could be expected to appear.
        if (shape == "custom") continue;
        // A fresh copy for each piece keeps outfits from piling up, which would let an earlier
        // piece hide that a later one draws nothing.
        PetLook dressed = bare;
        // Unlike the fixed list above, each piece is worn in its own slot from the file. The
        // colour does not matter, as only the number of entries is compared.
        dressed.outfit = {{shape, "#3D7BE5", slot, std::nullopt}};
        const auto drawn = test::record(
            [&](const Painter& p) { PetArtwork::draw(dressed, core::Pose::sit, core::Mood::neutral, 0, p); });
        EXPECT_GT(drawn.size(), body.size()) << shape << " in " << slot;
    }
}

// Every accessory on each kind, one block of rows per kind, 16 cells across; for a person to look at.
TEST(AccessorySheet, WritesTheContactSheet) {
    // Text is painted on the sheet, and Qt needs its application object before fonts can be used.
    test::ensureGuiApplication();
    constexpr int cell = 160;
    constexpr int across = 16;
    // Rounds up, so a last row that is only partly filled still gets its space: (94 + 15) / 16
    // gives 6 rows, whose 96 cells leave two empty.
    const int rowsPerKind = static_cast<int>((accessoryIds.size() + across - 1) / across);
    // Three kinds of six rows each make a picture of 2560 by 2880 pixels. The height follows from
    // the lists, so adding an id or a kind needs no change here.
    QImage sheet(across * cell, static_cast<int>(sheetKinds.size()) * rowsPerKind * cell,
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, so the whole sheet has to be filled before
    // anything is drawn over it.
    sheet.fill(QColor("#F4F1EA"));
    QPainter qp(&sheet);
    qp.setFont(Fonts::artFont(11, false));
    for (std::size_t k = 0; k < sheetKinds.size(); ++k) {
        for (std::size_t i = 0; i < accessoryIds.size(); ++i) {
            // The size asked for is 160 · 120 / 140, about 137.1, which is less than the cell.
            // Writing 120.0 keeps the fraction that whole-number division would drop.
            const auto image = PetArtwork::image(wearing(sheetKinds[k], accessoryIds[i], i), core::Pose::sit,
                                                 core::Mood::neutral, 0, cell * 120.0 / 140, 1);
            // The picture may be missing, and it is dereferenced below, so the test has to stop
            // here and not just note the failure.
            ASSERT_TRUE(image.has_value());
            const int x = static_cast<int>(i % across) * cell;
            // Whole blocks of earlier kinds come first, then the row within this one. The last id
            // on the third kind, index 93, lands in column 93 % 16 = 13 and row 2 · 6 + 93 / 16 =
            // 17, at x 2080 and y 2720.
            const int y = (static_cast<int>(k) * rowsPerKind + static_cast<int>(i / across)) * cell;
            qp.drawImage(x, y, *image);
            qp.setPen(QColor("#241F2B"));
            // The name goes on after the picture so that it stays readable on top, with its
            // baseline 4 pixels above the cell's lower edge. A string_view need not end in a null,
            // so the length is passed along.
            qp.drawText(x + 4, y + cell - 4,
                        QString::fromUtf8(accessoryIds[i].data(), static_cast<int>(accessoryIds[i].size())));
        }
    }
    // The painter must let go of the sheet before it is saved; otherwise it would stay active on
    // the image until the end of the test.
    qp.end();
    // Only the saving is checked here; what the sheet shows is left to whoever opens it.
    EXPECT_TRUE(test::savePicture(sheet, test::outputDir() / "accessories.png"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render
