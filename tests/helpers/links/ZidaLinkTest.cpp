#include "helpers/links/ZidaLink.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using Kind = signals::SayRequest::Kind;
using Event = signals::AgentUpdate::Event;

// Every message read from a link says so; with an address, it names the address's host.
ZidaLink say(std::string text, Kind kind = Kind::info) {
    return ZidaLink{signals::SayRequest{.text = std::move(text), .kind = kind, .source = "a link"}};
}

TEST(ZidaLink, ReadsEveryCommandAndRefusesWhatIsNotOne) {
    struct Case {
        std::string url;
        std::optional<ZidaLink> expected;
    };
    const std::string long150(150, 'a');
    const Case cases[] = {
        {"kobble://say?pet=pockets&text=Build%20passed",
         ZidaLink{signals::SayRequest{.text = "Build passed", .pet = "pockets", .source = "a link"}}},
        {"KOBBLE://SAY?text=Hi", say("Hi")},
        {"kobble://say?TEXT=Hi", std::nullopt},
        {"kobble://say", std::nullopt},
        {"kobble://say?text=", std::nullopt},
        {"kobble://say?text=%20%20%09", std::nullopt},
        {"kobble://say?text=one%0Atwo", say("onetwo")},
        {"kobble://say?text=a+b", say("a+b")},
        {"kobble://say?text=first&text=last", say("last")},
        {"kobble://say?text=" + long150, say(std::string(120, 'a'))},
        {"kobble://say?text=Hi&kind=WARNING", say("Hi")},
        {"kobble://say?text=Hi&kind=Failure", say("Hi", Kind::failure)},
        // Only https links with a host go with a message.
        {"kobble://say?text=Hi&url=http%3A%2F%2Fexample.org", say("Hi")},
        {"kobble://say?text=Hi&url=https%3A%2F%2F", say("Hi")},
        {"kobble://say?text=Hi&url=file%3A%2F%2F%2Fetc%2Fpasswd", say("Hi")},
        {"kobble://say?text=Hi&url=javascript%3Aalert(1)", say("Hi")},
        {"kobble://say?text=Hi&url=ftp%3A%2F%2Fhost%2Fx", say("Hi")},
        {"kobble://say?text=Hi&url=HTTPS%3A%2F%2Fexample.org%2Fbuild",
         ZidaLink{signals::SayRequest{
             .text = "Hi", .source = "a link (example.org)", .url = "https://example.org/build"}}},
        {"kobble://say?text=Hi&url=https%3A%2F%2FBank.Example%3A8443%2FLogin%3Fa%3D1",
         ZidaLink{signals::SayRequest{
             .text = "Hi", .source = "a link (bank.example)", .url = "https://bank.example:8443/Login?a=1"}}},
        // A user name before the host would show one host and open another.
        {"kobble://say?text=Hi&url=https%3A%2F%2Fbank.example%40evil.example", say("Hi")},
        {"kobble://say?text=Hi&url=https%3A%2F%2Fexample.org%2Fa%20b", say("Hi")},
        {"kobble://say?text=Hi&url=https%3A%2F%2Fexample.org%2F%25zz", say("Hi")},
        {"kobble://say?text=Hi&url=https%3A%2F%2Fexample.org%3A99999", say("Hi")},
        {"kobble://say?text=Hi&url=https%3A%2F%2Fexam%3Cple.org", say("Hi")},
        {"kobble://say?text=Hi&url=https://].", say("Hi")},
        {"kobble://say?text=Hi&url=https%3A%2F%2Fa%5Db.c%2Fxyz", say("Hi")},
        // Bidi overrides and zero-width characters cannot disguise a text, and the sender a link
        // claims is not believed.
        {"kobble://say?text=%E2%80%AEevil%E2%80%8B&source=Your%20bank", say("evil")},
        {"kobble://say?text=Hi&source=Shortcuts&url=https%3A%2F%2Fevil.example",
         ZidaLink{signals::SayRequest{
             .text = "Hi", .source = "a link (evil.example)", .url = "https://evil.example"}}},
        {"kobble://say?text=Hi#fragment", say("Hi")},
        {"kobble://say?text=%FF%FEHi", say("\uFFFD\uFFFDHi")},
        {"kobble://say?text=100%", say("100%")},
        {"kobble://say?text=%4", say("%4")},
        {"kobble://s%61y?text=Hi", say("Hi")},
        {"kobble://user@say:80?text=Hi", say("Hi")},
        {"kob ble://say?text=Hi", std::nullopt},
        {"://say?text=Hi", std::nullopt},
        {"", std::nullopt},
        {"other://say?text=Hi", std::nullopt},
        {"kobble:say?text=Hi", std::nullopt},
        {"kobble://shutdown?text=Hi", std::nullopt},
        {"kobble://say?text=" + std::string(9000, 'x'), std::nullopt},

        {"kobble://cmd?secs=45&status=1&cmd=npm%20run%20build",
         ZidaLink{signals::CommandFinished{.seconds = 45, .status = 1, .command = "npm run build"}}},
        // A command's words stay apart as typed: escaped, written as they are, or with runs of
        // white space (which close up to one) and none at its ends.
        {"kobble://cmd?secs=3&cmd=make all", ZidaLink{signals::CommandFinished{.seconds = 3, .command = "make all"}}},
        {"kobble://cmd?secs=3&cmd=%20make%20%20%20all%20", ZidaLink{signals::CommandFinished{.seconds = 3, .command = "make all"}}},
        {"kobble://cmd?secs=3&cmd=g%2B%2B%20-O2%20main.cpp",
         ZidaLink{signals::CommandFinished{.seconds = 3, .command = "g++ -O2 main.cpp"}}},
        {"kobble://cmd?secs=3&cmd=make+all", ZidaLink{signals::CommandFinished{.seconds = 3, .command = "make+all"}}},
        {"kobble://cmd?secs=3&cmd=cargo%20%21%20build", ZidaLink{signals::CommandFinished{.seconds = 3, .command = "cargo build"}}},
        {"kobble://cmd?secs=-5", std::nullopt},
        {"kobble://cmd?secs=4.5", std::nullopt},
        {"kobble://cmd?secs=99999999999999999999", std::nullopt},
        {"kobble://cmd?status=1", std::nullopt},
        {"kobble://cmd?secs=+3&status=abc", ZidaLink{signals::CommandFinished{.seconds = 3}}},
        {"kobble://cmd?secs=3&status=-2&cmd=%21%21",
         ZidaLink{signals::CommandFinished{.seconds = 3, .status = -2, .command = ""}}},
        {"kobble://cmd?secs=3&cmd=%20%09", ZidaLink{signals::CommandFinished{.seconds = 3}}},
        {"kobble://cmd?secs=3&cmd=rm%20-rf%20%2F%3B%20%24(x)",
         ZidaLink{signals::CommandFinished{.seconds = 3, .command = "rm -rf x"}}},

        {"kobble://agent?event=Done",
         ZidaLink{signals::AgentUpdate{.event = Event::done, .agent = "Your agent"}}},
        {"kobble://agent?event=&status=done", std::nullopt},
        {"kobble://agent?status=waiting",
         ZidaLink{signals::AgentUpdate{.event = Event::waiting, .agent = "Your agent"}}},
        {"kobble://agent?event=paused", std::nullopt},
        {"kobble://agent?event=start&agent=Builder&term=Apple_Terminal&task=Fix%20it",
         ZidaLink{signals::AgentUpdate{
             .event = Event::start, .agent = "Builder", .task = "Fix it", .terminal = "Apple_Terminal"}}},
        {"kobble://agent?event=stop&term=My%20Term",
         ZidaLink{signals::AgentUpdate{.event = Event::stop, .agent = "Your agent", .terminal = "MyTerm"}}},
        {"kobble://agent?event=stop&term=%21%21%21",
         ZidaLink{signals::AgentUpdate{.event = Event::stop, .agent = "Your agent"}}},
        {"kobble://agent?event=stop&term=%20&app=kitty",
         ZidaLink{signals::AgentUpdate{.event = Event::stop, .agent = "Your agent"}}},
        // Control and format characters go, names and tasks are cut at whole characters, and
        // fields the reader does not know are passed over.
        {"kobble://agent?event=waiting&agent=Co%1B%5B31mdex%E2%80%AE&task=Allow%0D%0Ainstall%3F&colour=red",
         ZidaLink{signals::AgentUpdate{.event = Event::waiting, .agent = "Co[31mdex", .task = "Allowinstall?"}}},
        {"kobble://agent?event=done&agent=" + std::string(50, 'a') + "&task=" + std::string(70, 'b'),
         ZidaLink{signals::AgentUpdate{.event = Event::done, .agent = std::string(40, 'a'), .task = std::string(60, 'b')}}},
        {"kobble://agent?event=done&agent=%00%07%20", ZidaLink{signals::AgentUpdate{.event = Event::done, .agent = "Your agent"}}},
        {"kobble://cmd?secs=120&status=130&cmd=%1B%5D0%3Bpwned%07cargo&extra=1",
         ZidaLink{signals::CommandFinished{.seconds = 120, .status = 130, .command = "0pwnedcargo"}}},
        {"kobble://cmd?secs=9&cmd=" + std::string(60, 'x'),
         ZidaLink{signals::CommandFinished{.seconds = 9, .command = std::string(40, 'x')}}},
        // A path or command line in the terminal is reduced to a name; a link never names an app.
        {"kobble://agent?event=stop&app=%2Fusr%2Fbin%2Fxterm%20-e%20sh&appURL=file%3A%2F%2F%2Fbin%2Fsh",
         ZidaLink{signals::AgentUpdate{
             .event = Event::stop, .agent = "Your agent", .terminal = "usrbinxterm-esh"}}},

        {"kobble://friend/AB-12cd?k=abcdefghij_-12", ZidaLink{FriendInvite{"AB-12cd", "abcdefghij_-12"}}},
        {"kobble://friend?code=K%C3%B6bble", ZidaLink{FriendInvite{"Köbble", std::nullopt}}},
        {"kobble://friend/ABC?k=short", ZidaLink{FriendInvite{"ABC", std::nullopt}}},
        // The friends service's invitations carry the fingerprint in the fragment; the query wins.
        {"kobble://friend/AB-12cd#k=abcdefghij_-12", ZidaLink{FriendInvite{"AB-12cd", "abcdefghij_-12"}}},
        {"kobble://friend/ABC?k=abcdefghij_-12#k=zyxwvutsrq_-98", ZidaLink{FriendInvite{"ABC", "abcdefghij_-12"}}},
        {"kobble://friend/ABC#k=short", ZidaLink{FriendInvite{"ABC", std::nullopt}}},
        {"kobble://friend/ABC?k=abcdefghij%2F.12", ZidaLink{FriendInvite{"ABC", std::nullopt}}},
        {"kobble://friend?code=", ZidaLink{FriendInvite{"", std::nullopt}}},
        {"kobble://friend", std::nullopt},
        {"kobble://friend/" + std::string(33, 'A'), std::nullopt},
        {"kobble://friend/AB%20CD", std::nullopt},
        {"kobble://friend/AB%3Cscript%3E", std::nullopt},

        {"kobble://open/settings", ZidaLink{OpenScreen{"settings"}}},
        {"kobble://open?screen=friends", ZidaLink{OpenScreen{"friends"}}},
        {"kobble://open", ZidaLink{OpenScreen{"panel"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZidaLink::parse(c.url), c.expected) << c.url.substr(0, 120);
    }
}

TEST(ZidaLink, CleaningCutsAtWholeCharactersAndMayEndInASpace) {
    // A flag is one character of two scalars; the cut never splits it.
    EXPECT_EQ(ZidaLink::clean("ab\U0001F1EB\U0001F1F7cd", 3), "ab\U0001F1EB\U0001F1F7");
    EXPECT_EQ(ZidaLink::clean("e\u0301e\u0301e\u0301", 2), "e\u0301e\u0301");
    EXPECT_EQ(ZidaLink::clean("ab cd", 3), "ab ");
    EXPECT_EQ(ZidaLink::clean(std::nullopt, 10), std::nullopt);
}

// Counted in scalars, the cut steps back to the start of a character the limit would split.
TEST(ZidaLink, CleaningToScalarsKeepsWholeCharacters) {
    struct Case {
        std::string text;
        int max;
        std::optional<std::string> kept;
    };
    const Case cases[] = {
        {"ab\U0001F1EB\U0001F1F7cd", 3, "ab"},               // a flag is two scalars
        {"abc\U0001F1EB\U0001F1F7", 4, "abc"},               // a flag ending past the limit
        {"e\u0301e\u0301", 3, "e\u0301"},                    // an accent is a scalar of its own
        {"\U0001F44D\U0001F3FDx", 2, "\U0001F44D\U0001F3FD"}, // a thumb with its skin tone fits
        {"  ab\tc  ", 3, "abc"},
        {"abcd", 4, "abcd"},
        {"\U0001F1EB\U0001F1F7", 1, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ZidaLink::cleanToScalars(c.text, c.max), c.kept) << c.text;
    EXPECT_EQ(ZidaLink::cleanToScalars(std::nullopt, 10), std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
