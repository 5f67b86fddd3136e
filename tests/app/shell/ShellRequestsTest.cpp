/*
 * Checks what sentence comes back when a request from the command line, a link or a spoken
 * question reaches the pets, and what is passed on because of it. Household builds a model over
 * recording fakes for the stage, the helpers, the hub and the friends, and the tests put
 * SpokenAnswers or ShellActions on top of that model and its services. A typical test makes a
 * request, compares the answer, then reads the fakes' logs. The fakes are shared by pointer, so a
 * test can flip one of their switches between two requests and see the next answer change. Tests
 * that look at engine state call settle() first.
 */
#include "app/fixtures/ModelFixture.hpp"
#include "app/shell/PetQuery.hpp"
#include "app/shell/ShellActions.hpp"
#include "app/shell/SpokenAnswers.hpp"
#include "brain/fixtures/BrainFixture.hpp"
#include "core/time/ClockTexts.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "helpers/fixtures/CentreFixture.hpp"
#include "helpers/links/ZidaLink.hpp"
#include "helpers/prefs/HelperPreferences.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/hooks/StageSurprises.hpp"

#include <gtest/gtest.h>

namespace kobble::app::KOBBLE_TEST_UNIT {

using brain::PetStatus;
using test::ModelFixture;

// The stage and the helpers as requests reach them.
struct AskedStage : test::RecordingStage, stage::StageMotion {
    // What isPutAway() reports. putAway() and bringBack() log the call but leave this flag alone,
    // so a test sets it by hand before asking.
    bool putAwayNow = false;
    bool napAllowed = true;
    // The calls in the order they came, as short words with whole seconds, so one vector
    // comparison checks the calls, their arguments and their order.
    std::vector<std::string> asked;
    bool isPutAway() const override { return putAwayNow; }
    void putAway() override { asked.push_back("putAway"); }
    void bringBack() override { asked.push_back("bringBack"); }
    // Logs before it answers, so a nap the stage refuses still appears in `asked`. That is how a
    // test tells "the stage said no" from "the stage was not asked".
    bool nap(const core::Uuid&, double seconds) override {
        asked.push_back("nap " + std::to_string(static_cast<int>(seconds)));
        return napAllowed;
    }
    void sendHomeForAWhile(const core::Uuid&, double seconds, bool announce) override {
        asked.push_back("home " + std::to_string(static_cast<int>(seconds)) + (announce ? " announced" : ""));
    }
};

// A stage that plays surprises, whatever it plays.
struct SurprisesShown final : stage::StageSurprises {};

// Stands in for the helpers. What it is given is kept in plain vectors, and the switches decide
// whether it accepts. Reminders are logged just when accepted, while sit-ups are logged even when
// refused, so the two logs have to be read differently.
struct AskedHelpers : Helpers {
    std::vector<std::pair<std::string, int>> focus;
    std::vector<std::pair<int, bool>> sitUps;
    std::vector<signals::AgentUpdate> agents;
    std::vector<std::string> reminders;
    bool keepsReminders = true;
    void startFocus(const std::string& task, int minutes) override { focus.emplace_back(task, minutes); }
    // False makes startSitUp() report that the computer could not be kept awake.
    bool staysAwake = true;
    bool startSitUp(int minutes, bool keepScreen) override {
        sitUps.emplace_back(minutes, keepScreen);
        return staysAwake;
    }
    void agentUpdate(const signals::AgentUpdate& update) override { agents.push_back(update); }
    bool addReminder(const std::string& text, core::Date, const std::optional<std::string>&) override {
        if (keepsReminders) reminders.push_back(text);
        return keepsReminders;
    }
    bool followsAgents() const override { return true; }
    bool sitsUp() const override { return true; }
    // Helpers switched off, by id; any id not in here counts as on, even one the catalogue lacks.
    // The transparent comparator lets isOn() look up a string_view without building a string.
    std::set<std::string, std::less<>> off;
    bool isOn(std::string_view helper) const override { return !off.contains(helper); }
    // Empty unless a test fills it, so by default no helper has a display name or options such as
    // a minimum command length.
    content::HelperCatalog helpers;
    const content::HelperCatalog& catalog() const override { return helpers; }
    kobble::helpers::HelperPreferences chosen; // quiet hours 22:00 to 08:00, on
    kobble::helpers::HelperPreferences preferences() const override { return chosen; }
};

// Keeps say requests and finished commands in separate lists, so a test can tell which of the two
// channels a request took. It declares that it takes say requests; with the program's do-nothing
// services the same request is refused as not available yet.
struct HeardHub : test::ScriptedHub {
    std::vector<signals::SayRequest> said;
    std::vector<signals::CommandFinished> finished;
    void emit(const signals::SayRequest& request) override { said.push_back(request); }
    void emit(const signals::CommandFinished& command) override { finished.push_back(command); }
    bool takesSayRequests() const override { return true; }
};

// Answers a call back at once, inside callBack(), with whatever `outcome` holds. Left empty, it
// stands for friends who have nothing to say, and the caller has to find its own sentence.
struct CallingFriends : Friends {
    std::optional<std::string> outcome;
    void callBack(const core::Uuid&, std::function<void(std::optional<std::string>)> done) override { done(outcome); }
};

// Momo out, Rex at home, Bea in her box, Kit visiting, Sol on vacation.
struct Household {
    ModelFixture f;
    std::shared_ptr<AskedStage> stage = std::make_shared<AskedStage>();
    std::shared_ptr<AskedHelpers> helpers = std::make_shared<AskedHelpers>();
    std::shared_ptr<HeardHub> hub = std::make_shared<HeardHub>();
    std::shared_ptr<CallingFriends> friends = std::make_shared<CallingFriends>();
    // Pet ids by name, filled while the store is set up. Reading with [] adds an empty id for a
    // misspelt name, whereas pet() uses at() and throws.
    std::map<std::string, core::Uuid> ids;
    AppModel* model = nullptr;

    Household() {
        // The pets go in through the store, before the model is made further down, so the engine
        // has all five of them when the first request comes.
        f.store([this](brain::testing::BrainFixture& fixture) {
            const std::pair<const char*, PetStatus> pets[] = {
                {"Momo", PetStatus(PetStatus::Out{})},          {"Rex", PetStatus(PetStatus::Home{})},
                {"Bea", PetStatus(PetStatus::InBox{})},         {"Kit", PetStatus(PetStatus::Visiting{})},
                {"Sol", PetStatus(PetStatus::Vacation{})},
            };
            // Pets are added in the order of the table, and answers that list several pets follow
            // it: "Momo, Sol" for the letter "o".
            for (const auto& [name, status] : pets) {
                ids[name] = fixture.add(name);
                fixture.pet(ids[name]).status = status;
            }
        });
        // One AskedStage is the motion hook, the stage service and the cast at once, so whichever
        // way a request reaches the stage it lands in the same `asked` list.
        f.modelHooks->install(*stage);
        model = &f.make(Services{.hub = hub, .stage = stage, .cast = stage, .helpers = helpers, .friends = friends});
    }
    // The locale and time zone are fixed, so the sentences don't depend on the machine the tests
    // run on. Each call builds a new SpokenAnswers, but all of them work on the same model.
    SpokenAnswers answers() { return SpokenAnswers(*model, model->services(), {"en_US", *core::Calendar::inTimeZone("UTC")}); }
    const brain::Pet& pet(const std::string& name) { return *model->engine()->brain.household.pet(ids.at(name)); }
};

// The refusal depends on where the pet is. A pet at home can be brought out and one in a box or
// visiting can be called back, so the sentence names the request that would help. Vacation counts
// as being at home when a pet is asked to go home.
TEST(SpokenRequests, AnswerByWhereThePetIs) {
    Household h;
    auto answers = h.answers();
    // A random id that was not added to the household, for the case of a pet that is unknown.
    const core::Uuid stranger = core::Uuid::random();
    struct Case {
        std::function<std::string()> ask;
        std::string said;
    };
    const Case cases[] = {
        {[&] { return answers.askTreat(h.ids["Momo"]); }, "Momo gets a treat."},
        {[&] { return answers.askTreat(h.ids["Rex"]); }, "Rex is at home. Ask me to bring them out first."},
        {[&] { return answers.askPet(h.ids["Momo"]); }, "Momo enjoys that."},
        {[&] { return answers.askPet(h.ids["Bea"]); }, "Bea is away right now. Ask me to call them back."},
        {[&] { return answers.askNap(h.ids["Kit"]); }, "Kit is away right now. Ask me to call them back."},
        {[&] { return answers.askSendHome(h.ids["Sol"]); }, "Sol is already at home."},
        {[&] { return answers.askTreat(stranger); }, "That pet isn't in your household."},
    };
    for (const auto& c : cases) EXPECT_EQ(c.ask(), c.said);
    // Momo's treat and petting leave no trace here either, since AskedStage logs just putting
    // away, bringing back, naps and going home.
    EXPECT_TRUE(h.stage->asked.empty()); // nothing asked of the stage for pets that are not out
}

TEST(SpokenRequests, NapAndSendHomeGoToTheStage) {
    Household h;
    auto answers = h.answers();
    EXPECT_EQ(answers.askNap(h.ids["Momo"]), "Momo settles down for a nap.");
    // From here the stage turns naps down although Momo is still out, so the status alone would
    // have allowed this one. The answer has to follow what the stage returns.
    h.stage->napAllowed = false;
    EXPECT_EQ(answers.askNap(h.ids["Momo"]), "Momo isn't out and free right now.");
    EXPECT_EQ(answers.askNap(h.ids["Rex"]), "Rex isn't out and free right now.");
    EXPECT_EQ(answers.askSendHome(h.ids["Momo"]), "Momo goes home for an hour.");
    // A nap lasts 900 seconds (15 minutes) and going home 3600 (the hour the answer promises).
    // Three naps were asked for but two are logged: Momo's accepted one and Momo's refused one.
    // Rex is at home and was turned down before the stage was asked.
    EXPECT_EQ(h.stage->asked, (std::vector<std::string>{"nap 900", "nap 900", "home 3600 announced"}));
}

TEST(SpokenRequests, BringBackByStatus) {
    Household h;
    auto answers = h.answers();
    std::vector<std::string> said;
    // askBringBack() hands its sentence to a callback instead of returning it, because a friend's
    // answer may come later. Here all answers arrive during the call, so `said` keeps the order of
    // the questions.
    const auto keep = [&](std::string answer) { said.push_back(std::move(answer)); };
    answers.askBringBack(h.ids["Momo"], keep);
    answers.askBringBack(h.ids["Bea"], keep);
    // The friends' outcome is still empty at this point, so the answer falls back to telling where
    // Kit is. The second call for Kit passes on the friends' own sentence.
    answers.askBringBack(h.ids["Kit"], keep);
    h.friends->outcome = "Kit is on the way home.";
    answers.askBringBack(h.ids["Kit"], keep);
    answers.askBringBack(h.ids["Rex"], keep);
    EXPECT_EQ(said, (std::vector<std::string>{"Momo is already out.", "Bea is coming out of the box.",
                                              "Kit is visiting a friend.", "Kit is on the way home.",
                                              "Rex comes out."}));
    EXPECT_TRUE(h.stage->asked.empty()) << "the household lets Bea out, not the stage";
    // "Rex comes out." is said before the change can be relied on; the household is settled first,
    // and then Rex's status must really be Out.
    h.f.settle();
    EXPECT_TRUE(h.pet("Rex").status.is<PetStatus::Out>());
}

// Asked home, a pet says goodbye before it goes: brought back meanwhile, it is not "already out".
TEST(SpokenRequests, BringingBackAPetSayingGoodbyeSaysItIsOnItsWay) {
    Household h;
    auto answers = h.answers();
    std::vector<std::string> said;
    const auto keep = [&](std::string answer) { said.push_back(std::move(answer)); };
    EXPECT_EQ(answers.askSendHome(h.ids["Momo"]), "Momo goes home for an hour.");
    // The clock has not moved since Momo was asked home, so the goodbye is still going on and the
    // pet's Out status alone would give the wrong answer.
    answers.askBringBack(h.ids["Momo"], keep);
    h.f.clock->advance(3); // the goodbye is long said; here the stage never sent Momo home
    answers.askBringBack(h.ids["Momo"], keep);
    EXPECT_EQ(said, (std::vector<std::string>{
                        "Momo is saying goodbye and going home. Ask me again in a moment to bring them back.",
                        "Momo is already out."}));
}

// A name is trimmed and compared without regard to case, and a part of a name is enough when it
// fits one pet: "EX" finds Rex. "o" fits both Momo and Sol, so the error asks which one is meant.
// The text of an id works as well.
TEST(SpokenRequests, PetsAreNamedByIdNameOrOnePartOfAName) {
    Household h;
    auto answers = h.answers();
    EXPECT_EQ(answers.named("momo"), h.ids["Momo"]);
    EXPECT_EQ(answers.named("  Momo\t"), h.ids["Momo"]);
    // Blank text would be a part of every name. It must count as no such pet, not as a question
    // between all five.
    EXPECT_EQ(answers.named("  "), std::unexpected(std::string("That pet isn't in your household.")));
    EXPECT_EQ(answers.named(h.ids["Kit"].text()), h.ids["Kit"]);
    EXPECT_EQ(answers.named("EX"), h.ids["Rex"]);
    EXPECT_EQ(answers.named("o"), std::unexpected(std::string("Which pet do you mean: Momo, Sol?")));
    EXPECT_EQ(answers.named("Zed"), std::unexpected(std::string("That pet isn't in your household.")));
    EXPECT_EQ(answers.named(""), std::unexpected(std::string("That pet isn't in your household.")));
}

TEST(SpokenScore, OffWithoutTheScoresHelper) {
    Household h;
    // isOn() says yes to every helper in this household, but the catalogue is empty. The score
    // must still be reported as off instead of failing or staying silent.
    EXPECT_EQ(h.answers().score(ModelFixture::start), "Live scores are off. Turn them on in the Sports app.");
}

// The text is cut to 120 scalars and control characters are taken out, not replaced, so
// "Build\ndone" becomes "Builddone". A link that is not https is dropped while its message still
// goes through.
TEST(ShellActions, SayIsCleanedAndKeepsOnlyHttpsLinks) {
    Household h;
    ShellActions actions(*h.model, h.model->services());
    using Kind = signals::SayRequest::Kind;
    EXPECT_TRUE(actions.say(std::string(200, 'a') + "\t", "Momo", Kind::success, "http://example.com"));
    EXPECT_TRUE(actions.say("Build\ndone", std::nullopt, Kind::info, "https://example.com/run/1"));
    EXPECT_TRUE(actions.say("\t\n", std::nullopt, Kind::info, std::nullopt)) << "nothing to say is no error";
    // 119 letters and a two-scalar emoji: the emoji would pass the 120 scalars, so it goes whole.
    EXPECT_TRUE(actions.say(std::string(119, 'a') + "\U0001F44D\U0001F3FD", std::nullopt, Kind::info, std::nullopt));
    // Four requests but three messages, because the blank one is accepted without sending
    // anything. The emoji text is therefore at index 2. The size is asserted first since the lines
    // below index into the list.
    ASSERT_EQ(h.hub->said.size(), 3u);
    EXPECT_EQ(h.hub->said[2].text, std::string(119, 'a'));
    EXPECT_EQ(h.hub->said[0].text, std::string(120, 'a'));
    EXPECT_EQ(h.hub->said[0].pet, "Momo");
    EXPECT_EQ(h.hub->said[0].url, std::nullopt);
    // say() called without a source names the command line; the same request through a link is
    // marked "a link" instead.
    EXPECT_EQ(h.hub->said[0].source, "the command line");
    EXPECT_EQ(h.hub->said[1].text, "Builddone");
    EXPECT_EQ(h.hub->said[1].url, "https://example.com/run/1");
}

// Quiet hours change what the sender is told, not whether the message is sent on. Failures are
// announced as coming at once, and the end time in the sentence is read from the preferences at
// each request.
TEST(ShellActions, WhatQuietHoursHoldBackSaysUntilWhen) {
    Household h;
    ShellActions actions(*h.model, h.model->services());
    using Kind = signals::SayRequest::Kind;
    using Event = signals::AgentUpdate::Event;
    // A Sent has three outcomes: an empty value means it goes out now, a value with text tells
    // until when it is held, and an error means it was refused. EXPECT_TRUE on a Sent therefore
    // shows that it was not refused, but not that it was told at once.
    const ShellActions::Sent atOnce = std::nullopt;
    const std::string held = "Held until 08:00 (quiet hours)";
    h.f.clock->set(ModelFixture::start.adding(11 * 3600)); // 23:00
    EXPECT_EQ(actions.say("Build done", std::nullopt, Kind::success, std::nullopt), held);
    EXPECT_EQ(actions.say("Build broke", std::nullopt, Kind::failure, std::nullopt), atOnce)
        << "urgent: it comes anyway";
    EXPECT_EQ(actions.commandFinished(90, 0, "make"), held);
    EXPECT_EQ(actions.agentStatus("Coder", Event::waiting, std::nullopt), held);
    EXPECT_EQ(actions.agentStatus("Coder", Event::start, std::nullopt), atOnce) << "a start brings nothing";
    EXPECT_EQ(actions.openLink(*helpers::ZidaLink::parse("kobble://cmd?secs=90")), held);
    h.helpers->chosen.quietTo = "07:30";
    EXPECT_EQ(actions.commandFinished(90, 0, "make"), "Held until 07:30 (quiet hours)");
    // Noon plus 20 hours is 08:00, past the 07:30 end set above, so nothing is held any more.
    h.f.clock->set(ModelFixture::start.adding(20 * 3600)); // 08:00 the next day
    EXPECT_EQ(actions.commandFinished(90, 0, "make"), atOnce);
    // Back to 23:00, so that the switch on the next line is the one thing that can make the answer
    // "at once".
    h.f.clock->set(ModelFixture::start.adding(11 * 3600));
    h.helpers->chosen.quietHours = false;
    EXPECT_EQ(actions.commandFinished(90, 0, "make"), atOnce) << "quiet hours switched off";
    EXPECT_EQ(h.hub->said.size(), 2u) << "held, not dropped";
    // Five commands: the first, the one from the link, the one with the 07:30 end, the one at
    // 08:00 and the one with quiet hours off. Held or not, each reached the hub.
    EXPECT_EQ(h.hub->finished.size(), 5u);
    EXPECT_EQ(h.helpers->agents.size(), 2u);
}

TEST(ShellActions, MinutesAreClampedAndAgentNamesBounded) {
    Household h;
    ShellActions actions(*h.model, h.model->services());
    EXPECT_EQ(actions.startFocus("", 0), "Focusing on Focus for 1 min.");
    EXPECT_EQ(actions.startFocus("Essay", 500), "Focusing on Essay for 240 min.");
    EXPECT_TRUE(actions.sitUp(0, true));
    EXPECT_TRUE(actions.sitUp(1000, false));
    EXPECT_TRUE(actions.agentStatus("", signals::AgentUpdate::Event::done, std::nullopt));
    EXPECT_TRUE(actions.agentStatus(std::string(100, 'x'), signals::AgentUpdate::Event::waiting,
                                    std::string(100, 'y')));
    EXPECT_EQ(h.helpers->focus, (std::vector<std::pair<std::string, int>>{{"Focus", 1}, {"Essay", 240}}));
    // Compared before the refused sit-up below, because AskedHelpers logs refused ones too and the
    // list would then hold a third entry.
    EXPECT_EQ(h.helpers->sitUps, (std::vector<std::pair<int, bool>>{{1, true}, {480, false}}));
    h.helpers->staysAwake = false;
    EXPECT_EQ(actions.sitUp(60, false), std::unexpected(std::string("The computer can't stay awake right now.")))
        << "a refused sleep lock is never told as done";
    ASSERT_EQ(h.helpers->agents.size(), 2u);
    EXPECT_EQ(h.helpers->agents[0].agent, "My agent");
    EXPECT_EQ(h.helpers->agents[1].agent, std::string(40, 'x'));
    EXPECT_EQ(h.helpers->agents[1].task, std::string(60, 'y'));
}

// Text from a script may carry terminal escapes, direction marks, paths or shell signs. The
// control and direction characters go, but the printable rest of an escape stays, which is why
// "[2J" survives in the agent's name. Slashes and spaces are taken out of a terminal's name, so a
// path can't remain one.
TEST(ShellActions, TerminalsAndCommandsAreNamesNeverPaths) {
    Household h;
    ShellActions actions(*h.model, h.model->services());
    EXPECT_TRUE(actions.agentStatus("Co\x1b[2Jdex\u202e", signals::AgentUpdate::Event::waiting, "Allow\r\nit?",
                                    "/usr/bin/kitty --hold"));
    EXPECT_TRUE(actions.agentStatus("Codex", signals::AgentUpdate::Event::done, std::nullopt, "\x07"));
    ASSERT_EQ(h.helpers->agents.size(), 2u);
    EXPECT_EQ(h.helpers->agents[0].agent, "Co[2Jdex");
    EXPECT_EQ(h.helpers->agents[0].task, "Allowit?");
    EXPECT_EQ(h.helpers->agents[0].terminal, "usrbinkitty--hold");
    EXPECT_EQ(h.helpers->agents[0].appURL, std::nullopt) << "only the helpers fill in the terminal's entry";
    // The one control character leaves nothing behind, and an empty terminal name is passed on as
    // no name at all.
    EXPECT_EQ(h.helpers->agents[1].terminal, std::nullopt);

    EXPECT_TRUE(actions.commandFinished(75, 1, "cargo; rm  -rf ~"));
    // Zero seconds is the lowest length allowed. It gets through here because the catalogue has no
    // entry that sets a minimum; with one of 1 min, a short command is refused.
    EXPECT_TRUE(actions.commandFinished(0, 0, std::nullopt));
    const std::string refusal = "A command runs for 0 seconds or more, and less than a year.";
    EXPECT_EQ(actions.commandFinished(-1, 0, "make"), std::unexpected(refusal));
    // The first value past the upper limit. Both refused commands are missing from the hub's list,
    // which holds just the two accepted ones.
    EXPECT_EQ(actions.commandFinished(ShellActions::maxCommandSeconds + 1, 0, "make"), std::unexpected(refusal));
    ASSERT_EQ(h.hub->finished.size(), 2u);
    EXPECT_EQ(h.hub->finished[0], (signals::CommandFinished{.seconds = 75, .status = 1, .command = "cargo rm -rf"}))
        << "the words as typed, without the signs a shell reads";
    EXPECT_EQ(h.hub->finished[1].command, std::nullopt);
}

TEST(ShellActions, ScriptLinksReachTheirFeaturesAndOthersAreLeftToTheLauncher) {
    Household h;
    ShellActions actions(*h.model, h.model->services());
    // openLink() returns an optional Sent. Empty means the link is not one for ShellActions and
    // the launcher has to handle it; Sent{} means it was handled and goes out now. The parse
    // result is dereferenced unchecked, so the links given here must be well formed.
    const auto open = [&](std::string_view url) { return actions.openLink(*helpers::ZidaLink::parse(url)); };
    EXPECT_EQ(open("kobble://say?text=Deploy%20done&kind=success"), ShellActions::Sent{});
    EXPECT_EQ(open("kobble://cmd?secs=40&status=0&cmd=make"), ShellActions::Sent{});
    EXPECT_EQ(open("kobble://agent?event=failed&agent=Codex&term=foot"), ShellActions::Sent{});
    EXPECT_EQ(open("kobble://open/settings"), std::nullopt);
    // An invitation waits on the Friends screen (see the friends glue's tests).
    EXPECT_EQ(open("kobble://friend/ABC"), ShellActions::Sent{});
    ASSERT_EQ(h.hub->said.size(), 1u);
    EXPECT_EQ(h.hub->said[0].source, "a link") << "a link's sender is never believed";
    ASSERT_EQ(h.hub->finished.size(), 1u);
    // 40 seconds pass because this household's catalogue sets no minimum length for commands.
    EXPECT_EQ(h.hub->finished[0].seconds, 40);
    ASSERT_EQ(h.helpers->agents.size(), 1u);
    EXPECT_EQ(h.helpers->agents[0].terminal, "foot");
}

// A reminder says when it comes, and one that is not kept says why, never a quiet success.
TEST(ShellActions, AReminderSaysWhenItIsNotKept) {
    Household h;
    ShellActions actions(*h.model, h.model->services());
    const core::Date now = h.model->clock()->now();
    // The expected sentences are built with the model's own calendar, so they follow its clock and
    // time zone instead of fixed text.
    const core::ClockTexts texts{.calendar = h.model->clock()->calendar()};
    // Nine o'clock the next morning. A reminder for another day has to name the date, while the
    // one a minute ahead gives just the time.
    const core::Date later = h.model->clock()->calendar().startOfDay(now).adding(86400 + 9 * 3600);
    EXPECT_EQ(actions.remindMe("tea", now.adding(60)), "I'll remind you at " + texts.time(now.adding(60)) + ".");
    EXPECT_EQ(actions.remindMe("tea", later),
              "I'll remind you on " + texts.dateText(later) + " at " + texts.time(later) + ".");
    // A zero-width space between blanks looks like text to a plain length check, but it leaves no
    // words and must be refused.
    EXPECT_EQ(actions.remindMe(" \u200b ", ModelFixture::start),
              std::unexpected(std::string("A reminder needs a few words to remind you of.")));
    h.helpers->keepsReminders = false;
    EXPECT_EQ(actions.remindMe("tea", ModelFixture::start),
              std::unexpected(std::string("Reminders can't be kept while your household can't be saved.")));
    // Two entries for four requests: the blank one and the one that could not be kept left nothing
    // behind.
    EXPECT_EQ(h.helpers->reminders, (std::vector<std::string>{"tea", "tea"}));
}

// What scripts send reaches a pet only through its helper: one that is off (whichever way it came),
// or a pet the household lacks, is said, and nothing is sent on.
TEST(ShellActions, ScriptMessagesNoPetWouldShowAreRefused) {
    using Kind = signals::SayRequest::Kind;
    // The sentence shows the helper's display name if the catalogue has one. Just "cmd" gets an
    // entry below, so it reads "Long commands", while "build" and "agent" appear under their ids.
    const auto off = [](std::string helper) {
        return "The helper \u201c" + helper + "\u201d is off, so no pet would tell it. Turn it on in the Helpers app.";
    };
    struct Case {
        const char* name;
        std::string helperOff;
        std::function<ShellActions::Sent(ShellActions&)> act;
        // Empty when the message must go out; otherwise the exact sentence of the refusal.
        std::optional<std::string> refusal;
    };
    const Case cases[] = {
        {"say, helper on", "", [](ShellActions& a) { return a.say("hi", std::nullopt, Kind::info, std::nullopt); },
         std::nullopt},
        {"say, build off", "build", [](ShellActions& a) { return a.say("hi", std::nullopt, Kind::info, std::nullopt); },
         off("build")},
        {"say to a pet by any case", "", [](ShellActions& a) { return a.say("hi", "MOMO", Kind::info, std::nullopt); },
         std::nullopt},
        {"say to a pet at home", "", [](ShellActions& a) { return a.say("hi", "Rex", Kind::info, std::nullopt); },
         std::nullopt},
        {"say to no such pet", "", [](ShellActions& a) { return a.say("hi", "Ghost", Kind::info, std::nullopt); },
         "Ghost isn't in your household."},
        {"cmd, cmd off", "cmd", [](ShellActions& a) { return a.commandFinished(90, 0, "make"); },
         off("Long commands")},
        {"cmd as long as the helper waits for", "", [](ShellActions& a) { return a.commandFinished(60, 0, "make"); },
         std::nullopt},
        {"cmd shorter than the helper waits for", "",
         [](ShellActions& a) { return a.commandFinished(59, 0, "make"); },
         "The helper \u201cLong commands\u201d tells only commands that ran 1 min or more."},
        {"agent waiting, agent off", "agent",
         [](ShellActions& a) { return a.agentStatus("Coder", signals::AgentUpdate::Event::waiting, std::nullopt); },
         off("agent")},
        {"a script's say link, build off", "build",
         [](ShellActions& a) { return *a.openLink(*helpers::ZidaLink::parse("kobble://say?text=hi")); }, off("build")},
        {"a script's agent link, agent off", "agent",
         [](ShellActions& a) { return *a.openLink(*helpers::ZidaLink::parse("kobble://agent?event=done")); },
         off("agent")},
        {"agent done, agent off", "agent",
         [](ShellActions& a) { return a.agentStatus("Coder", signals::AgentUpdate::Event::done, std::nullopt); },
         off("agent")},
    };
    for (const auto& c : cases) {
        // A new household for each case, so the logs start empty and a helper switched off in one
        // case stays on in the next.
        Household h;
        // The option "over" is the shortest command worth telling. With "1 min", 60 seconds goes
        // through and 59 is refused.
        auto cmd = helpers::test::helperEntry("cmd", {helpers::test::option(
                                                        "over", content::HelperOptionDefinition::Kind::one,
                                                        content::JSONValue("1 min"))});
        cmd.name = "Long commands";
        h.helpers->helpers = helpers::test::catalogOf({cmd});
        if (!c.helperOff.empty()) h.helpers->off.insert(c.helperOff);
        ShellActions actions(*h.model, h.model->services());
        const auto done = c.act(actions);
        EXPECT_EQ(done, c.refusal ? ShellActions::Sent(std::unexpected(*c.refusal)) : ShellActions::Sent{})
            << c.name;
        // Adds up all three channels, so a message sent down the wrong one as well as the right
        // one would show as 2.
        const auto sent = h.hub->said.size() + h.hub->finished.size() + h.helpers->agents.size();
        EXPECT_EQ(sent, c.refusal ? 0U : 1U) << c.name;
    }
}

// With the program's do-nothing services, each action says its feature is missing and does nothing.
TEST(ShellActions, ActionsOfFeaturesNotBuiltSaySo) {
    ModelFixture f;
    auto& model = f.make();
    ShellActions actions(model, model.services());
    // Generic because the actions return different result types. An action that succeeds gives an
    // empty string, which matches none of the sentences and so fails the test.
    const auto refusal = [](const auto& done) { return done ? std::string() : done.error(); };
    const std::pair<std::string, std::string> cases[] = {
        {refusal(actions.say("hi", std::nullopt, signals::SayRequest::Kind::info, std::nullopt)),
         "Pets saying your messages isn't available yet."},
        {refusal(actions.remindMe("tea", ModelFixture::start)), "Reminders aren't available yet."},
        {refusal(actions.startFocus("Essay", 25)), "Focus sessions aren't available yet."},
        {refusal(actions.agentStatus("Coder", signals::AgentUpdate::Event::done, std::nullopt)),
         "Coding agent updates aren't available yet."},
        {refusal(actions.commandFinished(60, 0, "make")), "Finished commands aren't available yet."},
        {refusal(actions.sitUp(60, false)), "Sitting up with the computer isn't available yet."},
        {refusal(actions.holdCopied()), "Pets holding things isn't available yet."},
        {refusal(actions.holdNote("milk")), "Pets holding things isn't available yet."},
    };
    for (const auto& [said, sentence] : cases) EXPECT_EQ(said, sentence);
}

// Asking for what is already so must not reach the stage, or pets on the screen would be brought
// back a second time. Just the two cases where `show` disagrees with the present state lead to a
// call.
TEST(ShellActions, ShowPetsOnlyChangesWhatDiffers) {
    struct Case {
        bool putAway;
        bool show;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {false, true, {}},
        {false, false, {"putAway"}},
        {true, true, {"bringBack"}},
        {true, false, {}},
    };
    for (const auto& c : cases) {
        Household h;
        h.stage->putAwayNow = c.putAway;
        ShellActions(*h.model, h.model->services()).showPets(c.show);
        EXPECT_EQ(h.stage->asked, c.asked) << c.putAway << c.show;
    }
}

// With a stage that shows surprises, the household decides whether one can start now.
TEST(ShellActions, ASurpriseThatCannotStartSaysWhy) {
    using Change = std::function<void(Household&, episodes::HouseholdEngine&)>;
    struct Case {
        const char* name;
        bool stageShows;
        // Puts the engine into the state that stands in the way; empty where the stage alone is
        // the reason.
        Change change;
        std::string said;
    };
    const Case cases[] = {
        {"no surprises on the stage", false, {}, "Surprises aren't available yet."},
        {"a fight", true,
         [](Household& h, episodes::HouseholdEngine& engine) {
             engine.brain.household.fight =
                 brain::ActiveFight{.id = core::Uuid::random(), .a = h.ids["Momo"], .b = h.ids["Rex"]};
         },
         "The pets are in the middle of a fight."},
        {"a surprise running", true,
         [](Household&, episodes::HouseholdEngine& engine) {
             // The instance is stored under its own id, so the map key and the id inside must be
             // the same.
             const auto id = core::Uuid::random();
             engine.brain.activeSurprises[id] = brain::SurpriseInstance{.id = id, .type = "giggles", .duration = 60};
         },
         "A surprise is already running."},
        {"pets keeping quiet", true,
         [](Household&, episodes::HouseholdEngine& engine) { engine.brain.context.blocked = true; },
         "The pets are keeping quiet right now."},
        {"no pets to cast", true,
         [](Household&, episodes::HouseholdEngine& engine) { engine.brain.household.zida.clear(); },
         "No surprise can start right now."},
    };
    for (const auto& c : cases) {
        Household h;
        SurprisesShown surprises;
        if (c.stageShows) h.f.modelHooks->install(surprises);
        if (c.change) {
            // The state is changed inside perform(), where the engine is at hand, and no events
            // are returned. settle() follows, so the change is in place before a surprise is asked
            // for.
            h.model->perform([&](episodes::HouseholdEngine& engine) {
                c.change(h, engine);
                return episodes::EngineEvents{};
            });
            h.f.settle();
        }
        // Stays empty until the callback runs, so an answer that never came fails the assertion
        // below instead of passing for a refusal.
        std::optional<ShellActions::Done> answered;
        ShellActions(*h.model, h.model->services()).surpriseMe([&](ShellActions::Done done) { answered = std::move(done); });
        h.f.settle();
        ASSERT_TRUE(answered) << c.name;
        EXPECT_EQ(*answered, std::unexpected(c.said)) << c.name;
    }
}

TEST(PetQuery, OffersNoStraysAndKeepsHouseholdOrder) {
    brain::testing::BrainFixture fixture;
    const auto ada = fixture.add("Ada");
    fixture.pet(fixture.add("Wanderer")).isStray = true;
    const auto bo = fixture.add("Bo");
    const PetQuery query(fixture.brain.household);
    EXPECT_EQ(query.offered().size(), 2u);
    // The ids are given out of order and one of them twice. The result still has each pet once,
    // Ada before Bo, as they were added.
    const auto both = query.withIds({bo, ada, bo});
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].id, ada);
    // "AN" is found in "Wanderer" alone, and strays are not offered, so nothing matches. "DA" then
    // shows that the search itself ignores case.
    EXPECT_EQ(query.matching("AN").size(), 0u);
    EXPECT_EQ(query.matching("DA").front().id, ada);
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
