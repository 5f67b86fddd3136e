/*
 * Turns the words after the program's name into a value saying what is wanted: a method call with
 * checked arguments, a help or version request, a text to print, or an error sentence. parse picks
 * the verb and gives the remaining words to that verb's function. Most verbs with options go
 * through split first, then check each value, and stop at the first problem. The method is only
 * named here, not run, and the current time and calendar come in as parameters. The limits come
 * mostly from ShellActions, so the sentence told at the prompt and the running program go by the
 * same numbers.
 */
#include "app/shell/ShellCommand.hpp"

#include "app/glue/shows/ShowDesk.hpp"
#include "app/shell/ShellActions.hpp"
#include "app/shell/ShellHook.hpp"

#include "core/codec/EnumIds.hpp"
#include "core/text/Ascii.hpp"
#include "core/text/Utf8.hpp"
#include "helpers/links/ZidaLink.hpp"
#include "signals/payload/AgentUpdate.hpp"
#include "signals/payload/SayRequest.hpp"

#include <algorithm>
#include <filesystem>
#include <charconv>
#include <cmath>
#include <map>

namespace kobble::app {

namespace {

using Words = std::vector<std::string>;

// The verb's words after the verb: options ("--pet Momo", "--keep-screen") and the rest in order.
struct Split {
    // Keyed without the leading dashes. std::less<> lets option look a name up by string_view
    // without building a string.
    std::map<std::string, std::string, std::less<>> options;
    std::vector<std::string> flags;
    Words positional;
};

// `valued` names the options that take the next word, `flags` those that stand alone. An option in
// neither list is refused, and so is the form --pet=Momo, because the whole of "pet=Momo" is taken
// as the name. A word with a single dash counts as positional. For say, "hi --pet Momo there"
// gives the option pet = Momo and the positional words hi and there.
[[nodiscard]] std::expected<Split, std::string> split(const Words& words, const std::vector<std::string_view>& valued,
                                         const std::vector<std::string_view>& flags) {
    Split out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (!word.starts_with("--")) {
            out.positional.push_back(word);
            continue;
        }
        const std::string name = word.substr(2);
        if (std::ranges::find(flags, name) != flags.end()) {
            out.flags.push_back(name);
        } else if (std::ranges::find(valued, name) != valued.end()) {
            if (i + 1 >= words.size()) return std::unexpected(word + " needs a value.");
            // The next word is taken whatever it looks like, so a value may itself begin with
            // dashes. Advancing i keeps the loop from reading it again as a word of its own. An
            // option given twice keeps its last value.
            out.options[name] = words[++i];
        } else {
            return std::unexpected("Unknown option " + word + ".");
        }
    }
    return out;
}

// Reads the whole text as a decimal number. from_chars skips no blanks and takes no plus sign, so
// "", " 5" and "+5" are refused, as is a number too large for 32 bits. A minus sign is accepted,
// so callers check the range themselves.
[[nodiscard]] std::expected<std::int32_t, std::string> wholeNumber(const std::string& text, std::string_view what) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars is content with a leading number, so "12x" would read as 12; comparing the end
    // pointer refuses it.
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::unexpected(std::string(what) + " must be a whole number.");
    }
    return value;
}

// Lets a text be typed without quotes: the words Feed and Momo become "Feed Momo". Blanks inside a
// quoted word stay, and no words give an empty string.
std::string joinedText(const Words& words) {
    std::string out;
    for (const auto& word : words) out += (out.empty() ? "" : " ") + word;
    return out;
}

// The fallback stands in only for an option that was not given; one given with an empty value
// returns that empty value. Callers that must tell the two apart ask options.contains.
std::string option(const Split& words, std::string_view name, std::string fallback = {}) {
    const auto found = words.options.find(name);
    return found == words.options.end() ? fallback : found->second;
}

// "--at HH:MM": the next time the clock shows it, today or tomorrow.
[[nodiscard]] std::expected<core::Date, std::string> clockTime(const std::string& text, core::Date now,
                                                 const core::Calendar& calendar) {
    // Without a colon, substr takes the whole text as the hour and the minute is 0, so "14" means
    // 14:00. With "14:30:00" the minute part is "30:00", which wholeNumber refuses.
    const auto colon = text.find(':');
    const auto hour = wholeNumber(text.substr(0, colon), "The hour");
    const auto minute = colon == std::string::npos ? std::expected<std::int32_t, std::string>(0)
                                                   : wholeNumber(text.substr(colon + 1), "The minute");
    if (!hour || !minute || *hour < 0 || *hour > 23 || *minute < 0 || *minute > 59) {
        return std::unexpected("--at takes a time such as 14:30.");
    }
    auto at = calendar.atTime(now, *hour, *minute, 0);
    // A time equal to now counts as past. At 15:00, "14:30" and "15:00" both mean tomorrow, and
    // "15:01" means today. The clock time is set again on the day reached, so the result shows the
    // hour asked for even if adding a day shifted it.
    if (at && at->secondsSince1970 <= now.secondsSince1970) {
        at = calendar.addingDays(*at, 1).and_then([&](core::Date day) { return calendar.atTime(day, *hour, *minute, 0); });
    }
    if (!at) return std::unexpected("--at takes a time such as 14:30.");
    return *at;
}

using Result = std::expected<ShellCommand, std::string>;

// `answers` stays false unless the caller sets it, so verbs such as brb, sit-up and panel are
// built with it false.
Result call(std::string method, std::vector<ShellCommand::Argument> arguments = {}, bool answers = false) {
    return ShellCommand{std::move(method), std::move(arguments), answers};
}

// The words are joined, so a pet's name may hold blanks without quotes. No options are read here:
// a word with dashes becomes part of the name.
[[nodiscard]] Result petRequest(std::string method, const Words& words) {
    if (words.empty()) return std::unexpected("Name the pet.");
    return call(std::move(method), {joinedText(words)}, true);
}

// What the running Kobble would cut or drop without a word is refused here, where the user can
// be told: a pet says up to the length a speech bubble takes, and opens only https links.
Result say(const Words& words) {
    const auto parts = split(words, {"pet", "kind", "link"}, {});
    if (!parts) return std::unexpected(parts.error());
    const std::string kind = option(*parts, "kind", "info");
    if (!core::enumFromId<signals::SayRequest::Kind>(kind))
        return std::unexpected("--kind is info, success or failure.");
    if (parts->positional.empty()) return std::unexpected("Say what?");
    const std::string text = joinedText(parts->positional);
    // Checked before cleaning, and the byte count used as a limit below relies on it.
    if (!core::isUtf8(text)) return std::unexpected("The text isn't UTF-8.");
    const auto cleaned = helpers::ZidaLink::cleanToScalars(text, ShellActions::sayScalars);
    if (!cleaned) return std::unexpected("Say what? The text is empty.");
    // Cleaning cuts silently, so the text is cleaned a second time with its byte count as the
    // limit. UTF-8 text never has more characters than bytes, so that limit cuts nothing, and a
    // difference means the first limit did. With 130 plain letters the first call stops at 120 and
    // the second has room for 130, so the text is refused.
    if (cleaned != helpers::ZidaLink::cleanToScalars(text, static_cast<int>(text.size())))
        return std::unexpected("A pet says at most " + std::to_string(ShellActions::sayScalars) + " characters.");
    if (!core::isUtf8(option(*parts, "pet"))) return std::unexpected("The pet's name isn't UTF-8.");
    if (parts->options.contains("pet") && !helpers::ZidaLink::clean(option(*parts, "pet"), ShellActions::agentCharacters))
        return std::unexpected("--pet needs a pet's name.");
    const std::string link = option(*parts, "link");
    if (parts->options.contains("link") && !helpers::ZidaLink::httpsLink(link))
        return std::unexpected("--link takes an https:// address.");
    // The text goes as typed, not as cleaned; the cleaned copy serves the checks only. A pet or
    // link that was not given goes as an empty string.
    return call("Say", {text, option(*parts, "pet"), kind, link}, true);
}

[[nodiscard]] Result remind(const Words& words, core::Date now, const core::Calendar& calendar) {
    const auto parts = split(words, {"in", "at"}, {});
    if (!parts) return std::unexpected(parts.error());
    if (parts->positional.empty()) return std::unexpected("Remind you of what?");
    // Starts as the error, which stands when neither option is given. With both, --in is used and
    // --at is not read.
    std::expected<core::Date, std::string> when = std::unexpected("Say when: --in MINUTES or --at HH:MM.");
    if (parts->options.contains("in")) {
        const auto minutes = wholeNumber(option(*parts, "in"), "--in");
        if (!minutes) return std::unexpected(minutes.error());
        if (*minutes < 1) return std::unexpected("--in takes at least 1 minute.");
        // Multiplying by 60.0 works in floating point, so a large count of minutes can't overflow
        // 32 bits. "--in 90" lands 5400 seconds from now.
        when = now.adding(*minutes * 60.0);
    } else if (parts->options.contains("at")) {
        when = clockTime(option(*parts, "at"), now, calendar);
    }
    if (!when) return std::unexpected(when.error());
    // The cast drops any fraction of a second and makes the argument a 64-bit integer.
    return call("RemindMe", {joinedText(parts->positional), static_cast<std::int64_t>(when->secondsSince1970)}, true);
}

// The running Kobble would clamp minutes out of range; here the user learns the range instead.
[[nodiscard]] Result minutesCall(std::string method, const Words& words, std::int32_t fallback, std::int32_t most,
                                 bool withText) {
    const auto parts = split(words, {"minutes"}, {"keep-screen"});
    if (!parts) return std::unexpected(parts.error());
    std::int32_t minutes = fallback;
    if (parts->options.contains("minutes")) {
        const auto given = wholeNumber(option(*parts, "minutes"), "--minutes");
        if (!given) return std::unexpected(given.error());
        if (*given < 1 || *given > most)
            return std::unexpected("--minutes takes 1 to " + std::to_string(most) + ".");
        minutes = *given;
    }
    // With text, the positional words are the task and may be missing: "focus write tests" becomes
    // StartFocus with "write tests" and 25. Without text a stray word is refused, and "sit-up
    // --minutes 90 --keep-screen" becomes SitUp with 90 and true.
    if (withText) return call(std::move(method), {joinedText(parts->positional), minutes}, true);
    if (!parts->positional.empty()) return std::unexpected("Unexpected " + parts->positional.front() + ".");
    // keep-screen is the only flag split lets through here, so a flag list that isn't empty means
    // it was given.
    return call(std::move(method), {minutes, !parts->flags.empty()});
}

[[nodiscard]] Result agent(const Words& words) {
    const auto parts = split(words, {"agent", "status", "task", "term"}, {});
    if (!parts) return std::unexpected(parts.error());
    if (!parts->positional.empty()) return std::unexpected("Unexpected " + parts->positional.front() + ".");
    const std::string status = option(*parts, "status", "done");
    if (!core::enumFromId<signals::AgentUpdate::Event>(status)) {
        return std::unexpected("--status is start, waiting, done, failed or stop.");
    }
    // An agent, task or terminal that was not given goes as an empty string, while a missing
    // status has already become "done".
    return call("AgentStatus",
                {option(*parts, "agent"), status, option(*parts, "task"), option(*parts, "term")}, true);
}

[[nodiscard]] Result commandFinished(const Words& words) {
    const auto parts = split(words, {"secs", "status", "command"}, {});
    if (!parts) return std::unexpected(parts.error());
    if (!parts->positional.empty()) return std::unexpected("Unexpected " + parts->positional.front() + ".");
    if (!parts->options.contains("secs")) return std::unexpected("Say how long it ran: --secs SECONDS.");
    const auto seconds = wholeNumber(option(*parts, "secs"), "--secs");
    if (!seconds) return std::unexpected(seconds.error());
    if (*seconds < 0) return std::unexpected("--secs can't be negative.");
    const auto status = wholeNumber(option(*parts, "status", "0"), "--status");
    if (!status) return std::unexpected(status.error());
    // The seconds go as a 64-bit argument and the status as a 32-bit one. The status may be
    // negative and is 0 when not given.
    return call("CommandFinished", {static_cast<std::int64_t>(*seconds), *status, option(*parts, "command")},
                true);
}

// A show by its id, full-length unless --short, at a speed the running Kobble plays.
[[nodiscard]] Result show(const Words& words) {
    const auto parts = split(words, {"speed"}, {"short"});
    if (!parts) return std::unexpected(parts.error());
    if (parts->positional.size() != 1) return std::unexpected("Name one show: kobble show ID.");
    double speed = 1;
    if (parts->options.contains("speed")) {
        const std::string text = option(*parts, "speed");
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), speed);
        // from_chars also reads "inf" and "nan". A NaN compares false with both bounds and would
        // slip between them, so isfinite has to refuse it. The sentence spells the range out by
        // hand, so a change to ShowDesk's bounds needs a change here too.
        if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(speed) ||
            speed < ShowDesk::slowest || speed > ShowDesk::fastest)
            return std::unexpected("--speed takes a number from 0.25 to 10.");
    }
    // The second argument means full-length, so it is true when --short is absent: "--short
    // --speed 2" sends the id, false and 2.
    return call("StartShow", {parts->positional.front(), parts->flags.empty(), speed}, true);
}

// Returns Parsed rather than Result because the outcome is a text to print, not a method to call.
ShellCommand::Parsed hook(const Words& words) {
    if (words.size() != 1) return std::unexpected("Name the shell: kobble shell-hook bash|zsh.");
    auto text = shellHook(words.front());
    if (!text) return std::unexpected("The hook is for bash or zsh.");
    return ShellCommand::Print{std::move(*text)};
}

// The files go as absolute paths, one a line: the running program has a folder of its own.
[[nodiscard]] Result holdSelection(const Words& words) {
    std::string paths;
    for (const auto& word : words) {
        if (word.empty()) return std::unexpected("An empty file name names no file.");
        if (word.starts_with('-')) return std::unexpected("Unknown option " + word + ".");
        // The line break separates the paths in the argument, so a name holding one would read as
        // two files.
        if (word.find('\n') != std::string::npos) return std::unexpected("A file name with a line break can't be held.");
        std::error_code error;
        const auto path = std::filesystem::absolute(word, error);
        // Checked where the name was typed, so a missing file is told rather than handed to a pet.
        if (error || !std::filesystem::exists(path, error)) return std::unexpected("Can't find " + word + ".");
        if (!paths.empty()) paths += '\n';
        paths += path.lexically_normal().string();
    }
    return call("HoldSelection", {paths}, true);
}

// A launch may carry links to open, such as "kobble://open?screen=settings".
bool isLink(std::string_view word) {
    constexpr std::string_view scheme = "kobble:";
    return word.size() > scheme.size() && core::startsIgnoringAsciiCase(word, scheme);
}

// For verbs that take no words of their own: anything typed after them is refused, not ignored.
[[nodiscard]] Result bare(std::string method, const Words& words, std::vector<ShellCommand::Argument> arguments = {},
            bool answers = false) {
    if (!words.empty()) return std::unexpected("Unexpected " + words.front() + ".");
    return call(std::move(method), std::move(arguments), answers);
}

} // namespace

std::optional<ShellCommand::Parsed> ShellCommand::parse(const std::vector<std::string>& arguments, core::Date now,
                                                        const core::Calendar& calendar) {
    // No value means an ordinary launch. all_of is true for an empty list, so this also covers a
    // start without arguments and guarantees that front() below has a word to return.
    if (std::ranges::all_of(arguments, isLink)) return std::nullopt;
    const std::string& verb = arguments.front();
    const Words rest(arguments.begin() + 1, arguments.end());
    // Widens a method call, or its error, to Parsed, which also holds help, version and printed
    // text.
    const auto wrap = [](Result result) -> Parsed {
        if (!result) return std::unexpected(result.error());
        return *result;
    };
    if (verb == "help" || verb == "--help" || verb == "-h") return Parsed(Help{});
    if (verb == "version" || verb == "--version" || verb == "-v") return Parsed(Version{});
    if (verb == "say") return wrap(say(rest));
    if (verb == "remind") return wrap(remind(rest, now, calendar));
    if (verb == "focus") return wrap(minutesCall("StartFocus", rest, 25, ShellActions::maxFocusMinutes, true));
    if (verb == "brb") return wrap(bare("SayBrb", rest));
    if (verb == "agent") return wrap(agent(rest));
    if (verb == "cmd") return wrap(commandFinished(rest));
    if (verb == "shell-hook") return hook(rest);
    if (verb == "hold-copied") return wrap(bare("HoldCopied", rest, {}, true));
    if (verb == "hold") return wrap(holdSelection(rest));
    if (verb == "hold-note") {
        // Cleaning only decides whether anything is left to hold; the note itself is sent as
        // typed. Options are not parsed, so words with dashes belong to the note.
        if (!helpers::ZidaLink::clean(joinedText(rest), ShellActions::noteCharacters))
            return Parsed(std::unexpected("Hold which note?"));
        return wrap(call("HoldNote", {joinedText(rest)}, true));
    }
    if (verb == "sit-up") return wrap(minutesCall("SitUp", rest, 60, ShellActions::maxSitUpMinutes, false));
    if (verb == "show-pets") return wrap(bare("ShowPets", rest, {true}));
    if (verb == "hide-pets") return wrap(bare("ShowPets", rest, {false}));
    if (verb == "surprise") return wrap(bare("SurpriseMe", rest));
    if (verb == "whats-next") return wrap(bare("WhatsNext", rest, {}, true));
    if (verb == "pets") return wrap(bare("HowAreMyPets", rest, {}, true));
    if (verb == "score") return wrap(bare("Score", rest, {}, true));
    if (verb == "treat") return wrap(petRequest("GiveTreat", rest));
    if (verb == "pat") return wrap(petRequest("PetThePet", rest));
    if (verb == "nap") return wrap(petRequest("Nap", rest));
    if (verb == "send-home") return wrap(petRequest("SendPetHome", rest));
    if (verb == "bring-back") return wrap(petRequest("BringPetBack", rest));
    if (verb == "panel") return wrap(bare("ShowPanel", rest));
    if (verb == "signals") return wrap(bare("Signals", rest, {}, true));
    if (verb == "status") return wrap(bare("Status", rest, {}, true));
    if (verb == "show") return wrap(show(rest));
    if (verb == "shows") return wrap(bare("Shows", rest, {}, true));
#ifdef KOBBLE_DEBUG_SCENES
    // The words after the verb go along as one list argument, without any check here.
    if (verb == "debug") return Parsed(ShellCommand{.method = "Run", .arguments = {rest}, .answers = true, .debug = true});
#endif
    const std::string& unknown = *std::ranges::find_if_not(arguments, isLink);
    return Parsed(std::unexpected((unknown.starts_with('-') ? "Unknown option " : "Unknown verb ") + unknown + "."));
}

// The defaults shown, 25 and 60 minutes, are typed out here and again as the fallbacks in parse,
// so change them together.
std::string ShellCommand::usage() {
    return "Usage: kobble [VERB ...]\n"
           "Without a verb Kobble starts (or brings up its panel when it runs already).\n\n"
           "  say TEXT [--pet NAME] [--kind info|success|failure] [--link https://...]\n"
           "  remind TEXT (--in MINUTES | --at HH:MM)\n"
           "  focus [TASK] [--minutes 25]\n"
           "  brb\n"
           "  agent [--agent NAME] [--status start|waiting|done|failed|stop] [--task TEXT] [--term TERMINAL]\n"
           "  cmd --secs SECONDS [--status CODE] [--command NAME]\n"
           "  shell-hook bash|zsh   lines for your shell's start-up file: long commands are reported\n"
           "  hold [FILE ...]   a free pet holds the files, or the text selected now\n"
           "  hold-copied\n"
           "  hold-note TEXT\n"
           "  sit-up [--minutes 60] [--keep-screen]\n"
           "  show-pets | hide-pets\n"
           "  surprise\n"
           "  whats-next | pets | score\n"
           "  treat PET | pat PET | nap PET | send-home PET | bring-back PET\n"
           "  panel\n"
           "  show ID [--short] [--speed N]   the pets put on a show\n"
           "  shows              the last five shows\n"
           "  signals            what Kobble's sources see now\n"
           "  status             where the pets are shown, and which windows they see\n"
           "  help | --version\n";
}

std::string ShellCommand::shortUsage() { return "Usage: kobble [VERB ...]; `kobble help` lists the verbs.\n"; }

} // namespace kobble::app
