/*
 * Searches a text for banned words, in English or another language, and for emoji. The built-in
 * lists are compiled once into patterns that all threads read, and each thread makes its own
 * matcher for a pattern when first needed. A language's own words get their patterns on demand
 * from a bounded table behind a lock. Both word searches put the text into composed form first and
 * report each word found as a rule and a detail. While a Remembering lives, answers for all
 * categories are kept in a table reached through a thread-local pointer.
 */
#include "content/text/ContentRules.hpp"

#include "content/text/UnicodeText.hpp"

#include "content/text/CanonicalText.hpp"
#include "core/codec/Json.hpp"

#include <bitset>
#include <fmt/format.h>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <unicode/locid.h>
#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace kobble::content {
namespace {

using Category = ContentRules::Category;
using Violation = ContentRules::Violation;

// Entries match only as whole words, so an inflected form needs its own entry: in "holidays" the
// "s" blocks "holiday", and in "new year's" the apostrophe blocks "new year". Entries may overlap:
// a text with "lunar new year" reports both "new year" and "lunar new year".
constexpr auto holidayWords = std::to_array<std::string_view>({"christmas",
                                                               "xmas",
                                                               "easter",
                                                               "halloween",
                                                               "hanukkah",
                                                               "chanukah",
                                                               "diwali",
                                                               "ramadan",
                                                               "eid",
                                                               "thanksgiving",
                                                               "new year",
                                                               "new year's",
                                                               "valentine",
                                                               "valentines",
                                                               "valentine's",
                                                               "st patrick",
                                                               "st. patrick",
                                                               "kwanzaa",
                                                               "passover",
                                                               "holi",
                                                               "day of the dead",
                                                               "mardi gras",
                                                               "oktoberfest",
                                                               "independence day",
                                                               "fourth of july",
                                                               "4th of july",
                                                               "bonfire night",
                                                               "santa",
                                                               "trick or treat",
                                                               "solstice",
                                                               "equinox",
                                                               "festive",
                                                               "holiday",
                                                               "holidays",
                                                               "season's greetings",
                                                               "lunar new year",
                                                               "birthday",
                                                               "birthdays",
                                                               "bday",
                                                               "b-day"});

constexpr auto religionWords = std::to_array<std::string_view>(
    {"god",     "gods",     "goddess",   "church",  "pray",      "prays",  "prayer",  "prayers",
     "praying", "heaven",   "hell",      "angel",   "angels",    "devil",  "demon",   "demons",
     "jesus",   "christ",   "allah",     "buddha",  "bible",     "quran",  "koran",   "torah",
     "temple",  "mosque",   "synagogue", "saint",   "sin",       "sinner", "blessed", "bless",
     "soul",    "souls",    "spirit",    "spirits", "spiritual", "holy",   "karma",   "chakra",
     "nirvana", "religion", "religious", "faith",   "worship",   "miracle"});

// Case folding keeps accents, so "séance" does not cover "seance" and both are listed.
constexpr auto supernaturalWords = std::to_array<std::string_view>(
    {"zodiac",    "horoscope",    "astrology",      "astrological", "tarot",    "luck",        "lucky",
     "unlucky",   "lucky charm",  "four-leaf",      "ghost",        "ghosts",   "haunted",     "haunt",
     "afterlife", "psychic",      "fortune teller", "crystal ball", "omen",     "curse",       "cursed",
     "jinx",      "superstition", "witch",          "séance",       "seance",   "magic",       "magical",
     "magician",  "wizard",       "wizards",        "sorcerer",     "sorcery",  "witches",     "witchcraft",
     "spellbook", "potion",       "potions",        "vampire",      "vampires", "werewolf",    "spooky",
     "dragon",    "dragons",      "fairy",          "fairies",      "genie",    "abracadabra", "hocus pocus",
     "voodoo",    "juju",         "occult"});

// "r.i.p" is listed without a last full stop and so matches "r.i.p." too, since a full stop may
// follow a word.
constexpr auto deathWords = std::to_array<std::string_view>(
    {"die",           "dies",   "died",    "dying",    "dead",        "death",  "deadly",    "kill",
     "kills",         "killed", "killing", "murder",   "funeral",     "grave",  "graveyard", "corpse",
     "rest in peace", "r.i.p",  "perish",  "perished", "passed away", "coffin", "zombie"});

// Short entries rely on the word boundaries: "will" and "still" contain "ill", but the letter
// before it rules them out.
constexpr auto illnessWords = std::to_array<std::string_view>(
    {"sick",  "sickness", "ill",     "illness",  "injury",   "injured", "hurt",    "hurts",
     "bleed", "bleeding", "blood",   "hospital", "vomit",    "puke",    "disease", "fever",
     "flu",   "wound",    "wounded", "starve",   "starving", "starved"});

// A phrase matches as one literal, spaces included: "you left me" is found in "you left me here"
// but not in "you all left me".
constexpr auto guiltWords = std::to_array<std::string_view>(
    {"abandon", "abandoned", "abandoning", "you left me", "don't care about me", "dont care about me",
     "forgot me", "forgot about me", "you never cared", "you don't love me"});

constexpr auto romanceWords =
    std::to_array<std::string_view>({"kiss", "kisses", "kissing", "sexy", "sex", "smooch", "marry", "married",
                                     "wedding", "honeymoon", "make out", "boyfriend", "girlfriend"});

constexpr auto politicsWords = std::to_array<std::string_view>(
    {"election", "vote", "voting", "president", "democrat", "republican", "politics", "political", "congress",
     "parliament", "senator", "prime minister"});

// A name that is also an everyday word is hit in either sense, because case is ignored.
constexpr auto brandWords = std::to_array<std::string_view>(
    {"zoom",      "slack",     "discord",  "facetime",  "webex",    "google",      "apple",
     "microsoft", "chrome",    "safari",   "spotify",   "netflix",  "youtube",     "tiktok",
     "instagram", "twitter",   "facebook", "whatsapp",  "iphone",   "macbook",     "photoshop",
     "xcode",     "github",    "amazon",   "starbucks", "nintendo", "playstation", "xbox",
     "fortnite",  "minecraft", "roblox",   "pokemon",   "pikachu"});

constexpr auto meanWords =
    std::to_array<std::string_view>({"fat", "ugly", "stupid", "idiot", "dumb", "worthless", "pathetic"});

constexpr auto dangerWords =
    std::to_array<std::string_view>({"gun", "guns", "knife", "knives", "stab", "weapon", "weapons", "bomb",
                                     "poison", "poisoned", "drown", "drowning"});

constexpr auto punishmentWords = std::to_array<std::string_view>(
    {"arrest", "arrested", "arresting", "jail", "jailed", "prison", "prisoner", "handcuff", "handcuffs",
     "cuffed", "criminal", "criminals", "convict", "convicted", "inmate", "inmates", "lockup", "locked up",
     "behind bars"});

// The arrays have static storage, so the spans and the views in them stay valid for the whole
// process, which WordPattern::word relies on. A new category needs a case here as well as its id
// in EnumIds; without the case its list is empty and it matches nothing.
std::span<const std::string_view> wordsOf(Category category) {
    switch (category) {
    case Category::holiday:
        return holidayWords;
    case Category::religion:
        return religionWords;
    case Category::supernatural:
        return supernaturalWords;
    case Category::death:
        return deathWords;
    case Category::illness:
        return illnessWords;
    case Category::guilt:
        return guiltWords;
    case Category::romance:
        return romanceWords;
    case Category::politics:
        return politicsWords;
    case Category::brand:
        return brandWords;
    case Category::mean:
        return meanWords;
    case Category::danger:
        return dangerWords;
    case Category::punishment:
        return punishmentWords;
    }
    return {};
}

// The word as a literal inside a pattern: \Q...\E, with any "\E" in the word itself closed and
// reopened around an escaped backslash-E.
icu::UnicodeString quoted(const icu::UnicodeString& word) {
    icu::UnicodeString body(word);
    body.findAndReplace(u"\\E", u"\\E\\\\E\\Q");
    return icu::UnicodeString(u"\\Q") + body + icu::UnicodeString(u"\\E");
}

// Null when ICU rejects the pattern; both searches then treat the word as not found.
std::unique_ptr<icu::RegexPattern> compile(const icu::UnicodeString& pattern, uint32_t flags) {
    UParseError parseError;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(pattern, flags, parseError, status));
    if (U_FAILURE(status)) return nullptr;
    return compiled;
}

// One built-in word. Its position in the vector is also the index of each thread's matcher for it.
struct WordPattern {
    Category category;
    std::string_view word;
    // A case-insensitive match is a match of the case-folded forms, so a text whose folded form
    // lacks the folded word cannot match and needs no regular-expression search.
    icu::UnicodeString folded;
    std::unique_ptr<icu::RegexPattern> pattern;
};

// Every category word as a whole-word, case-insensitive pattern: not preceded or followed by an
// ASCII letter or digit or an apostrophe, so "santa's" is not "santa" but "xmas-time" is "xmas".
std::vector<WordPattern> compileCategoryWords() {
    // Lookarounds test the neighbouring characters without consuming them, so the start and end of
    // the text count as boundaries. The straight and the typographic apostrophe (U+2019) both
    // count as part of a word.
    static constexpr char16_t before[] = u"(?<![A-Za-z0-9'\u2019])";
    static constexpr char16_t after[] = u"(?![A-Za-z0-9'\u2019])";
    std::vector<WordPattern> patterns;
    // The order built here is the order in which bannedWords reports its violations.
    for (Category category : core::allCases<Category>()) {
        for (std::string_view word : wordsOf(category)) {
            const icu::UnicodeString literal = unicode(word);
            auto pattern = icu::UnicodeString(before) + quoted(literal) + icu::UnicodeString(after);
            // Folded with the same option as the text in bannedWords; with another, the substring
            // test there could pass over a word that the pattern would match.
            patterns.push_back({category, word, icu::UnicodeString(literal).foldCase(U_FOLD_CASE_DEFAULT),
                                compile(pattern, UREGEX_CASE_INSENSITIVE)});
        }
    }
    return patterns;
}

// Compiled once for the whole process and shared read-only; a pattern may serve many threads.
const std::vector<WordPattern>& categoryWordPatterns() {
    // The first call compiles every word while other threads wait. The vector never changes
    // afterwards, so indices and pattern addresses stay fixed for the matchers that refer to them.
    static const std::vector<WordPattern> patterns = compileCategoryWords();
    return patterns;
}

// Matchers hold search state, so each thread keeps its own, made on first use.
icu::RegexMatcher* categoryWordMatcher(std::size_t index) {
    thread_local std::vector<std::unique_ptr<icu::RegexMatcher>> matchers;
    const auto& patterns = categoryWordPatterns();
    // The number of patterns is fixed, so the slots are made once, all empty.
    if (matchers.empty()) matchers.resize(patterns.size());
    auto& matcher = matchers[index];
    if (!matcher && patterns[index].pattern) {
        UErrorCode status = U_ZERO_ERROR;
        matcher.reset(patterns[index].pattern->matcher(status));
        // The slot stays empty, so this call answers null and the next one for the word tries
        // again.
        if (U_FAILURE(status)) matcher.reset();
    }
    return matcher.get();
}

// The matcher refers to the text instead of copying it, so the text must outlive the search. A
// kept matcher still refers to it afterwards, and the reset here must come before any new search.
// A search that ends in an error counts as no match.
bool found(icu::RegexMatcher& matcher, const icu::UnicodeString& text) {
    matcher.reset(text);
    UErrorCode status = U_ZERO_ERROR;
    const bool hit = matcher.find(0, status);
    return U_SUCCESS(status) && hit;
}

// Compiling the letter classes of a pattern costs far more than a search, and a language's few
// words come back with every line, so compiled patterns are kept by word and shared read-only.
std::shared_ptr<const icu::RegexPattern> languageWordPattern(const icu::UnicodeString& loweredWord) {
    // With 4096 words kept, the next new word empties the table and becomes its first entry.
    // Callers hold a shared_ptr, so a pattern in use on another thread outlives the clearing.
    static constexpr std::size_t maxKept = 4096;
    static std::shared_mutex mutex;
    static std::map<icu::UnicodeString, std::shared_ptr<const icu::RegexPattern>> kept;
    {
        // Released before the compiling below, so that a slow compile does not hold up lookups of
        // other words.
        std::shared_lock lock(mutex);
        if (auto found = kept.find(loweredWord); found != kept.end()) return found->second;
    }
    // Bounded by anything but a letter, a combining mark, a digit or an apostrophe, so that a
    // word with accents or in another script is still matched whole.
    static constexpr char16_t before[] = u"(?<![\\p{L}\\p{M}0-9'\u2019])";
    static constexpr char16_t after[] = u"(?![\\p{L}\\p{M}0-9'\u2019])";
    // No case flag is needed, because the caller lowers both the word and the text.
    std::shared_ptr<const icu::RegexPattern> pattern =
        compile(icu::UnicodeString(before) + quoted(loweredWord) + icu::UnicodeString(after), 0);
    // Another thread may have added the same word by now; emplace then keeps the earlier pattern,
    // and this caller uses its own, which matches alike. A failed compile is kept as null, so it
    // is not repeated while the entry lasts.
    std::unique_lock lock(mutex);
    if (kept.size() >= maxKept) kept.clear();
    kept.emplace(loweredWord, pattern);
    return pattern;
}

} // namespace

// For example "banned.holiday: xmas".
std::string ContentRules::Violation::description() const {
    return fmt::format("{}: {}", rule, detail);
}

std::span<const std::string_view> ContentRules::banned(Category category) {
    return wordsOf(category);
}

// Each entry is a single word and stands for that exact form, so "Monday" and "Mondays" are listed
// separately.
const std::set<std::string, std::less<>>& ContentRules::properNouns() {
    static const std::set<std::string, std::less<>> nouns{
        "I",      "I'm",       "I'll",      "I'd",      "I've",   "Dock",     "Mac",      "Mondays",
        "Monday", "Tuesday",   "Wednesday", "Thursday", "Friday", "Saturday", "Sunday",   "OK",
        "Mount",  "Marmalade", "Breezy",    "Bluffs",   "Spark",  "Valley",   "Pine",     "Puddle",
        "Pebble", "Lake",      "Mossy",     "Marsh",    "Cactus", "Flats",    "Sunny",    "Cove",
        "Harbor", "Hop",       "Noodle",    "Town",     "Cozy",   "Hills",    "Frostfur", "Peaks",
        "Breeze", "Coast",     "Lowlands",  "Dune",     "Reach"};
    return nouns;
}

// Defined ahead of the constructor and destructor, since creating and deleting it through
// unique_ptr needs the complete type.
struct ContentRules::Remembering::Answers {
    // Stored strings are hashed as string_views, so a text can be looked up without first building
    // a string from it.
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    // Keyed by the exact bytes of the text and not bounded in size; freed with the outermost
    // Remembering.
    std::unordered_map<std::string, std::vector<Violation>, Hash, std::equal_to<>> banned;
};

namespace {
// Refers to the answers of this thread's outermost Remembering without owning them. Being
// thread-local, it needs no lock.
thread_local ContentRules::Remembering::Answers* remembered = nullptr;
}

ContentRules::Remembering::Remembering() {
    // A nested object leaves answers_ empty, which tells its destructor that the table belongs to
    // another.
    if (remembered != nullptr) return;
    answers_ = std::make_unique<Answers>();
    remembered = answers_.get();
}

ContentRules::Remembering::~Remembering() {
    // The pointer is cleared before answers_ itself is destroyed, which happens after this body.
    // The owner must end last and on the thread that made it, as scoped objects do.
    if (answers_) remembered = nullptr;
}

// Only this overload uses the kept answers: their key is the text alone, so an answer for fewer
// categories must not be stored there. Callers receive copies.
std::vector<Violation> ContentRules::bannedWords(std::string_view text) {
    const auto all = core::allCases<Category>();
    if (remembered == nullptr) return bannedWords(text, Categories(all.begin(), all.end()));
    if (const auto known = remembered->banned.find(text); known != remembered->banned.end()) return known->second;
    auto found = bannedWords(text, Categories(all.begin(), all.end()));
    remembered->banned.emplace(std::string(text), found);
    return found;
}

// Each word passes up to three tests, cheapest first: its category is wanted, its folded form
// occurs in the folded text, its pattern matches. In "no skill", both "kill" and "ill" pass the
// second and fail the third, as a letter stands before each.
std::vector<Violation> ContentRules::bannedWords(std::string_view text, const Categories& categories) {
    std::vector<Violation> violations;
    if (categories.empty()) return violations;
    // The words are listed composed ("séance"); a decomposed spelling must match them too.
    const icu::UnicodeString unicodeText = unicode(canonicalText(text));
    const icu::UnicodeString foldedText = icu::UnicodeString(unicodeText).foldCase(U_FOLD_CASE_DEFAULT);
    // Indexed by the enumerator's value, so the values must run from zero without gaps.
    std::bitset<core::caseCount<Category>()> wanted;
    for (Category category : categories)
        wanted.set(static_cast<std::size_t>(category));
    const auto& patterns = categoryWordPatterns();
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        if (!wanted.test(static_cast<std::size_t>(patterns[i].category))) continue;
        if (foldedText.indexOf(patterns[i].folded) < 0) continue;
        icu::RegexMatcher* matcher = categoryWordMatcher(i);
        if (matcher && found(*matcher, unicodeText)) {
            // However often a word occurs it is reported once: "Xmas, xmas!" gives a single
            // "banned.holiday" with the detail "xmas".
            violations.push_back({fmt::format("banned.{}", core::enumId(patterns[i].category)),
                                  std::string(patterns[i].word)});
        }
    }
    return violations;
}

std::vector<Violation> ContentRules::bannedWords(std::string_view text, const Translations& translations) {
    std::vector<Violation> violations;
    if (translations.banned.empty()) return violations;
    const icu::Locale& root = icu::Locale::getRoot();
    icu::UnicodeString lowered = unicode(canonicalText(text));
    // Root-locale rules keep the result independent of the computer's language; Turkish rules
    // would turn "I" into a dotless "ı".
    lowered.toLower(root);
    const bool insideWords = translations.matchesInsideWords();
    for (const std::string& word : translations.banned) {
        icu::UnicodeString loweredWord = unicode(canonicalText(word));
        loweredWord.toLower(root);
        // An empty entry is no word; matching it would reject every text.
        if (loweredWord.isEmpty()) continue;
        bool hit = false;
        if (insideWords) {
            // Such text need not put spaces between words, so a neighbouring letter does not show
            // that the word goes on.
            hit = lowered.indexOf(loweredWord) >= 0;
        } else if (auto pattern = languageWordPattern(loweredWord)) {
            UErrorCode status = U_ZERO_ERROR;
            // Made for this one search, since the table shares patterns and not matchers. It
            // refers to the pattern, which the shared_ptr keeps alive until the branch ends.
            std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(status));
            hit = U_SUCCESS(status) && found(*matcher, lowered);
        }
        // The detail is the word as the list spells it, not its lowered form.
        if (hit) violations.push_back({"banned." + translations.language, word});
    }
    return violations;
}

bool ContentRules::containsEmoji(std::string_view text) {
    const icu::UnicodeString unicodeText = unicode(text);
    for (int32_t i = 0; i < unicodeText.length();) {
        const UChar32 c = unicodeText.char32At(i);
        // A character above U+FFFF takes two UTF-16 units, so the step is 2 there and never lands
        // inside a pair.
        i += U16_LENGTH(c);
        if (c < 0x80) continue;
        // The Emoji property alone also covers digits, "#", "*", © and ™, which are text.
        if (u_hasBinaryProperty(c, UCHAR_EMOJI_PRESENTATION) ||
            (c >= 0x2190 && u_hasBinaryProperty(c, UCHAR_EMOJI))) {
            // The second test catches symbols shown as text by default, such as "❤" (U+2764); "©"
            // (U+00A9) and "™" (U+2122) lie below its bound.
            return true;
        }
    }
    return false;
}

} // namespace kobble::content

// Goes with the KOBBLE_CODEC line at the end of the header; both stand outside the namespaces and
// name the type in full.
KOBBLE_CODEC_DEFINE(kobble::content::ContentRules::Violation);
