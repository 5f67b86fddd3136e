/*
 * Turns a link text into one typed command. ZidaLink::parse reads the URL, takes its host as the
 * command word and hands the query, and for some words the path or fragment, to the reader for
 * that word. The readers pass most values through the public static helpers, which clean, cut or
 * look up one value each and give none for a missing one. A value the command cannot do without
 * makes the whole link give nothing, while an unusable optional one is left out or replaced by a
 * default. No state is kept between calls.
 */
#include "helpers/links/ZidaLink.hpp"

#include "content/text/Localization.hpp"
#include "content/text/UnicodeText.hpp"
#include "core/text/CharacterBreaks.hpp"
#include "core/text/Graphemes.hpp"
#include "core/text/Url.hpp"
#include "helpers/links/HttpsAddress.hpp"
#include "helpers/options/DecimalText.hpp"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace kobble::helpers {

namespace {

using Query = std::map<std::string, std::string>;

std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::string lowered(std::string_view text) {
    return utf8(content::unicode(text).toLower(icu::Locale::getRoot()));
}

// Goes by Unicode category, so letters and digits of any script pass, but combining marks do not.
bool isLetterOrNumber(UChar32 c) {
    return (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
}

// Letters, numbers and ".", "_", "-" stay; everything else (spaces too) is dropped. A command keeps
// its words apart as typed ("make all") and its pluses ("g++"): there each run of white space
// stays as one space.
std::string nameFilter(std::string_view text, bool command) {
    // Walks by code point, so a character outside the 16-bit range is tested and kept whole. For a
    // command, "foo ( bar" becomes "foo bar": the bracket is dropped, and the second space finds a
    // space already at the end of the output.
    const icu::UnicodeString in = content::unicode(text);
    icu::UnicodeString out;
    for (std::int32_t i = 0; i < in.length(); i = in.moveIndex32(i, 1)) {
        const UChar32 c = in.char32At(i);
        if (isLetterOrNumber(c) || c == u'.' || c == u'_' || c == u'-' || (command && c == u'+')) {
            out.append(c);
        } else if (command && u_isUWhiteSpace(c) && !out.isEmpty() && out.char32At(out.length() - 1) != u' ') {
            out.append(u' ');
        }
    }
    // A space can be left at the end when what followed it was dropped, as in "make /". There is
    // at most one, since runs were already joined.
    if (out.endsWith(u" ")) out.truncate(out.length() - 1);
    return utf8(out);
}

// The view points into the map, so it must not outlive the query. A name given with no value
// yields the empty text, not none.
std::optional<std::string_view> lookup(const Query& query, std::string_view key) {
    if (const auto found = query.find(std::string(key)); found != query.end()) return found->second;
    return std::nullopt;
}

std::optional<ZidaLink> readSay(const Query& query) {
    // The text is the one value a say link must have.
    auto text = ZidaLink::clean(lookup(query, "text"), 120);
    if (!text) return std::nullopt;
    signals::SayRequest say{.text = std::move(*text)};
    // An unknown kind falls back to info; a missing one leaves the default of SayRequest.
    if (const auto kind = lookup(query, "kind")) {
        say.kind = core::enumFromId<signals::SayRequest::Kind>(lowered(*kind))
                       .value_or(signals::SayRequest::Kind::info);
    }
    // An address that is refused is only left out, and the message still goes through. The source
    // below is made from this checked value, so it has to be set afterwards.
    say.url = ZidaLink::httpsLink(lookup(query, "url"));
    say.pet = ZidaLink::clean(lookup(query, "pet"), 40);
    say.source = ZidaLink::linkSource(say.url);
    return ZidaLink{std::move(say)};
}

std::optional<ZidaLink> readCommand(const Query& query) {
    const auto secs = lookup(query, "secs");
    const auto seconds = secs ? wholeNumber(*secs) : std::nullopt;
    // A link without a whole, non-negative number of seconds is refused, while a missing or
    // unreadable status counts as 0.
    if (!seconds || *seconds < 0) return std::nullopt;
    const auto status = lookup(query, "status");
    signals::CommandFinished finished{.seconds = *seconds,
                                      .status = (status ? wholeNumber(*status) : std::nullopt).value_or(0)};
    finished.command = ZidaLink::commandName(lookup(query, "cmd"));
    return ZidaLink{std::move(finished)};
}

std::optional<ZidaLink> readAgent(const Query& query) {
    // Presence decides, not content: "event=&status=done" reads the empty event and gives nothing.
    // The same holds for "term" over "app" below, where the update is kept without a terminal.
    const auto eventWord = query.contains("event") ? lookup(query, "event") : lookup(query, "status");
    const auto event = ZidaLink::agentEvent(eventWord);
    if (!event) return std::nullopt;
    signals::AgentUpdate update{.event = *event,
                                .agent = ZidaLink::clean(lookup(query, "agent"), 40).value_or(content::L("Your agent"))};
    const auto terminalText = query.contains("term") ? lookup(query, "term") : lookup(query, "app");
    update.terminal = ZidaLink::terminalName(terminalText);
    update.task = ZidaLink::clean(lookup(query, "task"), 60);
    return ZidaLink{std::move(update)};
}

bool isFriendCode(std::string_view code) {
    const icu::UnicodeString text = content::unicode(code);
    // Counts code points, so a letter stored as two UTF-16 units counts once.
    if (text.countChar32() > 32) return false;
    for (std::int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (!isLetterOrNumber(c) && c != u'-') return false;
    }
    return true;
}

bool isFingerprint(std::string_view text) {
    // The size is in bytes, which equals characters here because only ASCII passes.
    return text.size() == 14 && std::ranges::all_of(text, [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '_' || c == '-';
           });
}

// A friend link only fills in the invitation: the code and fingerprint are shown for the user to
// confirm, nothing else is read from it. The fingerprint comes in the query or, as the friends
// service's invitations carry it, in the fragment; the query wins when both have one.
std::optional<ZidaLink> readFriend(const Query& query, const Query& fragment,
                                   const std::vector<std::string>& path) {
    // A code in the path wins over one in the query, and later path segments are ignored.
    const auto code = path.empty() ? lookup(query, "code") : std::optional<std::string_view>(path.front());
    if (!code || !isFriendCode(*code)) return std::nullopt;
    FriendInvite invite{.code = std::string(*code)};
    const auto key = lookup(query, "k");
    // A key in the query hides the fragment's even when it is malformed; the invitation then goes
    // on without a fingerprint.
    if (const auto given = key ? key : lookup(fragment, "k"); given && isFingerprint(*given))
        invite.fingerprint = std::string(*given);
    return ZidaLink{std::move(invite)};
}

// Never refuses: the first path segment wins, then "screen", then "panel". The name is passed on
// as read, without a check here that such a screen exists.
ZidaLink readOpen(const Query& query, const std::vector<std::string>& path) {
    if (!path.empty()) return ZidaLink{OpenScreen{path.front()}};
    return ZidaLink{OpenScreen{std::string(lookup(query, "screen").value_or("panel"))}};
}

} // namespace

std::optional<ZidaLink> ZidaLink::parse(std::string_view text) {
    // Tested before the URL is read, so an oversized text costs no parsing.
    if (text.size() > maxLinkBytes) return std::nullopt;
    // Links come from scripts that escape little: a stray "%" or space is read as written.
    const auto url = core::Url::read(text, core::Url::Reading::loose);
    if (!url || url->scheme != scheme) return std::nullopt;
    const Query query = url->queryItems();
    const std::vector<std::string>& path = url->segments;
    const std::string& word = url->host;
    if (word == "say") return readSay(query);
    if (word == "cmd") return readCommand(query);
    if (word == "agent") return readAgent(query);
    if (word == "friend") return readFriend(query, url->fragmentItems(), path);
    if (word == "open") return readOpen(query, path);
    return std::nullopt;
}

std::optional<std::string> ZidaLink::httpsLink(std::optional<std::string_view> text) {
    return text ? httpsAddress(*text) : std::nullopt;
}

std::string ZidaLink::linkSource(const std::optional<std::string>& url) {
    // httpsHost checks the address again, so a text that is not an accepted https address gives
    // the plain wording.
    if (const auto host = url ? httpsHost(*url) : std::nullopt)
        return content::L("a link ({host})", {{"host", *host}});
    return content::L("a link");
}

namespace {

// Control and format characters removed, then trimmed; empty when nothing is left.
icu::UnicodeString cleanedText(std::string_view text) {
    const icu::UnicodeString in = content::unicode(text);
    icu::UnicodeString kept;
    for (std::int32_t i = 0; i < in.length(); i = in.moveIndex32(i, 1)) {
        const UChar32 c = in.char32At(i);
        const auto category = u_charType(c);
        // Line breaks and tabs are control characters too, so they vanish and do not become
        // spaces.
        if (category != U_CONTROL_CHAR && category != U_FORMAT_CHAR) kept.append(c);
    }
    // Trimming follows the removal because an invisible character at the edge, such as a
    // zero-width space, would otherwise shield the blanks behind it.
    std::int32_t start = 0;
    std::int32_t end = kept.length();
    while (start < end && u_isUWhiteSpace(kept.char32At(start)))
        start = kept.moveIndex32(start, 1);
    while (end > start && u_isUWhiteSpace(kept.char32At(kept.moveIndex32(end, -1))))
        end = kept.moveIndex32(end, -1);
    return icu::UnicodeString(kept, start, end - start);
}

} // namespace

std::optional<std::string> ZidaLink::clean(std::optional<std::string_view> text, int max) {
    if (!text) return std::nullopt;
    icu::UnicodeString trimmed = cleanedText(*text);
    if (trimmed.isEmpty()) return std::nullopt;
    // The cut comes last, so removed characters and outer blanks do not use up the limit.
    return core::firstGraphemes(utf8(trimmed), max);
}

std::optional<std::string> ZidaLink::cleanToScalars(std::optional<std::string_view> text, int maxScalars) {
    if (!text) return std::nullopt;
    icu::UnicodeString trimmed = cleanedText(*text);
    if (trimmed.isEmpty()) return std::nullopt;
    if (trimmed.countChar32() <= maxScalars) return utf8(trimmed);
    // The cut falls at the last character boundary within the limit.
    const std::int32_t limit = trimmed.moveIndex32(0, maxScalars);
    std::int32_t cut = limit;
    if (icu::BreakIterator* breaks = core::characterBreaks(); breaks != nullptr) {
        // The iterator reads this very string, so it must stay unchanged until the cut is known.
        // For "a", "e" and a combining accent with a limit of 2, index 2 lies between "e" and its
        // accent, so the cut moves back to 1 and "a" is left. Without an iterator the cut stays at
        // the scalar limit.
        breaks->setText(trimmed);
        cut = breaks->isBoundary(limit) ? limit : breaks->preceding(limit);
    }
    trimmed.truncate(cut);
    // Happens when the first character alone is longer than the limit.
    if (trimmed.isEmpty()) return std::nullopt;
    return utf8(trimmed);
}

namespace {

// None only when there is no text to clean; the filter may leave the empty text.
std::optional<std::string> filteredName(std::optional<std::string_view> text, int max, bool command) {
    // The limit applies before the filter, so characters the filter then drops have already
    // counted towards it.
    const auto cleaned = ZidaLink::clean(text, max);
    if (!cleaned) return std::nullopt;
    return nameFilter(*cleaned, command);
}

} // namespace

std::optional<std::string> ZidaLink::terminalName(std::optional<std::string_view> text) {
    auto name = filteredName(text, 60, false);
    if (name && name->empty()) return std::nullopt; // no desktop entry has an empty id
    return name;
}

// A text such as "%%" gives the empty name here, where terminalName gives none.
std::optional<std::string> ZidaLink::commandName(std::optional<std::string_view> text) {
    return filteredName(text, 40, true);
}

std::optional<signals::AgentUpdate::Event> ZidaLink::agentEvent(std::optional<std::string_view> word) {
    using E = signals::AgentUpdate::Event;
    // Words must be in lower case, as they are compared with the lowered input. The size has to
    // match the number of entries: a larger one still compiles and adds pairs with an empty word,
    // which an empty input would then match.
    static constexpr std::array<std::pair<std::string_view, E>, 27> words{{
        {"start", E::start},
        {"started", E::start},
        {"working", E::start},
        {"running", E::start},
        {"busy", E::start},
        {"waiting", E::waiting},
        {"input", E::waiting},
        {"permission", E::waiting},
        {"attention", E::waiting},
        {"needs-input", E::waiting},
        {"notification", E::waiting},
        {"done", E::done},
        {"finished", E::done},
        {"complete", E::done},
        {"completed", E::done},
        {"success", E::done},
        {"stop-turn", E::done},
        {"turn-complete", E::done},
        {"failed", E::failed},
        {"fail", E::failed},
        {"error", E::failed},
        {"failure", E::failed},
        {"stop", E::stop},
        {"end", E::stop},
        {"exit", E::stop},
        {"ended", E::stop},
        {"session-end", E::stop},
    }};
    if (!word) return std::nullopt;
    const std::string lower = lowered(*word);
    for (const auto& [text, event] : words) {
        // Only the whole word matches, so a blank around it prevents a match. "stop-turn" ends a
        // turn and means done, while "stop" means stop.
        if (text == lower) return event;
    }
    return std::nullopt;
}

} // namespace kobble::helpers
