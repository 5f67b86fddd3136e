/*
 * Drives a DeskState through what a user does at the delivery desk and checks what it then shows
 * and hands on. Each test sets up a DeliveryDeskWorld first (pets, friends, routes, catalog),
 * since opening the desk already takes its recipient, pet and draft from there. Later changes to
 * the world reach the desk in two ways: pets and catalog limits are read afresh at each question,
 * while a newly known friends list or a changed route is taken up by followModel(). Sending is
 * asynchronous: the world keeps the callback of each send in a list, and a test plays the model's
 * answer by calling it.
 */
#include "ui/fixtures/DeliveryDeskWorld.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::DeliveryDeskWorld;
using test::pet;

// The pet out wins over the pet at home although it stands later in the list: of Home, Out and
// Boxed the desk takes index 1. A friend named on opening wins over the first in the list, which
// is the choice when none is named.
TEST(DeskState, OpensForItsFriendTheFirstPetOutAndItsOwnTemplate) {
    DeliveryDeskWorld d;
    d.deliveries.friends = {{.id = "f1", .displayName = "Sam", .summary = std::nullopt},
                            {.id = "f2", .displayName = "Ada", .summary = std::nullopt}};
    d.household.zida = {pet(1, "Home"), pet(2, "Out", brain::PetStatus::Out{}),
                        pet(3, "Boxed", brain::PetStatus::InBox{})};
    // This has to come before opened(), because the draft is chosen while the desk opens.
    d.withoutOwnTemplate();
    DeskState forAda = d.opened("f2");
    EXPECT_EQ(forAda.to(), "f2");
    EXPECT_EQ(forAda.friendName(), "Ada");
    EXPECT_EQ(forAda.petID(), d.household.zida[1].id);
    EXPECT_EQ(d.opened().to(), "f1");
    // Without the template "dont-be-late" the angry placeholder stays.
    EXPECT_EQ(forAda.draft().mood, "angry");
    EXPECT_EQ(forAda.draft().enter, "stompIn");
    EXPECT_EQ(forAda.draft().beats.at(0).move, "stomp");

    DeliveryDeskWorld shipped;
    DeskState withOwn = shipped.opened();
    EXPECT_EQ(withOwn.draft().templateID, "dont-be-late");
    EXPECT_EQ(withOwn.draft().beats.at(0).say, "tick tock! we meet at six.");
    EXPECT_TRUE(withOwn.notices().empty()) << "the desk opens on a delivery that can go";
    withOwn.setMood("calm");
    // Appearing again must not fill in the defaults a second time, or the edit made just before
    // would be lost.
    withOwn.appear();
    EXPECT_EQ(withOwn.draft().mood, "calm") << "the defaults come once";
}

// Having no friend blocks sending but not previewing: a preview needs a pet and a complete draft,
// a send needs a recipient as well.
TEST(DeskState, WithoutFriendsSendsNowhereOnline) {
    DeliveryDeskWorld d;
    d.household.zida = {pet(1, "Home")};
    DeskState desk = d.opened();
    EXPECT_EQ(desk.to(), std::nullopt);
    EXPECT_EQ(desk.route(), app::MessageRoute::online);
    EXPECT_EQ(desk.recipientName(), std::nullopt);
    EXPECT_EQ(desk.friendName(), "Your friend");
    EXPECT_EQ(desk.shownAvailability().lan, app::RouteProblem::notOnNetwork);
    EXPECT_EQ(desk.routeHint(), "");
    desk.startFrom(d.helloWave());
    EXPECT_TRUE(desk.canPreview());
    EXPECT_FALSE(desk.canSend());
}

// The desk works out its pet at each call: the picked one while it is at home, else the first that
// is, else none. No desk method is called between the status changes below, so a pet stored at the
// time of picking would fail here.
TEST(DeskState, FallsBackToAPetAtHome) {
    DeliveryDeskWorld d;
    d.household.zida = {pet(1, "First"), pet(2, "Picked")};
    DeskState desk = d.opened();
    desk.startFrom(d.helloWave());
    desk.choosePet(d.household.zida[1].id);
    EXPECT_EQ(desk.pet()->name, "Picked");
    // Picked goes visiting, so First stands in for it. Once First is in its box too, nobody is
    // left and the preview is blocked.
    d.household.zida[1].status = brain::PetStatus::Visiting{};
    EXPECT_EQ(desk.pet()->name, "First");
    d.household.zida[0].status = brain::PetStatus::InBox{};
    EXPECT_EQ(desk.pet(), std::nullopt);
    EXPECT_FALSE(desk.canPreview());
    EXPECT_EQ(desk.script().pet.name, "Pet");
    EXPECT_EQ(desk.script().pet.coat, "cat.orange");
}

// Pets that are away are dropped before the list is cut to six. Of eight pets the third is on
// vacation, which leaves seven, and the first six of these are offered. Cutting first would leave
// five, and the third place shows that P4 moves up.
TEST(DeskState, OffersSixPetsAtHomeOrOut) {
    DeliveryDeskWorld d;
    for (int n = 1; n <= 8; ++n)
        d.household.zida.push_back(pet(n, "P" + std::to_string(n)));
    d.household.zida[2].status = brain::PetStatus::Vacation{};
    const auto offered = d.opened().offeredPets();
    ASSERT_EQ(offered.size(), 6u);
    EXPECT_EQ(offered[2].name, "P4");
}

// Notices come in order of need: an open blank hides the broken rules, and a broken rule stands
// before the word from the last preview. The flag in a Notice is true for what is wrong with the
// draft and false for mere information.
TEST(DeskState, ShowsTheFirstOpenBlankBeforeAnyRuleBroken) {
    DeliveryDeskWorld d;
    d.household.zida = {pet(1, "Home")};
    DeskState desk = d.opened();
    desk.startFrom(d.helloWave());
    EXPECT_TRUE(desk.notices().empty());
    // Spaces alone do not fill a blank.
    desk.setBlank("name", "   ");
    // This breaks a rule at the same time as the blank is open, so the next check shows that just
    // the blank is reported.
    desk.setLine(desk.draft().beats[2].id, "see www dot");
    EXPECT_EQ(desk.notices(), (std::vector<DeskState::Notice>{{"Fill in: Who is it for?", true}}));
    EXPECT_FALSE(desk.canPreview());
    desk.setBlank("name", "Jo");
    EXPECT_EQ(desk.draft().beats[0].say, "hi Jo! I came all this way.");
    EXPECT_EQ(desk.draft().beats[2].say, "see www dot")
        << "a line typed by hand no longer follows the blanks";
    d.deliveries.previewText = "Reduce Motion is on, so it shows as a card.";
    desk.setLine(desk.draft().beats[2].id, "bye!");
    desk.preview();
    desk.setLine(desk.draft().beats[2].id, "see www dot");
    EXPECT_EQ(desk.notices(),
              (std::vector<DeskState::Notice>{{"Line 3 looks like a link, an email, a phone number or a way "
                                               "to chat somewhere else. Try other words.",
                                               true},
                                              {"Reduce Motion is on, so it shows as a card.", false}}));
}

// One change of mood: the draft is brought to from, enter and exit, then the mood becomes to, and
// the last two fields say which entrance and exit must be left. The name is printed when a check
// fails.
struct MoodCase {
    const char* name;
    std::string from;
    std::string enter;
    std::string exit;
    std::string to;
    std::string expectEnter;
    std::string expectExit;
};

// An entrance or exit follows the mood when it equals the old mood's default, each judged by
// itself: with walkIn and flyOut, cheerful to grumpy keeps walkIn but turns flyOut into runOut.
// The comparison is by value, so a default set through setEnter() still follows. If either mood is
// missing from the catalog there are no defaults to compare with or to take, and both stay.
TEST(DeskState, CarriesDefaultEntrancesAndExitsAlongWithTheMood) {
    const MoodCase cases[] = {
        {"both defaults follow", "cheerful", "hopIn", "flyOut", "grumpy", "runIn", "runOut"},
        {"an entrance picked by hand stays", "cheerful", "walkIn", "flyOut", "grumpy", "walkIn", "runOut"},
        {"the same mood again", "cheerful", "hopIn", "flyOut", "cheerful", "hopIn", "flyOut"},
        {"from a mood not in the catalog", "angry", "stompIn", "huffOff", "calm", "stompIn", "huffOff"},
        {"to a mood not in the catalog", "cheerful", "hopIn", "flyOut", "mystery", "hopIn", "flyOut"},
    };
    for (const auto& c : cases) {
        DeliveryDeskWorld d;
        DeskState desk = d.opened();
        desk.startFromMood();
        desk.setMood(c.from);
        // The entrance and exit are set after the mood, because setMood() may itself replace them.
        desk.setEnter(c.enter);
        desk.setExit(c.exit);
        // A copy, not a reference, so that the steps before the change can be compared with those
        // after it. A change of mood leaves the steps alone.
        const auto beats = desk.draft().beats;
        desk.setMood(c.to);
        EXPECT_EQ(desk.draft().mood, c.to) << c.name;
        EXPECT_EQ(desk.draft().enter, c.expectEnter) << c.name;
        EXPECT_EQ(desk.draft().exit, c.expectExit) << c.name;
        EXPECT_EQ(desk.draft().beats, beats) << c.name;
    }
}

// Steps are addressed by id and not by position, since positions shift with each move or removal.
// The template brings three steps and three are added, which reaches the limit of six; at the
// other end one step has to remain.
TEST(DeskState, AddsMovesAndRemovesSteps) {
    DeliveryDeskWorld d;
    DeskState desk = d.opened();
    desk.startFrom(d.helloWave());
    desk.addStep();
    EXPECT_EQ(desk.draft().beats.back().move, "wag") << "the mood's first suggestion";
    // A mood the catalog does not know has no suggestions, so the new step falls back to "stand".
    desk.setMood("mystery");
    desk.addStep();
    EXPECT_EQ(desk.draft().beats.back().move, "stand");
    // The suggestion is taken as it is, even when the catalog has no such move. Such a step counts
    // 0 seconds instead of failing.
    d.catalog.moods[0].suggest = {"moonJump"};
    desk.setMood("cheerful");
    EXPECT_TRUE(desk.canAddStep());
    desk.addStep();
    EXPECT_EQ(desk.draft().beats.back().move, "moonJump");
    EXPECT_FALSE(desk.canAddStep());
    EXPECT_DOUBLE_EQ(desk.beatSeconds(desk.draft().beats.back()), 0);

    // Both ids are taken before anything moves, since afterwards index 0 holds the other step.
    const auto first = desk.draft().beats[0].id, second = desk.draft().beats[1].id;
    desk.moveStep(second, -1);
    EXPECT_EQ(desk.draft().beats[0].id, second);
    EXPECT_EQ(desk.draft().beats[1].say, "hi Sam! I came all this way.");
    desk.moveStep(second, -1);
    EXPECT_EQ(desk.draft().beats[0].id, second) << "nothing above the first";
    desk.removeStep(first);
    EXPECT_EQ(desk.draft().beats.size(), 5u);
    while (desk.draft().beats.size() > 1)
        desk.removeStep(desk.draft().beats.back().id);
    // Asking to remove the last remaining step changes nothing.
    desk.removeStep(desk.draft().beats[0].id);
    EXPECT_EQ(desk.draft().beats.size(), 1u) << "the last step stays";
}

TEST(DeskState, ChoosesPropsAndSignWords) {
    DeliveryDeskWorld d;
    DeskState desk = d.opened();
    const auto beat = desk.draft().beats[0].id;
    // This reference is read again after each change, so it relies on draft() handing out the
    // desk's own draft and on no step being added or removed while it is in use.
    const auto& b = desk.draft().beats[0];
    // A sign must not be empty, so choosing one without a word puts "!" on it.
    desk.setProp(beat, "sign");
    EXPECT_EQ(b.sign, "!");
    desk.setSign(beat, "wow");
    desk.setProp(beat, "clock");
    EXPECT_EQ(b.sign, "wow") << "another prop keeps the word";
    desk.setProp(beat, "sign");
    EXPECT_EQ(b.sign, "wow");
    // Taking the prop away clears the word too, unlike a change to another prop, after which the
    // sign gets its old word back.
    desk.setProp(beat, std::nullopt);
    EXPECT_EQ(b.prop, std::nullopt);
    EXPECT_EQ(b.sign, std::nullopt);
}

// The list is the whole catalog with the mood's suggestions moved to the front, none of them
// repeated further down, hence the equal sizes. Four suggestions come first here, so the catalog's
// own first move stands at index 4.
TEST(DeskState, OffersTheMoodsMovesFirst) {
    DeliveryDeskWorld d;
    DeskState desk = d.opened();
    desk.setMood("sulky");
    const auto moves = desk.suggestedMoves();
    ASSERT_EQ(moves.size(), d.catalog.moves.size());
    EXPECT_EQ(moves[0]->id, "lean");
    EXPECT_EQ(moves[1]->id, "teeter");
    EXPECT_EQ(moves[4]->id, d.catalog.moves[0].id);
}

TEST(DeskState, DrawsTheTimelineAgainstTheLongestTime) {
    DeliveryDeskWorld d;
    d.withoutOwnTemplate();
    DeskState desk = d.opened();
    // Of the placeholder's parts only the move "stomp" is in the catalog: the others count 0 s
    // and are drawn 2 points wide.
    EXPECT_EQ(desk.timelineSteps(), (std::vector<DeskState::TimelineStep>{{0, true}, {1, false}, {0, true}}));
    EXPECT_EQ(desk.segmentWidths(400), (std::vector<double>{2, 394.0 / 45, 2}));
    EXPECT_EQ(desk.timelineCounter(), "1 s of 45 s · words 0 of 240");
    // With an unknown move no part has any length, and with a limit of 0 there is nothing to
    // divide by. Each part must then fall back to its least width.
    desk.setMove(desk.draft().beats[0].id, "moonJump");
    d.catalog.limits.maxSeconds = 0;
    EXPECT_EQ(desk.segmentWidths(400), (std::vector<double>{2, 2, 2})) << "nothing to measure against";
    d.catalog.limits.maxSeconds = 45;

    desk.startFromMood();
    // startFromMood() builds the entrance, step and exit from the mood the draft has at that
    // moment, so it is called again once the mood is one from the catalog.
    desk.setMood("cheerful");
    desk.startFromMood();
    // hopIn 1.2, wag 1.0, flyOut 2.0 of 45 s in 400 - 6 points.
    const auto widths = desk.segmentWidths(400);
    EXPECT_DOUBLE_EQ(widths[0], 394 * 1.2 / 45);
    EXPECT_DOUBLE_EQ(widths[2], 394 * 2.0 / 45);
    // The parts last 4.2 s together, more than the limit of 2 s. They are then measured against
    // their own total, since against the limit they would run to more than twice the width.
    d.catalog.limits.maxSeconds = 2;
    const auto full = desk.segmentWidths(400);
    EXPECT_DOUBLE_EQ(full[0] + full[1] + full[2], 394) << "over the limit the bar is full";
    d.catalog.limits.maxSeconds = 45;
    const auto id = desk.draft().beats[0].id;
    // Two words, 40 characters with the space between them. What the counter calls words is
    // characters, so it goes up by 40 and not by 2.
    desk.setLine(id, std::string(40, 'a').replace(4, 1, " "));
    EXPECT_EQ(desk.lineLength(desk.draft().beats[0]), 40);
    EXPECT_EQ(desk.timelineCounter(), "5 s of 45 s · words 40 of 240");
    desk.setLine(id, std::string(513, 'a'));
    EXPECT_EQ(desk.lineLength(desk.draft().beats[0]), 0);
}

// The name offered for saving is the title of the template the draft started from, and empty for a
// draft started from a mood.
TEST(DeskState, SavesUnderTheTemplatesName) {
    DeliveryDeskWorld d;
    d.household.zida = {pet(1, "Home")};
    DeskState desk = d.opened();
    desk.startFrom(d.helloWave());
    desk.askToSave();
    EXPECT_TRUE(desk.askingName());
    EXPECT_EQ(desk.saveName(), "Just saying hi");
    desk.save("Mine");
    EXPECT_FALSE(desk.askingName());
    EXPECT_EQ(d.deliveries.saved, std::vector<std::string>{"Mine"});
    EXPECT_EQ(desk.message(), "Saved. It is under My templates.");
    d.deliveries.saves = false;
    desk.startFromMood();
    desk.askToSave();
    EXPECT_EQ(desk.saveName(), "");
    // The name is one character over the limit. The desk has a single message for a refused save,
    // so it names both the length of the name and the number of templates.
    desk.save(std::string(41, 'n'));
    EXPECT_EQ(desk.message(),
              "Couldn't save that. Give it a name of up to 40 characters, and keep to 20 templates.");
}

// A route without a problem can send, and when both can, the local network is proposed. A pick by
// hand holds through later changes of the model, but just for the recipient it was made for.
TEST(DeskState, ProposesARouteUntilOneIsPicked) {
    DeliveryDeskWorld d;
    d.deliveries.friends = {{.id = "f1", .displayName = "Sam", .summary = std::nullopt},
                            {.id = "f2", .displayName = "Ada", .summary = std::nullopt}};
    d.deliveries.availability = {.lan = std::nullopt, .online = std::nullopt};
    DeskState desk = d.opened();
    EXPECT_EQ(desk.route(), app::MessageRoute::lan);
    desk.chooseRoute(app::MessageRoute::online);
    // The pick is remembered at once, under the friend it was made for, without waiting for a
    // send.
    EXPECT_EQ(d.deliveries.rememberedNow,
              (std::vector<std::pair<app::MessageRoute, std::string>>{{app::MessageRoute::online, "f1"}}));
    d.deliveries.availability.online = app::RouteProblem::offlineMode;
    desk.followModel();
    EXPECT_EQ(desk.route(), app::MessageRoute::online) << "a route picked by hand stays";
    EXPECT_EQ(desk.routeHint(),
              "Offline mode is on (Settings › Privacy). Choose On this network if they're here.");
    // Another recipient drops the pick, so the route is proposed anew: online has a problem, the
    // network has none.
    desk.chooseRecipient("f2");
    EXPECT_EQ(desk.route(), app::MessageRoute::lan);
    // Now neither route can send, and the proposal falls back to online, as it does for a desk
    // without friends.
    d.deliveries.availability.lan = app::RouteProblem::notOnNetwork;
    desk.followModel();
    EXPECT_EQ(desk.route(), app::MessageRoute::online);
    EXPECT_EQ(desk.routeHint(),
              "Offline mode is on (Settings › Privacy). Choose On this network if they're here.");
}

// Just after a start the desk may open before the friends list and the routes are known: once
// they come, it goes to the first friend by the route that can send then, until the user picks.
TEST(DeskState, OpenedBeforeTheFriendsAreKnownGoesToTheFirstByTheRouteThatCanSend) {
    DeliveryDeskWorld d;
    d.household.zida = {pet(1, "Home")};
    d.deliveries.availability = {.lan = app::RouteProblem::lanModeOff, .online = app::RouteProblem::notJoined};
    // Remembered routes are kept by friend id, so they can be there before the friends list is.
    d.deliveries.remembered = {{"f1", app::MessageRoute::lan}, {"f2", app::MessageRoute::lan}};
    DeskState desk = d.opened();
    desk.startFrom(d.helloWave());
    EXPECT_EQ(desk.recipientName(), std::nullopt);
    EXPECT_FALSE(desk.canSend());

    d.deliveries.friends = {{.id = "f1", .displayName = "Sam", .summary = std::nullopt},
                            {.id = "f2", .displayName = "Ada", .summary = std::nullopt}};
    d.deliveries.availability.online = std::nullopt;
    // The friends and the route are taken up here. The remembered network route still has its
    // problem, so the proposal passes over it.
    desk.followModel();
    EXPECT_EQ(desk.to(), "f1");
    EXPECT_EQ(desk.route(), app::MessageRoute::online) << "the network route it remembers cannot send";
    EXPECT_TRUE(desk.canSend());
    desk.send([] {});
    EXPECT_EQ(d.deliveries.sentRoutes, std::vector{app::MessageRoute::online});

    desk.chooseRecipient("f2");
    // Both routes can send now, so what is remembered for this friend decides.
    d.deliveries.availability.lan = std::nullopt;
    desk.followModel();
    EXPECT_EQ(desk.to(), "f2") << "a recipient picked by hand stays";
    EXPECT_EQ(desk.route(), app::MessageRoute::lan) << "the remembered route, once it can send";
}

// A send runs from working to its answer, and a second one is refused in between. A plain refusal
// ends as a failure that is not offered for retrying and stays until it is dismissed.
TEST(DeskState, SendsOnlyToAFriendAndSaysWhyNot) {
    DeliveryDeskWorld d;
    d.withoutOwnTemplate();
    d.household.zida = {pet(1, "Home")};
    d.deliveries.friends = {{.id = "f1", .displayName = "Sam", .summary = std::nullopt}};
    DeskState desk = d.opened();
    EXPECT_FALSE(desk.canSend()) << "the placeholder breaks the rules";
    desk.startFrom(d.helloWave());
    ASSERT_TRUE(desk.canSend());
    int answered = 0;
    desk.send([&] { ++answered; });
    ASSERT_EQ(d.deliveries.sends.size(), 1u);
    EXPECT_EQ(desk.outcome()->kind, ActionOutcome::Kind::working);
    EXPECT_FALSE(desk.canSend()) << "one send at a time";
    // Calling the stored callback plays the model's answer. The desk sets its outcome and then or
    // before that tells the caller, once.
    d.deliveries.sends[0]({.sent = false, .title = "Not sent", .detail = "Pick a pet first."});
    EXPECT_EQ(answered, 1);
    ASSERT_TRUE(desk.outcome());
    EXPECT_EQ(desk.outcome()->kind, ActionOutcome::Kind::failure);
    EXPECT_EQ(desk.outcome()->title, "Not sent");
    EXPECT_FALSE(desk.outcome()->retryable);
    desk.dismissOutcome();
    EXPECT_FALSE(desk.outcome());
}

// While a send in doubt is pending, Send asks about that very delivery (whatever the draft and
// the route say now), on the online route it went by; "Make a new one" drops it unsent.
TEST(DeskState, ASendInDoubtIsCheckedAgainNeverMadeAnewAndALateAnswerMissesADeskOpenedAnew) {
    DeliveryDeskWorld d;
    d.household.zida = {pet(1, "Home")};
    d.deliveries.friends = {{.id = "f1", .displayName = "Sam", .summary = std::nullopt}};
    d.deliveries.availability.lan = std::nullopt;
    d.deliveries.limitLines["f1"] = "Today with Sam: 4 of 5 left";
    DeskState desk = d.opened("f1");
    desk.startFrom(d.helloWave());
    desk.chooseRoute(app::MessageRoute::online);
    int answered = 0;
    desk.send([&] { ++answered; });
    // Whether a delivery is in doubt is the model's state, not the desk's, so it is set here
    // before the answer comes.
    d.deliveries.pending = true;
    // Sent but not sure is what makes the outcome unsure, which is neither success nor failure.
    d.deliveries.sends[0]({.sent = true, .sure = false, .title = "Not sure it reached Sam"});
    EXPECT_EQ(desk.outcome()->kind, ActionOutcome::Kind::unsure);

    // From here route() and shownRoute() differ: the first is the pick for the next delivery, the
    // second the way the pending one went. The emptied blank likewise touches the draft but not
    // the pending delivery.
    desk.chooseRoute(app::MessageRoute::lan);
    desk.setBlank(d.helloWave().slots.front().id, "");
    EXPECT_EQ(desk.route(), app::MessageRoute::lan);
    EXPECT_EQ(desk.shownRoute(), app::MessageRoute::online);
    EXPECT_EQ(desk.limitLine(), "Today with Sam: 4 of 5 left");
    ASSERT_FALSE(desk.canPreview());
    ASSERT_TRUE(desk.canSend()) << "asking again needs no complete draft";
    desk.send([&] { ++answered; });
    EXPECT_EQ(d.deliveries.sends.size(), 1u) << "no second delivery";
    ASSERT_EQ(d.deliveries.resends.size(), 1u);
    EXPECT_EQ(desk.outcome()->kind, ActionOutcome::Kind::working);
    EXPECT_FALSE(desk.canSend()) << "one ask at a time";
    d.deliveries.resends[0]({.sent = true, .sure = false, .title = "Not sure it reached Sam"});
    EXPECT_EQ(answered, 2);

    // Dropping the pending delivery brings the draft and the picked route back into force, so the
    // blank emptied above now blocks sending.
    desk.makeNewOne();
    EXPECT_FALSE(d.deliveries.pending);
    EXPECT_FALSE(desk.outcome());
    EXPECT_EQ(desk.shownRoute(), app::MessageRoute::lan);
    EXPECT_FALSE(desk.canSend()) << "a new one needs its blanks filled";
    desk.startFrom(d.helloWave());
    desk.send([&] { ++answered; });
    ASSERT_EQ(d.deliveries.sends.size(), 2u);
    EXPECT_EQ(d.deliveries.sentRoutes.back(), app::MessageRoute::lan);
    // The new desk takes the old one's place in the same variable while a send is unanswered. An
    // answer that knew its desk by address alone would land in the new one, so it has to be tied
    // to the state that was replaced.
    desk = d.opened("f1");
    d.deliveries.sends[1]({.sent = true, .title = "Sent to Sam"});
    EXPECT_EQ(answered, 2);
    EXPECT_FALSE(desk.outcome());
}

// A send kept before a restart that failed for good once it went again: a desk opened for anyone
// or for its friend opens on that delivery, to that friend with that pet, not sent with the reason,
// its banner offering Send again and Delete; a desk for another friend leaves it be. It stays kept
// while desks open and close, until a Send sends it again or Delete forgets it.
TEST(DeskState, AKeptSendRefusedAfterARestartOpensTheDeskOnItNotSentUntilSentAgainOrDeleted) {
    DeliveryDeskWorld d;
    d.household.zida = {pet(1, "Home"), pet(2, "Pip")};
    d.deliveries.friends = {{.id = "f1", .displayName = "Sam", .summary = std::nullopt},
                            {.id = "f2", .displayName = "Ada", .summary = std::nullopt}};
    const auto draft = deliveries::DeliveryDraft::fromTemplate(d.helloWave());
    const std::string refused = "You can only send special deliveries to friends you've both accepted.";
    // Friend and pet are both the second in their lists. A desk opened for nobody in particular
    // would otherwise take the first friend, so the checks below can tell the kept delivery's
    // choices from the defaults.
    const app::UnsentDelivery unsent{.kept = core::Uuid::random(),
                                     .draft = draft,
                                     .friendID = "f2",
                                     .petID = d.household.zida[1].id,
                                     .costume = false,
                                     .answer = {.sent = false, .title = "Not sent", .detail = refused}};
    d.deliveries.unsent = unsent;

    const DeskState forSam = d.opened("f1");
    EXPECT_FALSE(forSam.outcome());
    EXPECT_FALSE(forSam.showsUnsent());
    EXPECT_EQ(forSam.draft().templateID, "dont-be-late");

    for (const std::optional<std::string>& forWhom : {std::optional<std::string>(), std::optional<std::string>("f2")}) {
        SCOPED_TRACE(forWhom.value_or("anyone"));
        const DeskState desk = forWhom ? d.opened(*forWhom) : d.opened();
        EXPECT_TRUE(desk.showsUnsent());
        EXPECT_EQ(desk.to(), "f2");
        EXPECT_EQ(desk.petID(), d.household.zida[1].id);
        EXPECT_FALSE(desk.costume());
        EXPECT_EQ(desk.draft(), draft);
        EXPECT_EQ(desk.shownRoute(), app::MessageRoute::online);
        ASSERT_TRUE(desk.outcome());
        EXPECT_EQ(desk.outcome()->kind, ActionOutcome::Kind::failure);
        EXPECT_EQ(desk.outcome()->title, "Not sent");
        EXPECT_EQ(desk.outcome()->detail, refused);
        EXPECT_EQ(d.deliveries.unsent, unsent) << "a desk that only showed it keeps it";
    }

    DeskState deleting = d.opened();
    // Deleting forgets the kept delivery in the model and takes the banner away with it.
    deleting.deleteUnsent();
    EXPECT_FALSE(d.deliveries.unsent);
    EXPECT_FALSE(deleting.outcome());
    EXPECT_FALSE(deleting.showsUnsent());
    EXPECT_EQ(deleting.draft(), draft) << "the draft stays to be changed or sent";

    d.deliveries.unsent = unsent;
    DeskState sending = d.opened();
    // The failure shown on opening does not block sending, unlike a send still at work.
    ASSERT_TRUE(sending.canSend());
    sending.send([] {});
    EXPECT_FALSE(d.deliveries.unsent) << "the send goes as a new one, kept as every send is";
    EXPECT_EQ(d.deliveries.sends.size(), 1u);
    EXPECT_EQ(d.deliveries.sentRoutes.back(), app::MessageRoute::online);
    EXPECT_EQ(d.opened().draft().templateID, "dont-be-late") << "the next desk opens on its own template";
}

// The desk plays nothing itself: it hands its draft to the model and asks the model whether a
// preview is running.
TEST(DeskState, PreviewsAndStopsThroughTheModel) {
    DeliveryDeskWorld d;
    d.household.zida = {pet(1, "Home")};
    DeskState desk = d.opened();
    desk.startFrom(d.helloWave());
    desk.preview();
    ASSERT_EQ(d.deliveries.previewed.size(), 1u);
    EXPECT_EQ(d.deliveries.previewed[0], desk.draft());
    EXPECT_EQ(desk.message(), std::nullopt);
    d.deliveries.playing = true;
    EXPECT_TRUE(desk.playing());
    desk.stop();
    // Leaving the desk stops the preview as well, so that none plays on without it. With the stop
    // before, this makes two.
    desk.disappear();
    EXPECT_EQ(d.deliveries.stops, 2);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
