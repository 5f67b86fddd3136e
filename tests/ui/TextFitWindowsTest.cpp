#include "app/deliveries/DeliveryDeskWindow.hpp"
#include "app/glue/cast/PetLooks.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "content/text/Translations.hpp"
#include "ui/deliveries/DeliveryDeskViews.hpp"
#include "ui/fixtures/DeliveryDeskWorld.hpp"
#include "ui/fixtures/Numbered.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PhonesWorld.hpp"
#include "ui/fixtures/PlannerDesk.hpp"
#include "ui/fixtures/PoliceDesk.hpp"
#include "ui/fixtures/TextFit.hpp"
#include "ui/fixtures/WardrobeWorld.hpp"
#include "ui/planner/PlannerViews.hpp"
#include "ui/police/PoliceViews.hpp"
#include "ui/wardrobe/WardrobeViews.hpp"

#include <gtest/gtest.h>

#include <string>

// The windows of the household's phones, wardrobe, police, planner and delivery desk, each with something in it.
namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::PanelOnScreen;
using test::TextFit;
using test::opened;

// Pip's phone on its home screen, in each of its apps and in a thread.
TEST_P(TextFit, ThePhoneWindow) {
    test::PhonesWorld w;
    PanelOnScreen p(render::AppearanceChoice::light, rightToLeft(), GetParam());
    w.aLittleOfEverything();
    w.registerViews(p.router);
    p.router.door().open(app::windows::Phones{w.pip});
    ASSERT_TRUE(opened(p, "phones"));
    look(p, "phones-home");
    for (const char* app : {"squawk", "chatter", "calls", "pics", "pals", "crumbs"}) {
        ASSERT_TRUE(p.click(QStringLiteral("app:") + QLatin1String(app))) << app;
        look(p, std::string("phones-") + app);
        ASSERT_TRUE(p.click(QStringLiteral("nav:home")));
    }
    ASSERT_TRUE(p.click(QStringLiteral("app:chatter")));
    ASSERT_TRUE(p.click(QStringLiteral("thread:direct-") + QString::fromStdString(w.miso.text())));
    look(p, "phones-thread");
    p.closeWindows();
    expectAllFit();
}

// Miso in the wardrobe, undressed and then in a hoodie.
TEST_P(TextFit, TheWardrobeWindow) {
    test::WardrobeWorld w;
    PanelOnScreen p(render::AppearanceChoice::light, rightToLeft(), GetParam());
    const core::Uuid miso = w.f.add("Miso");
    w.f.add("Bean");
    w.pet(miso).templateID = "miso";
    WardrobeViews::registerWith(p.router, w.model);
    p.router.door().open(app::windows::Wardrobe{miso});
    ASSERT_TRUE(opened(p, "wardrobe"));
    look(p, "wardrobe");
    ASSERT_TRUE(p.click(QStringLiteral("tile:hoodie")));
    w.model.refresh();
    p.settle();
    look(p, "wardrobe-dressed");
    p.closeWindows();
    expectAllFit();
}

// A busy day at the police: a time-out, a hearing, cases waiting, one of them being decided.
TEST_P(TextFit, ThePoliceWindow) {
    test::PoliceDesk d;
    PanelOnScreen p(render::AppearanceChoice::light, rightToLeft(), GetParam());
    d.aBusyDay();
    PoliceViews::registerWith(p.router, d.model);
    p.router.door().open(app::windows::Police{});
    ASSERT_TRUE(opened(p, "police"));
    look(p, "police");
    QQuickItem* waiting = p.find(QString::fromStdString("waiting:" + test::numbered(3).text()));
    ASSERT_TRUE(waiting);
    ASSERT_TRUE(p.click(QStringLiteral("decide"), Qt::LeftButton, waiting));
    look(p, "police-deciding");
    p.closeWindows();
    expectAllFit();
}

// A week of school on each of the planner's tabs, and the sheet for a new class.
TEST_P(TextFit, ThePlannerWindow) {
    test::PlannerDesk d;
    PanelOnScreen p(render::AppearanceChoice::light, rightToLeft(), GetParam());
    d.aWeekOfSchool();
    PlannerViews::registerWith(p.router, d.model, d.card);
    p.router.door().open(app::windows::Planner{"week"});
    ASSERT_TRUE(opened(p, "planner"));
    const char* tabs[] = {"week", "assignments", "exams", "calendar", "terms"};
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(p.click(QStringLiteral("segment-%1").arg(i), Qt::LeftButton, p.find(QStringLiteral("plannerTabs"))));
        look(p, std::string("planner-") + tabs[i]);
    }
    ASSERT_TRUE(p.click(QStringLiteral("segment-0"), Qt::LeftButton, p.find(QStringLiteral("plannerTabs"))));
    ASSERT_TRUE(p.click(QStringLiteral("addClass")));
    ASSERT_TRUE(p.find(QStringLiteral("classEditor")));
    look(p, "planner-class-editor");
    p.closeWindows();
    expectAllFit();
}

// A delivery to Mia from a template, its sign held up, with the steps' menus and the signs' list.
TEST_P(TextFit, TheDeliveryDesk) {
    test::DeliveryDeskWorld d;
    // The catalogue's names as the program reads them in this language.
    const auto translated = content::ContentBundle::load(
        KOBBLE_SOURCE_DIR "/content", content::Translations::load(KOBBLE_SOURCE_DIR "/content", GetParam()), nullptr);
    ASSERT_TRUE(translated);
    d.catalog = translated->deliveries;
    d.household.zida = {test::pet(1, "Biscuit"), test::pet(2, "Miso")};
    d.deliveries.friends = {{.id = "f1", .displayName = "Mia", .summary = std::nullopt}};
    d.deliveries.limitLines["f1"] = content::L("{left} left this hour for {name}", {{"left", content::LN(4)}, {"name", "Mia"}});
    DeliveryDeskModel desk{d.reads};
    PanelOnScreen p(render::AppearanceChoice::light, rightToLeft(), GetParam());
    DeliveryDeskViews::registerWith(p.router, desk, [&d](std::string_view id) -> std::optional<AvatarPet> {
        const auto pet = core::Uuid::parse(id);
        const brain::Pet* found = pet ? d.household.pet(*pet) : nullptr;
        if (!found) return std::nullopt;
        return AvatarPet{app::PetLooks(test::shippedContent()).look(*found, false), core::Mood::happy, {}};
    });
    p.router.door().open(app::windows::DeliveryDesk{"f1"});
    ASSERT_TRUE(opened(p, DeliveryDeskModel::window));
    ASSERT_TRUE(p.press(QStringLiteral("templatePill")));
    ASSERT_TRUE(p.press(QStringLiteral("template-template:hello-wave")));
    p.settle();
    look(p, "delivery-desk");
    QQuickItem* save = p.find(QStringLiteral("saveTemplate"));
    QQuickItem* send = p.find(QStringLiteral("send"));
    ASSERT_TRUE(save && send);
    const QRectF saveBox = save->mapRectToScene(QRectF(0, 0, save->width(), save->height()));
    const QRectF sendBox = send->mapRectToScene(QRectF(0, 0, send->width(), send->height()));
    EXPECT_FALSE(saveBox.intersects(sendBox)) << GetParam() << ": Send lies over Save as my template";
    // The controls beside the row labels start where the labels end, at the reading edge.
    const auto leading = [&](const char* name) {
        QQuickItem* item = p.find(QLatin1String(name));
        const QRectF box = item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
        return rightToLeft() ? box.right() : box.left();
    };
    for (const char* control : {"route", "level"})
        EXPECT_NEAR(leading(control), leading("recipient"), 1.0) << GetParam() << " " << control;
    ASSERT_TRUE(p.press(QStringLiteral("prop2Pill")));
    p.settle();
    look(p, "delivery-desk-signs");
    p.closeWindows();
    expectAllFit();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
