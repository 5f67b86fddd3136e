/*
 * Runs the delivery desk's window on screen and follows presses and keys through to the draft, the
 * model's view and the fake deliveries service. The fixture registers the views; show() opens the
 * window through the router and hands it to the screen helper, which finds and presses items by
 * name. Tests put friends and pending or unsent deliveries into the world before they call show().
 * The answer to a repeated send arrives when the test calls the callback the fake has kept. Each
 * test runs once per look, which sets the appearance and the reading direction.
 */
#include "app/deliveries/DeliveryDeskWindow.hpp"
#include "app/glue/cast/PetLooks.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "ui/deliveries/DeliveryDeskViews.hpp"
#include "ui/fixtures/DeliveryDeskWorld.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"
#include "content/fixtures/ShippedLanguage.hpp"
#include "ui/fixtures/UnnamedControls.hpp"

#include <QAccessible>
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

struct DeskWindow : ::testing::TestWithParam<test::ScreenLook> {
    test::PanelOnScreen screen{GetParam().appearance, GetParam().rightToLeft};
    test::DeliveryDeskWorld d;
    DeliveryDeskModel desk{d.reads};

    DeskWindow() {
        d.household.zida = {test::pet(1, "Biscuit", brain::PetStatus::Out{}), test::pet(2, "Miso")};
        DeliveryDeskViews::registerWith(
            screen.router, desk, [this](std::string_view id) -> std::optional<AvatarPet> {
                // An id that doesn't parse and an id no pet has both give nullopt, so the view is
                // told there is no avatar and a null pet is not dereferenced.
                const auto pet = core::Uuid::parse(id);
                const brain::Pet* found = pet ? d.household.pet(*pet) : nullptr;
                if (!found) return std::nullopt;
                return AvatarPet{
                    app::PetLooks(test::shippedContent()).look(*found, false), core::Mood::happy, {}};
            });
    }
    // This body runs before the members go, and desk goes before screen, so windows bound to the
    // model must be deleted here. sendPostedEvents carries out the posted deletions at once,
    // without waiting for an event loop. The window pointer is cleared first, so the screen helper
    // keeps none to a deleted window.
    ~DeskWindow() override {
        screen.window = nullptr;
        screen.router.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Null when the router has no such window, which callers turn into a failure with ASSERT_TRUE.
    // Without a friend id the request names nobody.
    QQuickWindow* show(std::optional<std::string> friendID = std::nullopt) {
        screen.router.door().open(app::windows::DeliveryDesk{std::move(friendID)});
        screen.window = screen.router.window(DeliveryDeskModel::window);
        if (screen.window) screen.settle();
        return screen.window;
    }
    // Opens the pill and then presses an entry: choose("more4", "up") presses "more4Pill" and,
    // once the menu has settled, "more4-up". A failed ASSERT in here leaves this helper, not the
    // test that called it.
    void choose(const QString& menu, const QString& value) {
        ASSERT_TRUE(screen.press(menu + "Pill")) << menu.toStdString();
        screen.settle();
        ASSERT_TRUE(screen.press(menu + "-" + value)) << value.toStdString();
        screen.settle();
    }
    // Sends one key per character to the focused field, adding to the text already there.
    // toLatin1() gives 0 for a character outside Latin-1, so the text has to stay within it.
    void type(const QString& field, const QString& text) {
        QQuickItem* input = screen.find(field);
        ASSERT_NE(input, nullptr) << field.toStdString();
        input->forceActiveFocus();
        for (const QChar c : text)
            QTest::keyClick(screen.window, c.toLatin1());
        screen.settle();
    }
    // Steps are numbered from 1 in item names and from 0 here and in the draft: "prop3" is
    // beatView(2) and beats[2]. The index must be in range.
    QVariantMap beatView(int index) const { return desk.view().value("beats").toList().at(index).toMap(); }
    std::string name(const std::string& what) const { return what + "-" + GetParam().name; }
    const deliveries::DeliveryDraft& draft() const { return desk.desk().draft(); }
};

TEST_P(DeskWindow, ComposesFromATemplateAndItsBlanks) {
    ASSERT_TRUE(show());
    EXPECT_EQ(desk.view().value("recipient").toMap().value("title").toString(), "No friends yet");
    choose("template", "template:hello-wave");
    EXPECT_EQ(draft().templateID, "hello-wave");
    QQuickItem* blank = screen.find("blank-nameInput");
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->property("text").toString(), "Sam");
    // Emptied first, because typing would add to "Sam" and not replace it.
    blank->setProperty("text", "");
    type("blank-nameInput", "Jo");
    EXPECT_EQ(draft().beats.at(0).say, "hi Jo! I came all this way.");
    QQuickItem* line = screen.find("line1");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->property("text").toString(), "hi Jo! I came all this way.");
    EXPECT_EQ(screen.text("counter1"), "27/60");
    EXPECT_NE(screen.find("preview"), nullptr);
    screen.keep(name("delivery-desk"));
}

TEST_P(DeskWindow, EditsTheSteps) {
    ASSERT_TRUE(show());
    choose("template", "template:hello-wave");
    ASSERT_TRUE(screen.press("addStep"));
    screen.settle();
    ASSERT_EQ(draft().beats.size(), 4u);
    EXPECT_EQ(draft().beats[3].move, "wag");
    type("line4", "bye now");
    EXPECT_EQ(draft().beats[3].say, "bye now");
    EXPECT_EQ(draft().beats[3].source, std::nullopt);
    // The id goes with the step while its index changes: after "up" the fourth step is at index 2,
    // and from there on it is reached as prop3.
    const core::Uuid last = draft().beats[3].id;
    choose("more4", "up");
    EXPECT_EQ(draft().beats[2].id, last);
    choose("prop3", "sign");
    EXPECT_EQ(draft().beats[2].sign, "!");
    EXPECT_EQ(beatView(2).value("prop").toMap().value("title").toString(), "Sign: !");
    choose("prop3", "word:wow");
    EXPECT_EQ(draft().beats[2].sign, "wow");
    choose("more1", "remove");
    EXPECT_EQ(draft().beats.size(), 3u);
    choose("move1", "spin");
    EXPECT_EQ(draft().beats[0].move, "spin");
    screen.keep(name("delivery-desk-steps"));
}

// The lengths of the steps in the language's digits, decimal sign and unit; a sign's word in the
// language, though the same English is a code elsewhere.
TEST_P(DeskWindow, WritesLengthsAndSignWordsInTheLanguage) {
    const struct {
        const char* language;
        const char* firstStep;
        const char* arrival;
        const char* sign;
    } rows[] = {
        {"de", "1,6 s", "1,2 s", "ja"},
        {"ru", "1,6 с", "1,2 с", "да"},
        {"ar", "١٫٦ ث", "١٫٢ ث", "نعم"},
    };
    for (const auto& row : rows) {
        // Held for the whole row, so that the window is built and read in the row's language. The
        // window is closed and deleted at the end of the row, so the next show() builds one under
        // the next language.
        const content::test::ShippedLanguage shipped(row.language);
        ASSERT_TRUE(show());
        choose("template", "template:hello-wave");
        choose("prop1", "sign");
        choose("prop1", "word:yes");
        EXPECT_EQ(screen.text("seconds1").toStdString(), row.firstStep) << row.language;
        EXPECT_EQ(screen.text("enterSeconds").toStdString(), row.arrival) << row.language;
        QQuickItem* sign = screen.find("prop1");
        ASSERT_NE(sign, nullptr);
        // The pill reads "<prop>: <word>"; the prop's name comes translated with the catalog.
        EXPECT_EQ(sign->property("title").toString().section(": ", 1).toStdString(), row.sign) << row.language;
        screen.window = nullptr;
        screen.router.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(DeskWindow, SavesAsAnOwnTemplateAndPreviews) {
    ASSERT_TRUE(show());
    choose("template", "template:hello-wave");
    ASSERT_TRUE(screen.press("saveTemplate"));
    screen.settle();
    QQuickItem* nameField = screen.find("templateNameInput");
    ASSERT_NE(nameField, nullptr);
    EXPECT_EQ(nameField->property("text").toString(), "Just saying hi");
    screen.keep(name("delivery-desk-name"));
    ASSERT_TRUE(screen.click("saveName"));
    screen.settle();
    EXPECT_EQ(d.deliveries.saved, std::vector<std::string>{"Just saying hi"});
    EXPECT_NE(screen.find("infoNotice"), nullptr);

    d.deliveries.previewText = "One at a time. Wait for the one that is playing.";
    // Return alone comes first: the size of 1 after Ctrl+Return then shows that the chord and
    // nothing before it made the preview.
    screen.key(Qt::Key_Return);
    EXPECT_TRUE(d.deliveries.previewed.empty()) << "Return alone does not preview";
    QTest::keyClick(screen.window, Qt::Key_Return, Qt::ControlModifier);
    screen.settle();
    ASSERT_EQ(d.deliveries.previewed.size(), 1u);
    EXPECT_EQ(d.deliveries.previewed[0], draft());
}

using test::collectUnnamed;

TEST_P(DeskWindow, NamesEveryControlForAScreenReader) {
    QAccessible::setActive(true);
    ASSERT_TRUE(show());
    choose("template", "template:hello-wave");
    // Leaves the move menu open, so that its entries are on screen too when the names are
    // collected.
    ASSERT_TRUE(screen.press("move1Pill"));
    screen.settle();
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(screen.window);
    ASSERT_NE(root, nullptr);
    QStringList unnamed;
    collectUnnamed(root, unnamed);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(", ").toStdString();

    const QString blankLabel = desk.view()
                                   .value("template")
                                   .toMap()
                                   .value("blanks")
                                   .toList()
                                   .at(0)
                                   .toMap()
                                   .value("label")
                                   .toString();
    struct Named {
        QString item;
        QAccessible::Role role;
        QString name;
    };
    for (const Named& control :
         {Named{"blank-nameInput", QAccessible::EditableText, blankLabel},
          Named{"line1", QAccessible::EditableText, "Step 1 words"},
          Named{"move1", QAccessible::ComboBox, "Step 1 move"},
          Named{"prop2", QAccessible::ComboBox, "Step 2 prop"},
          Named{"enter", QAccessible::ComboBox, "Arrives"}, Named{"good", QAccessible::ComboBox, "Good for"},
          Named{"level", QAccessible::NoRole, "How much"}}) {
        QQuickItem* item = screen.find(control.item);
        ASSERT_NE(item, nullptr) << control.item.toStdString();
        QAccessibleInterface* found = QAccessible::queryAccessibleInterface(item);
        ASSERT_NE(found, nullptr) << control.item.toStdString();
        // NoRole in the table means the role is left unchecked, as for "level", where the name
        // alone is compared.
        if (control.role != QAccessible::NoRole) {
            EXPECT_EQ(found->role(), control.role) << control.item.toStdString();
        }
        EXPECT_EQ(found->text(QAccessible::Name).toStdString(), control.name.toStdString())
            << control.item.toStdString();
    }
    // The switch is shared by the whole process, so it goes off again for the tests that follow.
    QAccessible::setActive(false);
}

TEST_P(DeskWindow, ShowsFriendsNamesAsTheyStand) {
    // Markup in the name would show up a step that strips or escapes it, because the title is
    // compared character by character.
    d.deliveries.friends = {
        {.id = "f1", .displayName = "<img src=\"x\"><b>Sam</b>", .summary = std::nullopt}};
    ASSERT_TRUE(show("f1"));
    EXPECT_EQ(desk.desk().to(), "f1");
    EXPECT_EQ(desk.view().value("recipient").toMap().value("title").toString(), "<img src=\"x\"><b>Sam</b>");
    screen.keep(name("delivery-desk-friend"));
}

TEST_P(DeskWindow, ShowsWhatIsLeftOfTodaysAllowanceUnderSend) {
    d.deliveries.friends = {{.id = "f1", .displayName = "Mia", .summary = std::nullopt}};
    d.deliveries.limitLines["f1"] = "Today with Mia: 4 of 5 left";
    ASSERT_TRUE(show("f1"));
    QQuickItem* line = screen.find("limitLine");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->property("text").toString(), "Today with Mia: 4 of 5 left");
    QQuickItem* send = screen.find("send");
    ASSERT_NE(send, nullptr);
    // In scene coordinates, the line's top edge must be at or below the button's bottom edge,
    // which is the button's height mapped from the item.
    EXPECT_GE(line->mapToScene({0, 0}).y(), send->mapToScene({0, send->height()}).y()) << "under the button";
    screen.keep(name("delivery-desk-limit"));
    // Sends over this network count against no allowance of the service's.
    d.deliveries.availability.lan = std::nullopt;
    desk.chooseRoute("lan");
    screen.settle();
    EXPECT_FALSE(line->isVisible());
}

// "On this network ·  not available" is the longest route label: every label is drawn whole inside
// its own segment, and the picker inside the window.
TEST_P(DeskWindow, EveryRouteLabelFitsItsSegment) {
    ASSERT_TRUE(show());
    QQuickItem* route = screen.find("route");
    ASSERT_NE(route, nullptr);
    const auto segments = desk.view().value("route").toMap().value("segments").toList();
    ASSERT_EQ(segments.size(), 2);
    EXPECT_TRUE(segments[0].toMap().value("label").toString().endsWith("not available"));
    for (int index = 0; index < segments.size(); ++index) {
        QQuickItem* segment = screen.find(QStringLiteral("segment-%1").arg(index), route);
        ASSERT_NE(segment, nullptr);
        // Each segment has an item called "label", so the search starts from the segment and not
        // from the window.
        QQuickItem* label = screen.find("label", segment);
        ASSERT_NE(label, nullptr);
        SCOPED_TRACE(label->property("text").toString().toStdString());
        EXPECT_FALSE(label->property("truncated").toBool());
        // contentWidth is the width of the text as laid out, which may differ from the item's own
        // width. Mapped to the segment, the text must start at 0 or later and end no further than
        // the segment's width.
        const QRectF drawn = label->mapRectToItem(segment, {0, 0, label->property("contentWidth").toReal(), label->height()});
        EXPECT_GE(drawn.left(), 0);
        EXPECT_LE(drawn.right(), segment->width());
    }
    const QRectF picker = route->mapRectToScene({0, 0, route->width(), route->height()});
    EXPECT_GE(picker.left(), 0);
    EXPECT_LE(picker.right(), screen.window->width());
    screen.keep(name("delivery-desk-route"));
}

// A desk opened while a send is in doubt offers only to ask about it again, online, as it went.
TEST_P(DeskWindow, APendingDeliveryIsAskedAboutAgainNeverSentTwice) {
    d.deliveries.friends = {{.id = "f1", .displayName = "Mia", .summary = std::nullopt}};
    d.deliveries.availability.lan = std::nullopt;
    // The friend's remembered route is the local one, so a picker that shows "online" below owes
    // it to the pending send.
    d.deliveries.remembered["f1"] = app::MessageRoute::lan;
    d.deliveries.limitLines["f1"] = "Today with Mia: 4 of 5 left";
    d.deliveries.pending = true;
    ASSERT_TRUE(show("f1"));
    // The desk's own route stays lan while the picker and the footer show online; once the pending
    // send is dropped, the picker shows lan again.
    ASSERT_EQ(desk.desk().route(), app::MessageRoute::lan);
    EXPECT_EQ(screen.text("send"), "Check again");
    const auto footer = desk.view().value("footer").toMap();
    EXPECT_EQ(footer.value("caption").toString(), "Online, through Friends");
    EXPECT_EQ(footer.value("sendHint").toString(),
              "Asks again about the delivery that wasn't confirmed. It can't be sent twice.");
    EXPECT_TRUE(screen.find("limitLine")->isVisible());
    EXPECT_EQ(screen.text("limitLine"), "Today with Mia: 4 of 5 left");
    QQuickItem* route = screen.find("route");
    ASSERT_NE(route, nullptr);
    EXPECT_FALSE(route->isEnabled());
    EXPECT_EQ(route->property("selection").toString(), "online");
    screen.keep(name("delivery-desk-pending"));

    ASSERT_TRUE(screen.press("send"));
    screen.settle();
    EXPECT_TRUE(d.deliveries.sends.empty());
    ASSERT_EQ(d.deliveries.resends.size(), 1u);
    // The fake has kept the callback, and calling it here is the answer arriving. sent with sure
    // false means it may have gone but isn't confirmed, which brings up the choice of checking
    // again or making a new one.
    d.deliveries.resends[0]({.sent = true, .sure = false, .title = "Not sure it reached Mia"});
    screen.settle();
    EXPECT_NE(screen.find("choice-Check again"), nullptr);
    // Making a new one drops the pending send and its outcome, so the button reads Send, the
    // picker can be used again and the next press is a plain send over lan.
    ASSERT_TRUE(screen.press("choice-Make a new one"));
    screen.settle();
    EXPECT_FALSE(d.deliveries.pending);
    EXPECT_FALSE(desk.desk().outcome());
    EXPECT_EQ(screen.text("send"), "Send");
    EXPECT_TRUE(route->isEnabled());
    EXPECT_EQ(route->property("selection").toString(), "lan");
    ASSERT_TRUE(screen.press("send"));
    EXPECT_EQ(d.deliveries.sentRoutes, std::vector{app::MessageRoute::lan});
}

// A desk opened on the send an earlier run kept that failed for good shows it not sent, with the
// reason, its banner offering Send again, which sends it as a new delivery, and Delete, which
// forgets it and leaves the draft on the desk.
TEST_P(DeskWindow, AKeptSendThatFailedForGoodOffersSendAgainAndDelete) {
    d.deliveries.friends = {{.id = "f1", .displayName = "Mia", .summary = std::nullopt}};
    const app::UnsentDelivery unsent{.kept = core::Uuid::random(),
                                     .draft = deliveries::DeliveryDraft::fromTemplate(d.helloWave()),
                                     .friendID = "f1",
                                     .friendName = "Mia",
                                     .petID = d.household.zida[1].id,
                                     .answer = {.sent = false, .title = "Not sent", .detail = "Pick a friend to send it to."}};
    // The kept send is put back for each pass, and both choices clear it. The count after the loop
    // covers both passes: Delete adds 0 and Send again adds 1.
    for (const char* choice : {"Delete", "Send again"}) {
        SCOPED_TRACE(choice);
        d.deliveries.unsent = unsent;
        ASSERT_TRUE(show());
        EXPECT_EQ(screen.text("outcomeTitle"), "Not sent");
        EXPECT_EQ(screen.text("outcomeDetail"), "Pick a friend to send it to.");
        ASSERT_NE(screen.find("choice-Send again"), nullptr);
        ASSERT_NE(screen.find("choice-Delete"), nullptr);
        screen.keep(name("delivery-desk-unsent"));
        ASSERT_TRUE(screen.press(QString("choice-") + choice));
        screen.settle();
        EXPECT_FALSE(d.deliveries.unsent);
        EXPECT_EQ(draft(), unsent.draft);
    }
    EXPECT_EQ(d.deliveries.sends.size(), 1u) << "Send again sent it; Delete did not";
}

// The look's name ends each test's name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Looks, DeskWindow, ::testing::ValuesIn(test::screenLooks),
                         [](const auto& info) { return info.param.name; });

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
