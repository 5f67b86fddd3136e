#pragma once

#include "core/DecodeError.hpp"
#include "core/Record.hpp"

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
        static constexpr auto fields() {
            using T = Limits;
            return core::fields(
                core::field("maxBeats", &T::maxBeats), core::field("maxLine", &T::maxLine),
                core::field("maxWords", &T::maxWords), core::field("maxSeconds", &T::maxSeconds),
                core::field("maxScriptBytes", &T::maxScriptBytes),
                core::field("maxEnvelopeBytes", &T::maxEnvelopeBytes), core::field("maxProps", &T::maxProps),
                core::field("maxEmoji", &T::maxEmoji), core::field("maxDigits", &T::maxDigits),
                core::field("secondsPerCharacter", &T::secondsPerCharacter),
                core::field("minSpeechSeconds", &T::minSpeechSeconds),
                core::field("maxSpeechSeconds", &T::maxSpeechSeconds));
        }
    };

    // How long a delivery stays good.
    struct GoodFor {
        std::string id;
        std::int64_t seconds = 0;
        std::string name;

        bool operator==(const GoodFor&) const = default;
        static constexpr auto fields() {
            return core::fields(core::field("id", &GoodFor::id), core::field("seconds", &GoodFor::seconds),
                                core::field("name", &GoodFor::name));
        }
    };

    // An intensity level: scales the moves' motions and adds to the mood's loudness.
    struct Level {
        std::int64_t id = 0;
        std::string name;
        double scale = 1;
        double extraLoudness = 0;

        bool operator==(const Level&) const = default;
        static constexpr auto fields() {
            return core::fields(core::field("id", &Level::id), core::field("name", &Level::name),
                                core::field("scale", &Level::scale),
                                core::field("extraLoudness", &Level::extraLoudness));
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
        static constexpr auto fields() {
            using T = Mood;
            return core::fields(core::field("id", &T::id), core::field("name", &T::name),
                                core::field("face", &T::face), core::field("loudness", &T::loudness),
                                core::field("tint", &T::tint), core::field("ink", &T::ink),
                                core::field("enter", &T::enter), core::field("exit", &T::exit),
                                core::field("move", &T::move), core::field("suggest", &T::suggest));
        }
    };

    // An entrance or an exit.
    struct Timed {
        std::string id;
        std::string name;
        double duration = 0; // seconds
        std::optional<std::string> move{};

        bool operator==(const Timed&) const = default;
        static constexpr auto fields() {
            return core::fields(core::field("id", &Timed::id), core::field("name", &Timed::name),
                                core::field("duration", &Timed::duration), core::field("move", &Timed::move));
        }
    };

    struct Move {
        std::string id;
        std::string name;
        std::string motion;  // a motion id
        double duration = 0; // seconds in a delivery

        bool operator==(const Move&) const = default;
        static constexpr auto fields() {
            return core::fields(core::field("id", &Move::id), core::field("name", &Move::name),
                                core::field("motion", &Move::motion),
                                core::field("duration", &Move::duration));
        }
    };

    // A prop a beat can hold; the prop "sign" shows the beat's sign word.
    struct Prop {
        std::string id;
        std::string name;
        std::string art; // one of propArt
        std::string at;  // an anchor on the rig

        bool operator==(const Prop&) const = default;
        static constexpr auto fields() {
            return core::fields(core::field("id", &Prop::id), core::field("name", &Prop::name),
                                core::field("art", &Prop::art), core::field("at", &Prop::at));
        }
    };

    struct Place {
        std::string id;
        std::string name;

        bool operator==(const Place&) const = default;
        static constexpr auto fields() {
            return core::fields(core::field("id", &Place::id), core::field("name", &Place::name));
        }
    };

    // A blank the sender fills in; a line refers to it as "{id}".
    struct Slot {
        std::string id;
        std::string label;
        std::int64_t max = 0; // user-perceived characters
        std::string example;

        bool operator==(const Slot&) const = default;
        static constexpr auto fields() {
            return core::fields(core::field("id", &Slot::id), core::field("label", &Slot::label),
                                core::field("max", &Slot::max), core::field("example", &Slot::example));
        }
    };

    struct TemplateBeat {
        std::string move;
        std::optional<std::string> prop{};
        std::optional<std::string> sign{}; // shown only on the prop "sign"
        std::optional<std::string> say{};  // may hold blanks

        bool operator==(const TemplateBeat&) const = default;
        static constexpr auto fields() {
            using T = TemplateBeat;
            return core::fields(core::field("move", &T::move), core::field("prop", &T::prop),
                                core::field("sign", &T::sign), core::field("say", &T::say));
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
        static constexpr auto fields() {
            using T = Template;
            return core::fields(core::field("id", &T::id), core::field("name", &T::name),
                                core::field("place", &T::place), core::field("mood", &T::mood),
                                core::field("level", &T::level), core::field("slots", &T::slots),
                                core::field("enter", &T::enter), core::field("beats", &T::beats),
                                core::field("exit", &T::exit), core::field("good", &T::good));
        }
    };

    // What no spoken line may contain, all lower case.
    struct Blocked {
        std::vector<std::string> words;   // whole words
        std::vector<std::string> phrases; // whole word sequences
        std::vector<std::string> inside;  // letter runs, also inside longer words

        bool operator==(const Blocked&) const = default;
        static constexpr auto fields() {
            return core::fields(core::field("words", &Blocked::words),
                                core::field("phrases", &Blocked::phrases),
                                core::field("inside", &Blocked::inside));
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

    bool operator==(const DeliveryCatalog&) const = default;

    // The written form, in field order. Reading takes the keys in another order (see decode).
    static constexpr auto fields() {
        using T = DeliveryCatalog;
        return core::fields(core::field("version", &T::version), core::field("limits", &T::limits),
                            core::field("goodFor", &T::goodFor), core::field("levels", &T::levels),
                            core::field("moodSet", &T::moods), core::field("entrances", &T::entrances),
                            core::field("exits", &T::exits), core::field("moves", &T::moves),
                            core::field("propSet", &T::props), core::field("signs", &T::signs),
                            core::field("places", &T::places), core::field("templates", &T::templates),
                            core::field("blocked", &T::blocked), core::field("confusables", &T::confusables));
    }

    // Reads the whole file strictly: a required key that is missing, null or mistyped fails it
    // all, reporting the first failing key ("moodSet" and "propSet" last).
    static std::expected<DeliveryCatalog, core::DecodeError> decode(std::string_view jsonText);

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
