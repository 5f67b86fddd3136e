/*
 * Checks what a held item works out from its own fields: weight, strain, carry style, names,
 * badge, preview and whether a return is planned. The items are plain values built by item() with
 * no pets or stage behind them, and prop() turns one into what the stage draws at a given time.
 * Many cases sit right on a limit, so a limit that moves by one shows up here.
 */
#include "app/held/HeldItem.hpp"

#include "content/text/TextMeasure.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using Kind = HeldItem::Kind;
using stage::HeldWeight;

// The holding time starts at a fixed second, so prop() asked for that same second describes an
// item that was only just picked up.
HeldItem item(Kind kind, std::int64_t size, std::string title = "thing") {
    HeldItem made;
    made.id = core::Uuid::random();
    made.pet = core::Uuid::random();
    made.kind = kind;
    made.title = std::move(title);
    made.size = size;
    made.since = core::Date::fromSeconds(1'000'000);
    return made;
}

TEST(HeldItem, WeighsTextsByCharactersFilesByBytesAndNotesLight) {
    struct Case {
        Kind kind;
        std::int64_t size;
        bool weightKnown;
        HeldWeight weight;
    };
    // Text limits are 120, 1,500 and 8,000 characters, each the first size of the heavier class,
    // and links share them. A note stays light at any size tried, and an unknown weight counts as
    // medium whatever the size says, even for a file of 10 bytes.
    const std::vector<Case> cases{
        {Kind::text, 119, true, HeldWeight::light},     {Kind::text, 120, true, HeldWeight::medium},
        {Kind::text, 1'499, true, HeldWeight::medium},  {Kind::text, 1'500, true, HeldWeight::heavy},
        {Kind::link, 7'999, true, HeldWeight::heavy},   {Kind::text, 8'000, true, HeldWeight::huge},
        {Kind::note, 20'000, true, HeldWeight::light},  {Kind::image, 199'999, true, HeldWeight::light},
        {Kind::image, 200'000, true, HeldWeight::medium}, {Kind::file, 20'000'000, true, HeldWeight::heavy},
        {Kind::files, 500'000'000, true, HeldWeight::huge}, {Kind::file, 10, false, HeldWeight::medium},
        {Kind::folder, 0, false, HeldWeight::medium},
    };
    for (const auto& c : cases) {
        auto held = item(c.kind, c.size);
        held.weightKnown = c.weightKnown;
        EXPECT_EQ(held.weight(), c.weight) << core::enumId(c.kind) << " of " << c.size;
    }
}

TEST(HeldItem, StrainsAndComplainsWithTheTimeHeld) {
    // A medium load: thresholds at 30, 90 and 240 minutes.
    EXPECT_EQ(stage::complaintStage(HeldWeight::medium, 60 * 60), 1);
    // Compared with a tolerance because the result is a computed fraction. The loudness below is
    // 0.85 of this strain: 0.85 × 0.35 = 0.2975.
    EXPECT_NEAR(stage::strain(HeldWeight::medium, 60 * 60), 0.35, 1e-9);
    EXPECT_NEAR(stage::loudness(HeldWeight::medium, 60 * 60), 0.2975, 1e-9);
    // A negative time, as after a clock set back, counts as no strain, and a very long one stops
    // at 1.
    EXPECT_EQ(stage::strain(HeldWeight::huge, -50), 0);
    EXPECT_EQ(stage::strain(HeldWeight::light, 601 * 60), 1.0);
    EXPECT_EQ(stage::complaintStage(HeldWeight::huge, 90 * 60), 3);
    // The gap shrinks as strain grows: 11 × 0.2 = 2.2 minutes come off the longest gap of 14.
    // Strain below zero is treated as zero, so the gap never exceeds 14.
    EXPECT_EQ(stage::complaintGapMinutes(0.2), 14 - 2.2);
    EXPECT_EQ(stage::complaintGapMinutes(-1), 14);
}

TEST(HeldItem, PicksAndCyclesCarryStyles) {
    using stage::CarryStyle;
    EXPECT_EQ(stage::pickCarry(0), CarryStyle::basket);
    // The draws stay on either side of 0.4 and avoid the border itself.
    EXPECT_EQ(stage::pickCarry(0.39), CarryStyle::basket);
    EXPECT_EQ(stage::pickCarry(0.41), CarryStyle::pad);
    EXPECT_EQ(stage::pickCarry(0.99), CarryStyle::pole);
    EXPECT_EQ(stage::otherCarry(CarryStyle::basket), CarryStyle::pole);
    EXPECT_EQ(stage::otherCarry(CarryStyle::pole), CarryStyle::pad);
    EXPECT_EQ(item(Kind::text, 3).prop(core::Date::fromSeconds(1'000'000)).style, CarryStyle::basket);
}

TEST(HeldItem, NeverNamesASecretByItsText) {
    auto held = item(Kind::text, 16, "hunter2hunter2ab");
    held.text = "hunter2hunter2ab";
    held.secret = true;
    held.detail = "Characters: 16";
    EXPECT_EQ(held.tag(), "A private thing");
    EXPECT_EQ(held.spokenName(), "A private thing");
    const auto prop = held.prop(held.since);
    EXPECT_TRUE(prop.masked);
    // The prop still carries the real title, and masked is what marks it as hidden. The tag, full
    // text, badge and detail give nothing away on their own.
    EXPECT_EQ(prop.title, held.title);
    EXPECT_EQ(prop.tag, "A private thing");
    EXPECT_FALSE(prop.fullText);
    EXPECT_FALSE(prop.badge);
    EXPECT_EQ(prop.detail, "");

    // The same item without the mark shows its text again, so the hiding hangs on secret alone and
    // nothing was erased.
    held.secret = false;
    EXPECT_EQ(held.tag(), "Some text");
    EXPECT_EQ(held.spokenName(), "Some text: hunter2hunter2ab");
    EXPECT_EQ(held.prop(held.since).fullText, "hunter2hunter2ab");
}

TEST(HeldItem, ShowsShortTextsWholeAndLongOnesAsOneLine) {
    const std::string sixty(60, 'a');
    // The item's own title is cut to 40 characters, yet the prop shows all 60, so its title is
    // taken from the text.
    auto whole = item(Kind::text, 60, sixty.substr(0, 40));
    whole.text = sixty;
    EXPECT_EQ(whole.prop(whole.since).title, sixty);
    EXPECT_EQ(whole.prop(whole.since).fullText, sixty);

    auto longer = whole;
    // At 63 characters the text is too long to show whole. A cut at the length limit would fall
    // inside theta, so the line goes back to the last full word and ends in an ellipsis.
    longer.text = "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda";
    const auto prop = longer.prop(longer.since);
    EXPECT_FALSE(prop.fullText);
    EXPECT_EQ(prop.title, "alpha beta gamma delta epsilon zeta eta…");

    auto note = item(Kind::note, 11, "one");
    // Line breaks and trailing spaces collapse to single spaces in the preview, while the spoken
    // name uses the stored title.
    note.text = "one\n\ntwo  ";
    EXPECT_EQ(note.prop(note.since).title, "one two");
    EXPECT_EQ(note.tag(), "A note");
    EXPECT_EQ(note.spokenName(), "A note: one");
}

TEST(HeldItem, CutsThePreviewByWholeCharacters) {
    // Fifty flags, each one character of two code points: the cut never splits one.
    std::string flags;
    for (int i = 0; i < 50; ++i) flags += "\U0001F1EB\U0001F1F7";
    const auto cut = stage::HeldProp::previewLine(flags);
    // 44 flags and the ellipsis make 45 characters, although the flags alone are 88 code points
    // and far more bytes.
    EXPECT_EQ(content::graphemeCount(cut), 45);
    EXPECT_TRUE(cut.ends_with("\U0001F1F7…"));
}

TEST(HeldItem, BadgesLinksAndImagesOnly) {
    EXPECT_EQ(item(Kind::link, 20).badge(), (stage::HeldBadge{"URL", "#2F6FDB"}));
    EXPECT_EQ(item(Kind::image, 20).badge(), (stage::HeldBadge{"IMG", "#2E9E6B"}));
    for (const auto kind : {Kind::text, Kind::note, Kind::files}) EXPECT_FALSE(item(kind, 20).badge());
    auto files = item(Kind::files, 20);
    files.paths = {"/a", "/b", "/c"};
    EXPECT_EQ(files.prop(files.since).count, 3);
}

TEST(HeldItem, ClassifiesFilesByTheirExtension) {
    using stage::HeldFileClass;
    struct Case {
        std::string_view extension;
        bool directory;
        HeldFileClass fileClass;
    };
    // Case, a leading dot and spaces around the extension do not matter. The whole extension is
    // compared, so mts is video although ts is code. A directory is a folder unless its extension
    // says otherwise, as app does.
    const std::vector<Case> cases{
        {".PNG ", false, HeldFileClass::image}, {"TS", false, HeldFileClass::code},   {"mts", false, HeldFileClass::video},
        {"", true, HeldFileClass::folder},      {"", false, HeldFileClass::other},    {"app", true, HeldFileClass::app},
        {"qqqzz", false, HeldFileClass::other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stage::classifyExtension(c.extension, c.directory), c.fileClass) << c.extension;
    // Only the last extension counts, here gz.
    EXPECT_EQ(stage::classifyPath("/a/b/archive.tar.gz", false), HeldFileClass::archive);

    auto file = item(Kind::file, 10, "main.rs");
    file.paths = {"/src/main.rs"};
    EXPECT_EQ(file.badge(), (stage::HeldBadge{"RS", "#35495E"}));
    // The badge follows the path and not the title, which still says main.rs. An extension without
    // a badge of its own falls back to FILE.
    file.paths = {"/tmp/notes.backup"};
    EXPECT_EQ(file.badge(), (stage::HeldBadge{"FILE", "#6B7280"}));
    auto folder = item(Kind::folder, 0, "Photos");
    EXPECT_EQ(folder.badge(), std::nullopt);
}

TEST(HeldItem, IsScheduledOnlyByAReturnRule) {
    auto held = item(Kind::text, 5);
    EXPECT_FALSE(held.scheduled());
    held.returnMeetingStart = held.since;
    // The field is an optional bool, and a stored false means no return rule just as an empty one
    // does. A meeting start alone does not schedule anything either.
    held.returnOnFocusEnd = false;
    EXPECT_FALSE(held.scheduled());
    held.returnOnFocusEnd = true;
    EXPECT_TRUE(held.scheduled());
    // Cleared so that the app is the only rule left to make the item scheduled.
    held.returnOnFocusEnd.reset();
    held.returnApp = "org.example.Mail";
    EXPECT_TRUE(held.scheduled());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
