#pragma once

#include "content/catalogs/lines/LineEntry.hpp"
#include "core/codec/DecodeError.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <cstdint>
#include <expected>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

// One file of the "lines/" folder: pools of lines by dotted line key.
struct LineFile {
    std::int64_t version = 0; // merging ignores it
    std::map<std::string, std::vector<LineEntry>> pools;

    bool operator==(const LineFile&) const = default;

    template <class Self = LineFile>
    static constexpr auto fields() {
        return core::fields(core::field("version", &Self::version),
                            core::field("pools", &Self::pools));
    }

    // Reads the whole file strictly: one bad entry anywhere fails it all.
    [[nodiscard]] static std::expected<LineFile, core::DecodeError> decode(std::string_view json);
};

} // namespace kobble::content

KOBBLE_CODEC(kobble::content::LineFile);
KOBBLE_CODEC_ORDERED(kobble::content::LineFile);
