#pragma once

#include "brain/household/Memory.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::brain {

// A recent memory shown in the household feed, with its text and the buttons offered on it.
struct FeedItem {
    enum class Action { makeItUp, splitTheDock, stayOut, giveTreat, sayHi };

    Memory memory;
    std::string text;
    std::vector<Action> actions;

    // The button's text, in the application's language.
    static std::string label(Action action);

    bool operator==(const FeedItem&) const = default;
    template <class Self = FeedItem>
    static constexpr auto fields() {
        return core::fields(core::field("memory", &Self::memory), core::field("text", &Self::text),
                            core::field("actions", &Self::actions));
    }
};

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::FeedItem::Action> {
    static constexpr std::array<std::string_view, 5> ids{"makeItUp", "splitTheDock", "stayOut", "giveTreat", "sayHi"};
};

KOBBLE_CODEC(kobble::brain::FeedItem);
