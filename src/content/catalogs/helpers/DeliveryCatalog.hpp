#pragma once

#include "core/codec/DecodeError.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Outlined.hpp"

#include <array>
#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

struct MotionCatalog;

// "deliveries.json": everything a special delivery may be made of and every limit it keeps.
// The composer, the script checks, the stage compiler and the line checks all measure
// deliveries through the lookups and timing rules here, so a delivery measures the same when it
// is composed, sent, received and played. Reading checks only the structure; issues() reports
// everything else.
struct DeliveryCatalog {
    // The numbers every delivery keeps. These defaults are only what a catalog built in code
    // holds: the file must give every limit.
    struct Limits {
        std::int64_t maxBeats = 6;
        std::int64_t maxLine = 60;   // Unicode scalars of one spoken line
        std::int64_t maxWords = 240; // Unicode scalars of all spoken lines together
        double maxSeconds = 45.0;    // entrance, beats and exit
        std::int64_t maxScriptBytes = 2048;
        std::int64_t maxEnvelopeBytes = 3072;
        std::int64_t maxProps = 2;
        std::int64_t maxEmoji = 3;  // per line
        std::int64_t maxDigits = 6; // per line
        double secondsPerCharacter = 0.045;
        double minSpeechSeconds = 1.6;
        double maxSpeechSeconds = 4.0;

        bool operator==(const Limits&) const = default;
        template <class Self = Limits>
        static constexpr auto fields() {
            return core::fields(
                core::field("maxBeats", &Self::maxBeats), core::field("maxLine", &Self::maxLine),
                core::field("maxWords", &Self::maxWords), core::field("maxSeconds", &Self::maxSeconds),
                core::field("maxScriptBytes", &Self::maxScriptBytes),
                core::field("maxEnvelopeBytes", &Self::maxEnvelopeBytes), core::field("maxProps", &Self::maxProps),
                core::field("maxEmoji", &Self::maxEmoji), core::field("maxDigits", &Self::maxDigits),
                core::field("secondsPerCharacter", &Self::secondsPerCharacter),
                core::field("minSpeechSeconds", &Self::minSpeechSeconds),
                core::field("maxSpeechSeconds", &Self::maxSpeechSeconds));
        }
    };

    // How long a delivery stays good.
    struct GoodFor {
        std::string id;
        std::int64_t seconds = 0;
        std::string name;

        bool operator==(const GoodFor&) const = default;
        template <class Self = GoodFor>
        static constexpr auto fields() {
            return core::fields(core::field("id", &Self::id), core::field("seconds", &Self::seconds),
                                core::field("name", &Self::name));
        }
    };

    // An intensity level: scales the moves' motions and adds to the mood's loudness.
    struct Level {
        std::int64_t id = 0;
        std::string name;
        double scale = 1;
        double extraLoudness = 0;

        bool operator==(const Level&) const = default;
        template <class Self = Level>
        static constexpr auto fields() {
            return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                                core::field("scale", &Self::scale),
                                core::field("extraLoudness", &Self::extraLoudness));
        }
    };

    // A delivery mood, and what a new delivery or beat in it starts with.
    struct Mood {
        std::string id;
        std::string name;
        std::string face; // a rig mood, kept as written
        double loudness = 0;
        std::string tint; // "#RRGGBB"
        std::string ink;  // "#RRGGBB"
        std::string enter;
        std::string exit;
        std::string move;
        std::vector<std::string> suggest; // move ids

        bool operator==(const Mood&) const = default;
        template <class Self = Mood>
        static constexpr auto fields() {
            return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                                core::field("face", &Self::face), core::field("loudness", &Self::loudness),
                                core::field("tint", &Self::tint), core::field("ink", &Self::ink),
                                core::field("enter", &Self::enter), core::field("exit", &Self::exit),
                                core::field("move", &Self::move), core::field("suggest", &Self::suggest));
        }
    };

    // An entrance or an exit.
    struct Timed {
        std::string id;
        std::string name;
        double duration = 0; // seconds
        std::optional<std::string> move{};

        bool operator==(const Timed&) const = default;
        template <class Self = Timed>
        static constexpr auto fields() {
            return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                                core::field("duration", &Self::duration), core::field("move", &Self::move));
        }
    };

    struct Move {
        std::string id;
        std::string name;
        std::string motion;  // a motion id
        double duration = 0; // seconds in a delivery

        bool operator==(const Move&) const = default;
        template <class Self = Move>
        static constexpr auto fields() {
            return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                                core::field("motion", &Self::motion),
                                core::field("duration", &Self::duration));
        }
    };

    // A prop a beat can hold; the prop "sign" shows the beat's sign word.
    struct Prop {
        std::string id;
        std::string name;
        std::string art; // one of propArt
        std::string at;  // an anchor on the rig

        bool operator==(const Prop&) const = default;
        template <class Self = Prop>
        static constexpr auto fields() {
            return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                                core::field("art", &Self::art), core::field("at", &Self::at));
        }
    };

    struct Place {
        std::string id;
        std::string name;

        bool operator==(const Place&) const = default;
        template <class Self = Place>
        static constexpr auto fields() {
            return core::fields(core::field("id", &Self::id), core::field("name", &Self::name));
        }
    };

    // A blank the sender fills in; a line refers to it as "{id}".
    struct Slot {
        std::string id;
        std::string label;
        std::int64_t max = 0; // user-perceived characters
        std::string example;

        bool operator==(const Slot&) const = default;
        template <class Self = Slot>
        static constexpr auto fields() {
            return core::fields(core::field("id", &Self::id), core::field("label", &Self::label),
                                core::field("max", &Self::max), core::field("example", &Self::example));
        }
    };

    struct TemplateBeat {
        std::string move;
        std::optional<std::string> prop{};
        std::optional<std::string> sign{}; // shown only on the prop "sign"
        std::optional<std::string> say{};  // may hold blanks

        bool operator==(const TemplateBeat&) const = default;
        template <class Self = TemplateBeat>
        static constexpr auto fields() {
            return core::fields(core::field("move", &Self::move), core::field("prop", &Self::prop),
                                core::field("sign", &Self::sign), core::field("say", &Self::say));
        }
    };

    // A ready-made delivery with blanks.
    struct Template {
        std::string id;
        std::string name;
        std::optional<std::string> place{}; // listed under "other" without one
        std::string mood;
        std::int64_t level = 0;
        std::vector<Slot> slots;
        std::string enter;
        std::vector<TemplateBeat> beats;
        std::string exit;
        std::string good; // a good-for id

        bool operator==(const Template&) const = default;
        template <class Self = Template>
        static constexpr auto fields() {
            return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                                core::field("place", &Self::place), core::field("mood", &Self::mood),
                                core::field("level", &Self::level), core::field("slots", &Self::slots),
                                core::field("enter", &Self::enter), core::field("beats", &Self::beats),
                                core::field("exit", &Self::exit), core::field("good", &Self::good));
        }
    };

    // What no spoken line may contain, all lower case.
    struct Blocked {
        std::vector<std::string> words;   // whole words
        std::vector<std::string> phrases; // whole word sequences
        std::vector<std::string> inside;  // letter runs, also inside longer words

        bool operator==(const Blocked&) const = default;
        template <class Self = Blocked>
        static constexpr auto fields() {
            return core::fields(core::field("words", &Self::words),
                                core::field("phrases", &Self::phrases),
                                core::field("inside", &Self::inside));
        }
    };

    // The drawn props the stage can show.
    static constexpr std::array<std::string_view, 9> propArt{
        "clock", "newspaper", "sign", "megaphone", "clipboard", "foamFinger", "egg", "paperPlane", "pillow"};
    // The whole form of a plain catalog id, and of a template id.
    static constexpr std::string_view idPattern = "^[a-z][a-zA-Z0-9]{1,24}$";
    static constexpr std::string_view templateIDPattern = "^[a-z][a-z0-9-]{1,30}$";
    // The place of templates that name none.
    static constexpr std::string_view otherPlace = "other";

    std::int64_t version = 1;
    Limits limits;
    std::vector<GoodFor> goodFor;
    std::vector<Level> levels;
    std::vector<Mood> moods; // stored under "moodSet"
    std::vector<Timed> entrances;
    std::vector<Timed> exits;
    std::vector<Move> moves;
    std::vector<Prop> props; // stored under "propSet"
    std::vector<std::string> signs;
    std::vector<Place> places;
    std::vector<Template> templates;
    Blocked blocked;
    // A look-alike character (one scalar, after compatibility normalisation and lower-casing)
    // and the plain text it stands for.
    std::map<std::string, std::string> confusables;

    KOBBLE_OUTLINED(DeliveryCatalog);
    bool operator==(const DeliveryCatalog&) const;

    // The written form, in field order. Reading takes the keys in another order (see decode).
    template <class Self = DeliveryCatalog>
    static constexpr auto fields() {
        return core::fields(core::field("version", &Self::version), core::field("limits", &Self::limits),
                            core::field("goodFor", &Self::goodFor), core::field("levels", &Self::levels),
                            core::field("moodSet", &Self::moods), core::field("entrances", &Self::entrances),
                            core::field("exits", &Self::exits), core::field("moves", &Self::moves),
                            core::field("propSet", &Self::props), core::field("signs", &Self::signs),
                            core::field("places", &Self::places), core::field("templates", &Self::templates),
                            core::field("blocked", &Self::blocked), core::field("confusables", &Self::confusables));
    }

    // Reads the whole file strictly: a required key that is missing, null or mistyped fails it
    // all, reporting the first failing key ("moodSet" and "propSet" last).
    [[nodiscard]] static std::expected<DeliveryCatalog, core::DecodeError> decode(std::string_view jsonText);

    // Lookups scan in file order and answer the first entry with the id, canonically equivalent
    // spellings counting as the same; null when none has it.
    const Mood* mood(std::string_view id) const;
    const Move* move(std::string_view id) const;
    const Prop* prop(std::string_view id) const;
    const Timed* entrance(std::string_view id) const;
    const Timed* exit(std::string_view id) const;
    const Level* level(std::int64_t id) const;
    const GoodFor* goodForPeriod(std::string_view id) const;
    const Template* templateByID(std::string_view id) const;
    // The templates set in a place, in file order; those without a place are in "other".
    std::vector<const Template*> templatesIn(std::string_view placeID) const;

    // The translation key a sign's word is shown with; the word itself travels as written.
    static std::string signKey(std::string_view word);
    // The length of a spoken line: its Unicode scalars.
    static std::int64_t length(std::string_view text);
    // Seconds a line is spoken: its length at the catalog's pace, kept between the shortest and
    // the longest speaking time; 0 for no line or an empty one.
    double speechSeconds(const std::optional<std::string_view>& line) const;
    // Seconds a beat lasts: its move or its line, whichever is longer, plus a hold of 0 to 2
    // whole seconds (clamped). An unknown move counts 0.
    double beatSeconds(std::string_view moveID, const std::optional<std::string_view>& say,
                       std::int64_t hold) const;

    // Every problem of one template, as "deliveries.json: template ..." messages in a fixed order.
    std::vector<std::string> templateIssues(const Template& t) const;
    // Every problem of the catalog against itself, the motions and the content text rules, in a
    // fixed order; empty when the catalog is sound.
    std::vector<std::string> issues(const MotionCatalog& motions) const;
};

} // namespace kobble::content

KOBBLE_CODEC(kobble::content::DeliveryCatalog::Limits);
KOBBLE_CODEC(kobble::content::DeliveryCatalog::GoodFor);
KOBBLE_CODEC(kobble::content::DeliveryCatalog::Level);
KOBBLE_CODEC(kobble::content::DeliveryCatalog::Mood);
KOBBLE_CODEC(kobble::content::DeliveryCatalog::Timed);
KOBBLE_CODEC(kobble::content::DeliveryCatalog::Move);
KOBBLE_CODEC(kobble::content::DeliveryCatalog::Prop);
KOBBLE_CODEC(kobble::content::DeliveryCatalog::Place);
KOBBLE_CODEC(kobble::content::DeliveryCatalog::Slot);
KOBBLE_CODEC(kobble::content::DeliveryCatalog::TemplateBeat);
KOBBLE_CODEC(kobble::content::DeliveryCatalog::Template);
KOBBLE_CODEC(kobble::content::DeliveryCatalog::Blocked);
KOBBLE_CODEC(kobble::content::DeliveryCatalog);
KOBBLE_CODEC_ORDERED(kobble::content::DeliveryCatalog);
