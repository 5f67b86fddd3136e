#include "app/nearby/NearbyRig.hpp"
#include "ui/fixtures/FakeNearby.hpp"
#include "ui/nearby/NearbyScreen.hpp"
#include "ui/nearby/NoteWindowModel.hpp"

#include <gtest/gtest.h>

namespace kobble {
namespace KOBBLE_TEST_UNIT {

QStringList namesIn(const QVariantList& rows) {
    QStringList names;
    for (const QVariant& row : rows)
        names.push_back(row.toMap().value("name").toString());
    return names;
}

// The Nearby app and the note window on LAN Mode's own glue, redrawn as the views are: on each word
// of LAN Mode's watch, and on nothing else.
TEST(NearbyViewsOverLanMode, SeeANewPeerAndANewNoteAsTheyCome) {
    app::test::NearbyRig rig;
    // Joined and old enough, on the rig's doors and clock.
    rig.doors.joined = true;
    rig.doors.oldEnough = true;
    ui::test::FakeNearby nearbyAround(*rig.nearby);
    ui::NearbyScreen screen{rig.doors.doors(), nearbyAround};
    ui::test::FakeNearby noteAround(*rig.nearby);
    ui::NoteWindowModel note{rig.doors.doors(), noteAround};
    const auto redraw = std::make_shared<const std::function<void()>>([&] {
        screen.refresh();
        note.refresh();
    });
    rig.nearby->watch(redraw);
    rig.switchOn();
    EXPECT_TRUE(screen.page().value("on").toBool());

    const int beforePeer = screen.revision();
    auto bo = app::test::peer("Bo");
    bo.inRoom = true; // met in the room
    rig.lan->listener.peersChanged({app::test::peer("Ana", true), bo});
    EXPECT_GT(screen.revision(), beforePeer);
    EXPECT_EQ(namesIn(screen.page().value("friends").toList()), QStringList{"Ana"});
    EXPECT_EQ(namesIn(screen.page().value("roomPeers").toList()), QStringList{"Bo"});

    const int beforeNote = screen.revision();
    const int noteBefore = note.revision();
    rig.lan->listener.received(app::test::peer("Bo"), app::test::noteMessage("lunch at noon?"));
    EXPECT_GT(screen.revision(), beforeNote);
    EXPECT_GT(note.revision(), noteBefore);
    const QVariantList rows = screen.page().value("notes").toMap().value("rows").toList();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toMap().value("text").toString(), "lunch at noon?");
    const QVariantMap shown = note.note(rows[0].toMap().value("id").toString());
    EXPECT_FALSE(shown.value("gone").toBool());
    EXPECT_EQ(shown.value("name").toString(), "Bo");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble
