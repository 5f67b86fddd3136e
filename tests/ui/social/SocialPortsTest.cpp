/*
 * Checks the social views' ports against a real AppModel instead of the on-screen harness. OnModel
 * builds the model over the shipped content with a friends service the test controls, and social()
 * wraps it in the port that the view models take. The tests then ask those view models for titles,
 * outcomes or the joined state, and read the friends service to see what got through.
 */
#include "app/doors/Doors.hpp"
#include "app/fixtures/ModelFixture.hpp"
#include "app/services/household/Vacations.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "ui/doors/ModelWindowHousehold.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/ShippedContent.hpp"
#include "ui/fixtures/SocialOnScreen.hpp"
#include "ui/router/WindowRouter.hpp"
#include "ui/friends/ModelFriendsApps.hpp"
#include "ui/social/SocialViews.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// The social views' ports on a model of the shipped content and a friends service of the test's.
struct OnModel {
    // The members are already built when this body runs, so friends can be handed over. Content
    // and store are set before make. The fixture holds the model and this keeps just a pointer to
    // it.
    OnModel() {
        f.content = test::shippedContent();
        f.store(1);
        model = &f.make({.friends = friends});
    }
    // First among the members, so the offscreen setup runs before the fixture and the router are
    // built.
    bool ready = test::offscreenReady();
    app::test::ModelFixture f;
    std::shared_ptr<test::SocialFriends> friends = std::make_shared<test::SocialFriends>();
    app::AppModel* model = nullptr;
    app::WindowDoor door;
    WindowRouter router{door};
    app::Vacations vacations;
    // Makes a new port at each call. It is given the model, the vacations and the router of this
    // object, so use it while the OnModel lives.
    std::shared_ptr<ModelFriendsApps> social() {
        return std::make_shared<ModelFriendsApps>(*model, model->services(), vacations, router);
    }
};

TEST(SocialPorts, PeeksAndLookTitlesReadTheSpeciesCatalog) {
    OnModel m;
    const ModelWindowHousehold household(*m.model);
    const social::FurOf fur = [&household](std::string_view coat, core::Kind kind) { return household.fur(coat, kind); };
    EXPECT_EQ(fur("dog.brown", core::Kind::dog), "#8B5A3C");
    const QVariantMap peek = social::householdPeek({.zida = {{.name = "Pip", .kind = "dog", .coat = "dog.golden", .mood = "happy"}},
                                                    .mood = "calm"},
                                                   fur);
    // The portrait carries the catalog's colour for "dog.golden" without its leading "#".
    EXPECT_EQ(peek["pets"].toList()[0].toMap()["portrait"], "look/dog/E0B15C/happy");

    const social::ReportModel reports(m.social());
    EXPECT_EQ(reports.lookTitle({{"kind", "dog"}}), "Someone with a Dog");
    EXPECT_EQ(reports.lookTitle({{"kind", "dragon"}}), "Someone with a dragon") << "a kind the catalog lacks goes by its id";
    // A nickname wins over the kind, even when the catalog knows the kind.
    EXPECT_EQ(reports.lookTitle({{"nick", "Kai"}, {"kind", "dog"}}), "Kai");
}

TEST(SocialPorts, TheFriendsReportGoesToTheModelsFriendsService) {
    OnModel m;
    m.friends->friends = {{.id = "sam", .displayName = "Sam"}};
    social::ReportModel reports(m.social());
    std::unique_ptr<OutcomeRunner> runner(reports.runner());
    reports.reportFriend(runner.get(), QStringLiteral("sam"), QStringLiteral("Spam"));
    EXPECT_EQ(m.friends->reports, std::vector<std::string>{"sam: Spam"});
}

// Without look around and LAN Mode running on this computer, nobody was met or seen: a report
// blocks no one and sends nothing, and the sheet says why.
TEST(SocialPorts, WhileLookAroundAndLanModeAreNotRunningAReportSaysTheyAreOff) {
    OnModel m;
    test::HandClock time;
    // The model runs on the hand-moved clock, so the outcome is read after advancing it and no
    // real time is waited for.
    social::ReportModel reports(m.social(), time.clock());
    const struct {
        const char* which;
        const char* detail;
    } cases[] = {{"look", "Look around is off."}, {"nearby", "LAN Mode is off. Turn it on in Nearby to send."}};
    for (const auto& c : cases) {
        std::unique_ptr<OutcomeRunner> runner(reports.runner());
        if (std::string(c.which) == "look") reports.reportLook(runner.get(), {{"nick", "Kai"}}, QStringLiteral("Spam"));
        else reports.reportNearby(runner.get(), {{"name", "Rin's laptop"}}, QStringLiteral("Spam"));
        time.advance(1);
        const QVariantMap outcome = runner->outcome().toMap();
        EXPECT_EQ(outcome["kind"], "failure") << c.which;
        EXPECT_EQ(outcome["detail"], c.detail) << c.which;
    }
}

TEST(SocialPorts, OnlyADisplayNameWithAFriendsIdentityCountsAsJoined) {
    OnModel m;
    ModelFriendsApps port(*m.model, m.model->services(), m.vacations, m.router);
    const app::Doors doors = m.model->doors();
    const social::AgeGateModel ageGate(doors.online, port);
    // Goes through all four pairs on the same ageGate, so joined() has to read the settings and
    // the identity afresh at each call; only true with true counts.
    for (const bool named : {false, true})
        for (const bool identity : {false, true}) {
            m.f.setSettings([named](app::AppSettings& settings) {
                settings.friendsDisplayName = named ? std::optional<std::string>("Sam") : std::nullopt;
            });
            m.friends->identity = identity;
            EXPECT_EQ(ageGate.joined(), named && identity) << named << identity;
        }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
