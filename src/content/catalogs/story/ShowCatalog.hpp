#pragma once

#include "content/catalogs/FixedList.hpp"
#include "content/catalogs/JSONValue.hpp"
#include "content/catalogs/WebURL.hpp"
#include "core/codec/DecodeError.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Outlined.hpp"

#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

// The pieces of the show engine and the show categories.
struct ShowPieces {
    static constexpr FixedList all{"quiz",    "charades",  "match",    "chairs",  "tug",        "race",
                                   "contest", "conductor", "launch",   "giant",   "journey",    "heist",
                                   "mystery", "silent",    "science",  "news",    "highlights", "documentary",
                                   "awards",  "calm",      "hideSeek", "dominoes"};
    static constexpr FixedList categories{"learn", "game", "food", "music", "story", "tv", "calm"};
    // The sound effects a show may name for the stage to play; the same as the players' own.
    static constexpr FixedList sounds{"pop",   "boop",  "whoosh", "poof",     "thump", "horn",  "chime", "whistle",
                                      "cheer", "roar",  "splash", "drumroll", "ding",  "buzz",  "beep",  "rumble",
                                      "bell",  "tune",  "drums",  "kazoo",    "keys",  "siren", "ring",  "groove"};
};

// A table of JSON values by key: a show's words or its settings.
using ShowTable = std::map<std::string, JSONValue>;

// One show the pets put on: the engine piece that plays it, its words and its settings.
struct ShowDefinition {
    std::string id;
    std::string name;  // English, shown through L
    std::string blurb; // English
    std::string category;
    std::string piece;
    std::optional<std::string> variant{}; // the piece's default form when absent or unknown to it
    int minCast = 0;
    std::optional<std::vector<int>> hours{}; // [from, to); any hour when absent
    std::optional<std::string> curtain{};    // "#RRGGBB"
    std::optional<std::string> backdrop{};
    std::optional<std::string> needs{};
    ShowTable text;
    std::optional<ShowTable> params{};

    bool operator==(const ShowDefinition&) const = default;

    template <class Self = ShowDefinition>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                            core::field("blurb", &Self::blurb), core::field("category", &Self::category),
                            core::field("piece", &Self::piece), core::field("variant", &Self::variant),
                            core::field("minCast", &Self::minCast), core::field("hours", &Self::hours),
                            core::field("curtain", &Self::curtain), core::field("backdrop", &Self::backdrop),
                            core::field("needs", &Self::needs), core::field("text", &Self::text),
                            core::field("params", &Self::params));
    }

    // The text value under the key as text (strings, numbers, booleans); none otherwise.
    std::optional<std::string> string(std::string_view key) const;
    // The text value under the key as a list of texts: an array's texts, a lone value as a list
    // of one; empty for a missing key, null or an object.
    std::vector<std::string> strings(std::string_view key) const;
    // The object elements of the array under the text key, in order; others are skipped.
    std::vector<JSONValue::Object> objects(std::string_view key) const;
    // The texts of the array under the params key; empty otherwise.
    std::vector<std::string> ids(std::string_view key) const;
    // The params value under the key; none when params or the key is missing.
    std::optional<JSONValue> param(std::string_view key) const;
    // The params value as a number: a number, or a string that reads as one; else the fallback.
    double number(std::string_view key, double fallback) const;

    std::vector<std::string> learned() const { return strings("learned"); }
    // The learning show's source: params "sourceURL" when it parses as a URL (any scheme).
    std::optional<WebURL> sourceURL() const;
    std::optional<std::string> sourceName() const { return string("sourceName"); }
    // "MM-DD", as written.
    std::optional<std::string> onThisDay() const;
    bool isLearning() const { return category == "learn"; }

    // Whether the show may run at this hour of the day. [from, to] runs over midnight when
    // to < from; [h, h] allows no hour; anything but two entries allows every hour.
    bool allowed(int hour) const;
};

// "shows.json": every show, in file order.
struct ShowCatalog {
    int version = 0;
    std::vector<ShowDefinition> shows;

    KOBBLE_OUTLINED(ShowCatalog);
    bool operator==(const ShowCatalog&) const;

    template <class Self = ShowCatalog>
    static constexpr auto fields() {
        return core::fields(core::field("version", &Self::version),
                            core::field("shows", &Self::shows));
    }

    // Reads the whole file strictly: a missing required key or a wrong type fails it all.
    [[nodiscard]] static std::expected<ShowCatalog, core::DecodeError> decode(std::string_view jsonText);

    // The first show in file order with this id; null when there is none.
    const ShowDefinition* show(std::string_view id) const;
};

} // namespace kobble::content

KOBBLE_CODEC(kobble::content::ShowDefinition);
KOBBLE_CODEC(kobble::content::ShowCatalog);
KOBBLE_CODEC_ORDERED(kobble::content::ShowCatalog);
