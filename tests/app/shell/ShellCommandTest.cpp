/*
 * Checks how command-line words become a bus call, a help, version or print request, or an error
 * text. The helper parse feeds ShellCommand::parse a fixed noon in UTC, so that times come out the
 * same on each run. Its result has two layers: no value means that the words hold no verb, and a
 * value holds either what was asked for or the message to show. The tests cover valid calls,
 * launches without a verb and wrong arguments, in that order.
 */
#include "app/shell/ShellCommand.hpp"
#include "core/fixtures/RemoveFolder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace kobble::app::KOBBLE_TEST_UNIT {

// Taking off the remainder gives midnight, and twelve hours are added: 1700000000 leaves 80000, so
// the day starts at 1699920000 and noon is 1699963200.
const core::Date noon{1'700'000'000 - 1'700'000'000 % 86400 + 12 * 3600}; // 12:00 UTC
// A fixed zone, so that --at means the same time on any machine.
const core::Calendar utc = *core::Calendar::inTimeZone("UTC");

std::optional<ShellCommand::Parsed> parse(std::vector<std::string> words) {
    return ShellCommand::parse(words, noon, utc);
}

// Two files to hold, in a folder of their own that goes with the test.
struct HeldFiles {
    std::string path;
    HeldFiles() {
        // mkdtemp writes the final letters over the XXXXXX, so it needs a string it can change;
        // the finished name is then copied into path.
        std::string pattern = (std::filesystem::temp_directory_path() / "kobble-hold-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
        // Lets the hold test reach y.png by way of x/.., a path that works only if x exists.
        std::filesystem::create_directory(path + "/x");
        for (const char* name : {"a b.pdf", "y.png"}) std::ofstream(file(name)) << "held";
    }
    ~HeldFiles() { kobble::test::removeFolder(path); }
    // A copy would remove the same folder a second time, perhaps while the other object still
    // needs it.
    HeldFiles(const HeldFiles&) = delete;
    HeldFiles& operator=(const HeldFiles&) = delete;
    std::string file(const std::string& name) const { return path + "/" + name; }
};

TEST(ShellCommand, VerbsBecomeTheirBusCalls) {
    using A = std::vector<ShellCommand::Argument>;
    // The files must really exist, since hold refuses what it can't find. Their paths are expected
    // cleaned up, with x/.. gone, and joined by a line break; that is why a name containing one is
    // refused in the error test.
    const HeldFiles folder;
    struct Case {
        std::vector<std::string> words;
        ShellCommand call;
    };
    // The reminder cases build on this number: --in 5 adds 300 seconds and 13:30 is 5400 seconds
    // after noon. 9:00 has already passed, so it means tomorrow, 21 hours ahead.
    const std::int64_t noonSeconds = static_cast<std::int64_t>(noon.secondsSince1970);
    // Several cases leave options out to pin their defaults: kind info, 25 minutes of focus, 60
    // for sit-up, agent status done and speed 1. Loose words are joined with spaces into one text,
    // except after debug, where they stay a list.
    const Case cases[] = {
        {{"say", "build", "done", "--kind", "success", "--pet", "Momo"},
         {"Say", A{"build done", "Momo", "success", ""}, true}},
        {{"say", "hi", "--link", "https://a.example/x"}, {"Say", A{"hi", "", "info", "https://a.example/x"}, true}},
        {{"remind", "tea", "--in", "5"}, {"RemindMe", A{"tea", noonSeconds + 300}, true}},
        {{"remind", "tea", "--at", "13:30"}, {"RemindMe", A{"tea", noonSeconds + 5400}, true}},
        {{"remind", "tea", "--at", "9:00"}, {"RemindMe", A{"tea", noonSeconds + 21 * 3600}, true}},
        {{"focus"}, {"StartFocus", A{"", 25}, true}},
        {{"focus", "essay", "--minutes", "50"}, {"StartFocus", A{"essay", 50}, true}},
        {{"sit-up", "--keep-screen"}, {"SitUp", A{60, true}}},
        {{"agent", "--agent", "Coder", "--status", "waiting"}, {"AgentStatus", A{"Coder", "waiting", "", ""}, true}},
        {{"agent"}, {"AgentStatus", A{"", "done", "", ""}, true}},
        {{"agent", "--status", "start", "--task", "Fix it", "--term", "kitty"},
         {"AgentStatus", A{"", "start", "Fix it", "kitty"}, true}},
        {{"cmd", "--secs", "90", "--status", "2", "--command", "make"},
         {"CommandFinished", A{std::int64_t{90}, 2, "make"}, true}},
        {{"cmd", "--secs", "0"}, {"CommandFinished", A{std::int64_t{0}, 0, ""}, true}},
        {{"hold-note", "buy", "milk"}, {"HoldNote", A{"buy milk"}, true}},
        {{"hold"}, {"HoldSelection", A{""}, true}},
        {{"hold", folder.file("a b.pdf"), folder.path + "/x/../y.png"},
         {"HoldSelection", A{folder.file("a b.pdf") + "\n" + folder.file("y.png")}, true}},
        {{"hide-pets"}, {"ShowPets", A{false}}},
        {{"brb"}, {"SayBrb", {}}},
        {{"pets"}, {"HowAreMyPets", {}, true}},
        {{"whats-next"}, {"WhatsNext", {}, true}},
        {{"bring-back", "Mister", "Whiskers"}, {"BringPetBack", A{"Mister Whiskers"}, true}},
        {{"panel"}, {"ShowPanel", {}}},
        {{"signals"}, {"Signals", {}, true}},
        {{"status"}, {"Status", {}, true}},
        {{"show", "contest.bake", "--speed", "4"}, {"StartShow", A{"contest.bake", true, 4.0}, true}},
        {{"show", "--short", "quiz.survey"}, {"StartShow", A{"quiz.survey", false, 1.0}, true}},
        {{"show", "calm.rain", "--speed", "0.25"}, {"StartShow", A{"calm.rain", true, 0.25}, true}},
        {{"shows"}, {"Shows", {}, true}},
        {{"debug", "chase", "sprint"}, {"Run", A{std::vector<std::string>{"chase", "sprint"}}, true, true}},
        {{"debug"}, {"Run", A{std::vector<std::string>{}}, true, true}},
    };
    for (const auto& c : cases) {
        const auto parsed = parse(c.words);
        // Both layers must hold a value before the double dereference below.
        ASSERT_TRUE(parsed && *parsed) << c.words.front();
        EXPECT_EQ(std::get<ShellCommand>(**parsed), c.call) << c.words.front();
    }
}

TEST(ShellCommand, ALaunchWithoutAVerbIsNotOne) {
    // No words at all, or nothing but kobble links in upper or lower case, count as a plain
    // launch. That gives no value rather than an error, so the two can be told apart.
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{}, {"kobble://say?text=hi"}, {"KOBBLE://open?screen=settings", "kobble:x"}}) {
        EXPECT_FALSE(parse(words).has_value());
    }
    EXPECT_TRUE(std::holds_alternative<ShellCommand::Help>(**parse({"help"})));
    EXPECT_TRUE(std::holds_alternative<ShellCommand::Help>(**parse({"--help"})));
    EXPECT_TRUE(std::holds_alternative<ShellCommand::Version>(**parse({"--version"})));
    EXPECT_TRUE(std::holds_alternative<ShellCommand::Version>(**parse({"-v"})));
    for (const char* shell : {"bash", "zsh"}) {
        const auto hook = std::get<ShellCommand::Print>(**parse({"shell-hook", shell}));
        // The printed hook has to name the same bus call that the cmd verb makes.
        EXPECT_TRUE(hook.text.contains("app.kobble.Kobble.Actions.CommandFinished")) << shell;
    }
}

TEST(ShellCommand, WrongArgumentsAreExplained) {
    // Verbs are case-sensitive, so Say is unknown. One word that isn't a link is enough to make
    // the line a command, as the case with a link before frobnicate shows. Numbers must be plain
    // digits within range: 1e3 is refused, and 99999999999 doesn't fit a 32-bit int, whose largest
    // value is 2147483647. Limits are tested just outside, as with 121 characters or 481 minutes.
    // A zero-width space counts as blank, and the single byte e9 at the end of a text is not valid
    // UTF-8.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"say"}, "Say what?"},
        {{"hold", "--all"}, "Unknown option --all."},
        {{"hold", "two\nlines.txt"}, "A file name with a line break can't be held."},
        {{"say", "hi", "--kind", "loud"}, "--kind is info, success or failure."},
        {{"say", "hi", "--pet"}, "--pet needs a value."},
        {{"remind", "tea"}, "Say when: --in MINUTES or --at HH:MM."},
        {{"remind", "tea", "--at", "25:00"}, "--at takes a time such as 14:30."},
        {{"remind", "tea", "--in", "0"}, "--in takes at least 1 minute."},
        {{"focus", "--minutes", "ten"}, "--minutes must be a whole number."},
        {{"agent", "--status", "bored"}, "--status is start, waiting, done, failed or stop."},
        {{"agent", "--colour", "red"}, "Unknown option --colour."},
        {{"agent", "finished"}, "Unexpected finished."},
        {{"cmd"}, "Say how long it ran: --secs SECONDS."},
        {{"cmd", "--secs", "-1"}, "--secs can't be negative."},
        {{"cmd", "--secs", "1e3"}, "--secs must be a whole number."},
        {{"cmd", "--secs", "5", "--status", "99999999999"}, "--status must be a whole number."},
        {{"shell-hook"}, "Name the shell: kobble shell-hook bash|zsh."},
        {{"shell-hook", "fish"}, "The hook is for bash or zsh."},
        {{"treat"}, "Name the pet."},
        {{"brb", "now"}, "Unexpected now."},
        {{"score", "--loud"}, "Unexpected --loud."},
        {{"sit-up", "--hours", "2"}, "Unknown option --hours."},
        {{"frobnicate"}, "Unknown verb frobnicate."},
        {{"Say", "hi"}, "Unknown verb Say."},
        {{"--quiet"}, "Unknown option --quiet."},
        {{"kobble://say?text=hi", "frobnicate"}, "Unknown verb frobnicate."},
        // What the running Kobble would cut, drop or clamp without a word.
        {{"say", ""}, "Say what? The text is empty."},
        {{"say", " \t", "\u200b"}, "Say what? The text is empty."},
        {{"say", std::string(20'000, 'a')}, "A pet says at most 120 characters."},
        {{"say", std::string(121, 'a')}, "A pet says at most 120 characters."},
        {{"say", "caf\xe9"}, "The text isn't UTF-8."},
        {{"say", "hi", "--pet", ""}, "--pet needs a pet's name."},
        {{"say", "hi", "--link", "javascript:alert(1)"}, "--link takes an https:// address."},
        {{"say", "hi", "--link", "http://a.example"}, "--link takes an https:// address."},
        {{"say", "--link", "https://].", "hi"}, "--link takes an https:// address."},
        {{"focus", "--minutes", "99999"}, "--minutes takes 1 to 240."},
        {{"focus", "--minutes", "0"}, "--minutes takes 1 to 240."},
        {{"sit-up", "--minutes", "481"}, "--minutes takes 1 to 480."},
        {{"hold", ""}, "An empty file name names no file."},
        {{"hold", "/no/such/file.pdf"}, "Can't find /no/such/file.pdf."},
        {{"hold-note", " "}, "Hold which note?"},
        {{"show"}, "Name one show: kobble show ID."},
        {{"show", "a", "b"}, "Name one show: kobble show ID."},
        {{"show", "a", "--speed", "fast"}, "--speed takes a number from 0.25 to 10."},
        {{"show", "a", "--speed", "0.1"}, "--speed takes a number from 0.25 to 10."},
        {{"show", "a", "--speed", "11"}, "--speed takes a number from 0.25 to 10."},
        {{"show", "a", "--speed", "nan"}, "--speed takes a number from 0.25 to 10."},
        {{"show", "a", "--speed", "inf"}, "--speed takes a number from 0.25 to 10."},
        {{"shows", "all"}, "Unexpected all."},
    };
    for (const auto& [words, error] : cases) {
        const auto parsed = parse(words);
        // Wrong words must still count as a command. Without a value here the mistake would look
        // like a plain launch and its message would be lost.
        ASSERT_TRUE(parsed) << words.front();
        ASSERT_FALSE(*parsed) << words.front();
        // The whole sentence is compared, so changing a message in the parser means changing it
        // here too.
        EXPECT_EQ(parsed->error(), error);
    }
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
