#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Record.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::signals {

// A script or shortcut asks a pet to say a short text.
struct SayRequest {
    enum class Kind { info, success, failure };

    std::string text;
    std::optional<std::string> pet; // the name of the pet that should say it
    Kind kind = Kind::info;
    std::optional<std::string> source; // who sent it
    std::optional<std::string> url;    // an https link that belongs to the message

    bool operator==(const SayRequest&) const = default;

    template <class Self = SayRequest>
    static constexpr auto fields() {
        return core::fields(core::field("text", &Self::text), core::field("pet", &Self::pet),
                            core::field("kind", &Self::kind), core::field("source", &Self::source),
                            core::field("url", &Self::url));
    }
};

} // namespace kobble::signals

template <>
struct kobble::core::EnumIds<kobble::signals::SayRequest::Kind> {
    static constexpr std::array<std::string_view, 3> ids{"info", "success", "failure"};
};

KOBBLE_CODEC(kobble::signals::SayRequest);
