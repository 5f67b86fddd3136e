/*
 * Checks holdingCards(), which turns HoldingReads into the staying-awake card and the rows of held
 * things. held() and reads() build the input: one known pet, the given items, and two callbacks
 * that word the return and the age. The tests then change single fields and compare the finished
 * texts.
 */
#include "ui/home/cards/HoldingCards.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

const core::Uuid miso = *core::Uuid::parse("00000000-0000-4000-8000-000000000001");

// Each item gets a fresh id and the same "Text" detail whatever its kind, so a row's file flag has
// to come from the kind and not from the detail.
app::HeldItem held(std::string title, app::HeldItem::Kind kind, core::Uuid pet = miso) {
    app::HeldItem item;
    item.id = core::Uuid::random();
    item.pet = pet;
    item.kind = kind;
    item.title = std::move(title);
    item.detail = "Text";
    return item;
}

// Only Miso is known here, so an item of another pet has no name to show. The age is a fixed text,
// which keeps the expected details independent of the clock; an unset return flag counts as no
// return.
HoldingReads reads(std::vector<app::HeldItem> items) {
    return {.pets = {{miso, "Miso", HomePet::Where::out}},
            .held = std::move(items),
            .bringBack = [](const app::HeldItem& item) -> std::optional<std::string> {
                if (item.returnOnFocusEnd.value_or(false)) return "when your focus ends";
                return std::nullopt;
            },
            .ago = [](core::Date) { return std::string("5 minutes ago"); }};
}

TEST(HoldingCards, StayingAwakeShowsOnlyWithANoteWhileSomethingIsHeldAwake) {
    struct Case {
        std::optional<std::string> note;
        bool holding;
        bool shown;
    };
    // The card needs both: a note with nothing held awake ("Refused") shows nothing, and so does
    // holding without a note.
    for (const Case& c : {Case{"Staying awake while a download finishes", true, true}, Case{"Refused", false, false},
                         Case{std::nullopt, true, false}}) {
        HoldingReads r = reads({});
        r.awakeNote = c.note;
        r.awakeHolding = c.holding;
        EXPECT_EQ(holdingCards(r).awake.has_value(), c.shown) << c.note.value_or("none");
    }
}

TEST(HoldingCards, EveryHeldItemGetsItsRow) {
    auto secret = held("hunter2", app::HeldItem::Kind::text);
    secret.secret = true;
    auto file = held("report.pdf", app::HeldItem::Kind::file);
    file.returnOnFocusEnd = true;
    auto orphan = held("note", app::HeldItem::Kind::note, core::Uuid::random());
    std::vector<app::HeldItem> items{secret, file, orphan};
    for (int i = 0; i < 9; ++i) items.push_back(held("more", app::HeldItem::Kind::text));

    const HoldingCards cards = holdingCards(reads(items));
    // Three special items and nine plain ones make 12.
    ASSERT_EQ(cards.held.size(), 12u); // no limit
    // A secret item's title is replaced, so "hunter2" does not reach the row, while its pet,
    // detail and age still show.
    EXPECT_EQ(cards.held[0].title, "A private thing");
    EXPECT_EQ(cards.held[0].detail, "Miso · Text · 5 minutes ago");
    EXPECT_FALSE(cards.held[0].isFile);
    EXPECT_TRUE(cards.held[1].isFile);
    EXPECT_EQ(cards.held[1].bringingBack, "Bringing it back when your focus ends");
    EXPECT_FALSE(cards.held[0].bringingBack);
    // Its pet left: no avatar and an empty name.
    EXPECT_FALSE(cards.held[2].pet);
    EXPECT_EQ(cards.held[2].detail, " · Text · 5 minutes ago");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
