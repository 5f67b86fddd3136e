#pragma once

#include "content/catalogs/lines/LineEntry.hpp"
#include "content/catalogs/lines/LineFile.hpp"
#include "core/Outlined.hpp"

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

// A line together with the key of its pool.
struct KeyedLine {
    std::string key;
    LineEntry entry;

    bool operator==(const KeyedLine&) const = default;
};

// All scripted lines, merged from the files of the "lines/" folder. Read-only once loaded.
struct LineCatalog {
    // Each pool keeps its entries in the order they were merged.
    std::map<std::string, std::vector<LineEntry>> pools;

    KOBBLE_OUTLINED(LineCatalog);
    bool operator==(const LineCatalog&) const;

    // Appends the file's entries of every key after those already there; nothing is replaced, and
    // a key with an empty list still gets its (empty) pool.
    void merge(const LineFile& file);

    // Every line, pools in ascending key order and each pool in its own order.
    std::vector<KeyedLine> allEntries() const;

    // The pool of the key; when that is missing or empty, the pool of the key without its last
    // dotted part, and so on. Empty when no key down to the first part has lines.
    std::span<const LineEntry> entries(std::string_view key) const;

    // The lines of entries(key) that fit the speaker (none: no pet) at this local hour, in order.
    std::vector<LineEntry> offered(std::string_view key, const LineSpeaker* speaker, int hour) const;

    // One line of `candidates` drawn by weight with a single call of `unit` (a uniform draw in
    // [0, 1)); none, without a draw, when there are no candidates.
    static std::optional<LineEntry> draw(std::span<const LineEntry> candidates,
                                         const std::function<double()>& unit);

    // A line for the key, drawn from the offered lines.
    std::optional<LineEntry> pick(std::string_view key, const LineSpeaker* speaker, int hour,
                                  const std::function<double()>& unit) const;
};

} // namespace kobble::content
