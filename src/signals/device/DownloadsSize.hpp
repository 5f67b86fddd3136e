#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/time/Date.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace kobble::signals {

// What the downloads folder holds, as last measured.
struct DownloadsSize {
    std::int64_t bytes = 0;
    int files = 0;
    std::optional<std::string> largestName; // absent when no file had a size above 0
    std::int64_t largestBytes = 0;
    core::Date measuredAt;

    bool operator==(const DownloadsSize&) const = default;

    template <class Self = DownloadsSize>
    static constexpr auto fields() {
        return core::fields(core::field("bytes", &Self::bytes), core::field("files", &Self::files),
                            core::field("largestName", &Self::largestName),
                            core::field("largestBytes", &Self::largestBytes),
                            core::field("measuredAt", &Self::measuredAt));
    }
};

} // namespace kobble::signals

KOBBLE_CODEC(kobble::signals::DownloadsSize);
