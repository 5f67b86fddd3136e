#include "helpers/phrases/ReminderPhrase.hpp"

#include <array>
#include <utility>

// The phrase patterns of each language, in ICU regular-expression syntax, matched
// case-insensitively. English also serves every language without patterns of its own.
// Blank runs and the rest of the phrase are possessive (`\s*+`, `.*+`): a match that fails gives
// nothing back to try again, so a long phrase costs time in proportion to its length, not its square.
// The morning or afternoon word is taken with its blanks or not at all, so no blank run is split twice,
// and only where no letter follows it: "3 p.m. call" ends the word at its dot, "3 amigos" has none.
namespace kobble::helpers::ReminderPhrase {
namespace {

struct Patterns {
    std::string_view language;
    std::array<Relative, 1> relative;
    std::array<Absolute, 1> absolute;
};

// One pattern a line, however long, so that each language reads as one pair.
// clang-format off
constexpr std::array<Patterns, 13> languages{{
    {"es",
     {{{R"re(^(?:en|dentro\s++de)\s++(\d+(?:[.,]\d+)?)\s*+(segundos?|seg|s|minutos?|min|m|horas?|h)(?![\p{L}\p{M}])\s*+(?:para\s++|a\s++)?(.*+)$)re", 1, 2, 3}}},
     {{{R"re(^(mañana\s++)?a\s++las?\s++(\d{1,2})(?::(\d{2}))?(?:\s*+(am|pm|a\.m\.|p\.m\.)(?![\p{L}\p{M}]))?\s*+(?:para\s++|a\s++)?(.*+)$)re", 1, 2, 3, 4, 5}}}},
    {"fr",
     {{{R"re(^dans\s++(\d+(?:[.,]\d+)?)\s*+(secondes?|sec|s|minutes?|min|m|heures?|h)(?![\p{L}\p{M}])\s*+(?:pour\s++|de\s++|d['’])?(.*+)$)re", 1, 2, 3}}},
     {{{R"re(^(demain\s++)?à\s++(\d{1,2})(?:[:h](\d{2})?)?\s*+()(?:heures?\s++)?(?:pour\s++|de\s++|d['’])?(.*+)$)re", 1, 2, 3, 4, 5}}}},
    {"de",
     {{{R"re(^in\s++(\d+(?:[.,]\d+)?)\s*+(sekunden?|sek|s|minuten?|min|m|stunden?|std|h)(?![\p{L}\p{M}])\s*+(?:zu\s++|an\s++)?(.*+)$)re", 1, 2, 3}}},
     {{{R"re(^(morgen\s++)?um\s++(\d{1,2})(?::(\d{2}))?\s*+()(?:uhr\s*+)?(?:zu\s++|an\s++)?(.*+)$)re", 1, 2, 3, 4, 5}}}},
    {"it",
     {{{R"re(^(?:tra|fra)\s++(\d+(?:[.,]\d+)?)\s*+(secondi|secondo|sec|s|minuti|minuto|min|m|ore|ora|h)(?![\p{L}\p{M}])\s*+(?:per\s++|di\s++)?(.*+)$)re", 1, 2, 3}}},
     {{{R"re(^(domani\s++)?(?:alle|all['’]|a)\s*+(\d{1,2})(?::(\d{2}))?\s*+()(?:per\s++|di\s++)?(.*+)$)re", 1, 2, 3, 4, 5}}}},
    {"pt",
     {{{R"re(^(?:em|daqui\s++a)\s++(\d+(?:[.,]\d+)?)\s*+(segundos?|seg|s|minutos?|min|m|horas?|h)(?![\p{L}\p{M}])\s*+(?:para\s++|pra\s++)?(.*+)$)re", 1, 2, 3}}},
     {{{R"re(^(amanhã\s++)?(?:às|as|à)\s++(\d{1,2})(?:[:h](\d{2})?)?\s*+()(?:para\s++|pra\s++)?(.*+)$)re", 1, 2, 3, 4, 5}}}},
    {"ru",
     {{{R"re(^через\s++(\d+(?:[.,]\d+)?)\s*+(секунд[уы]?|сек|с|минут[уы]?|мин|м|час(?:а|ов)?|ч)(?![\p{L}\p{M}])\s*+(.*+)$)re", 1, 2, 3}}},
     {{{R"re(^(завтра\s++)?в\s++(\d{1,2})(?::(\d{2}))?\s*+()(?:час(?:а|ов)?\s*+)?(.*+)$)re", 1, 2, 3, 4, 5}}}},
    {"ja",
     {{{R"re(^(\d+(?:[.,]\d+)?)\s*+(秒|分|時間)\s*+後(?:に)?[、,\s]*+(.*+)$)re", 1, 2, 3}}},
     {{{R"re(^(明日の?\s*+)?(?:(午前|午後)\s*+)?(\d{1,2})(?:時|:)(?:(\d{1,2})分?)?\s*+(?:に)?[、,\s]*+(.*+)$)re", 1, 3, 4, 2, 5}}}},
    {"zh",
     {{{R"re(^(\d+(?:[.,]\d+)?)\s*+(秒钟?|分钟|分|个?小时)\s*+(?:后|以后|之后)[，,\s]*+(.*+)$)re", 1, 2, 3}}},
     {{{R"re(^(明天\s*+)?(?:(上午|早上|下午|晚上)\s*+)?(\d{1,2})(?:点|:)(?:(\d{1,2})分?)?[，,\s]*+(.*+)$)re", 1, 3, 4, 2, 5}}}},
    {"ko",
     {{{R"re(^(\d+(?:[.,]\d+)?)\s*+(초|분|시간)\s*+(?:후|뒤)(?:에)?[,\s]*+(.*+)$)re", 1, 2, 3}}},
     {{{R"re(^(내일\s*+)?(?:(오전|오후)\s*+)?(\d{1,2})(?:시|:)\s*+(?:(\d{1,2})분?)?\s*+(?:에)?[,\s]*+(.*+)$)re", 1, 3, 4, 2, 5}}}},
    {"ar",
     {{{R"re(^(?:بعد|خلال)\s++(\d+(?:[.,]\d+)?)\s*+(ثوان[ٍي]?|ثواني|ثانية|دقيقة|دقائق|ساعة|ساعات|س|د)(?![\p{L}\p{M}])\s*+(.*+)$)re", 1, 2, 3}}},
     {{{R"re(^(غدا\s++|غدًا\s++)?(?:في\s++)?الساعة\s++(\d{1,2})(?::(\d{2}))?(?:\s*+(صباحا|صباحًا|مساء|مساءً|ص|م)(?![\p{L}\p{M}])|(?![\p{L}\p{M}]))\s*+(.*+)$)re", 1, 2, 3, 4, 5}}}},
    {"hi",
     {{{R"re(^(\d+(?:[.,]\d+)?)\s*+(सेकंड|मिनट|घंटे|घंटा)\s*+(?:में|बाद)\s*+(.*+)$)re", 1, 2, 3}}},
     {{{R"re(^(कल\s++)?(?:(सुबह|दोपहर|शाम|रात)\s++)?(\d{1,2})(?::(\d{2}))?\s*+बजे\s*+(.*+)$)re", 1, 3, 4, 2, 5}}}},
    {"ak",
     {{{R"re(^(?:wɔ\s++)?(simma|sima|dɔnhwerew|dɔnhwere|sɛkɛn)\s++(\d+(?:[.,]\d+)?)\s*+(?:mu|akyi)?\s*+(.*+)$)re", 2, 1, 3}}},
     {{{R"re(^(ɔkyena\s++)?(?:nnɔn|dɔn)\s++(\d{1,2})(?::(\d{2}))?\s*+()(.*+)$)re", 1, 2, 3, 4, 5}}}},
    {"pcm",
     {{{R"re(^(?:for|after|in)\s++(\d+(?:[.,]\d+)?)\s*+(seconds?|secs?|s|minutes?|mins?|m|hours?|hrs?|h)(?![\p{L}\p{M}])\s*+(?:time\s++)?(?:make\s++(?:i|you)\s++|to\s++)?(.*+)$)re", 1, 2, 3}}},
     {{{R"re(^((?:tomorrow|tumoro|tomoro)\s++)?(?:for|by|at)\s++(\d{1,2})(?::(\d{2}))?(?:\s*+(am|pm|a\.m\.|p\.m\.)(?![\p{L}\p{M}])|(?![\p{L}\p{M}]))\s*+(?:o['’]?clock\s++)?(?:make\s++(?:i|you)\s++|to\s++)?(.*+)$)re", 1, 2, 3, 4, 5}}}},
}};

constexpr std::array<Relative, 1> englishRelative{
    {{R"re(^in\s++(\d+(?:[.,]\d+)?)\s*+(seconds?|secs?|s|minutes?|mins?|m|hours?|hrs?|h)\b\s*+(?:to\s++)?(.*+)$)re", 1, 2, 3}}};
constexpr std::array<Absolute, 1> englishAbsolute{
    {{R"re(^(tomorrow\s++)?at\s++(\d{1,2})(?::(\d{2}))?(?:\s*+(am|pm|a\.m\.|p\.m\.)(?![\p{L}\p{M}])|\b)\s*+(?:to\s++)?(.*+)$)re", 1, 2, 3, 4, 5}}};

// clang-format on

const Patterns* patternsOf(std::string_view language) {
    for (const auto& patterns : languages)
        if (patterns.language == language) return &patterns;
    return nullptr;
}

} // namespace

// clang-format off
const Relative shortRelative{R"re(^\+?(\d+(?:[.,]\d+)?)\s*+(h|m|min|s)\s++(.*+)$)re", 1, 2, 3};
const Absolute bareClock{R"re(^()(\d{1,2})[:h.](\d{2})()\s++(.*+)$)re", 1, 2, 3, 4, 5};
// clang-format on

std::span<const Relative> relative(std::string_view language) {
    if (const auto* patterns = patternsOf(language)) return patterns->relative;
    return englishRelative;
}

std::span<const Absolute> absolute(std::string_view language) {
    if (const auto* patterns = patternsOf(language)) return patterns->absolute;
    return englishAbsolute;
}

} // namespace kobble::helpers::ReminderPhrase
