#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

// Records list their fields once; the codec (core/Json.hpp), hashing (core/RecordHash.hpp) and
// comparison all work from that list.
//
//   struct LearnedTrait {
//       LearnedID id;
//       int dayLearned;
//       bool operator==(const LearnedTrait&) const = default;
//       template <class Self = LearnedTrait>
//       static constexpr auto fields() {
//           return core::fields(core::field("id", &Self::id), core::field("dayLearned", &Self::dayLearned));
//       }
//   };
//   KOBBLE_CODEC(kobble::brain::LearnedTrait);   // after the namespace; see core/Codec.hpp
//
// `fields()` is a template so that units which only include the record never build the list.
// A std::optional member is an optional key: left out when empty, read as empty when missing or
// null. Any other member is required unless it names a fallback for a missing key.
namespace kobble::core {

template <class Record, class Member>
struct Field {
    using RecordType = Record;
    using MemberType = Member;

    std::string_view key;
    Member Record::*member;
    // When set, a missing or null key reads as this value instead of failing.
    Member (*fallback)() = nullptr;
};

template <class R, class M>
constexpr Field<R, M> field(std::string_view key, M R::*member) {
    return {key, member, nullptr};
}

template <class R, class M>
constexpr Field<R, M> field(std::string_view key, M R::*member, M (*fallback)()) {
    return {key, member, fallback};
}

template <class... Fs>
constexpr auto fields(Fs... fs) {
    return std::tuple<Fs...>{fs...};
}

template <class T>
concept Record = requires { T::fields(); };

// The walks read a record's list as constants: no unit builds the list at run time, and each
// field's key, member and fallback are known where the walk uses them. `fieldAt` is a copy, not a
// reference into the list: at -O0 a reference is loaded and, under the sanitizers, checked at each
// use (a ten-field record's decode walk took 7.7 KB instead of 2.2 KB).
template <class T>
inline constexpr auto recordFields = T::fields();

template <class T, std::size_t I>
inline constexpr auto fieldAt = std::get<I>(recordFields<T>);

template <class T>
using FieldIndices = std::make_index_sequence<std::tuple_size_v<std::remove_const_t<decltype(recordFields<T>)>>>;

// A tagged variant: stored as an object with exactly one member, named by the case's `tag`,
// whose value is the case's payload object. Every case type is a Record with a `tag`.
template <class... Cases>
struct Tagged : std::variant<Cases...> {
    using Variant = std::variant<Cases...>;
    using Variant::Variant;

    const Variant& asVariant() const { return *this; }
    Variant& asVariant() { return *this; }

    template <class C>
    bool is() const {
        return std::holds_alternative<C>(asVariant());
    }
    template <class C>
    const C* as() const {
        return std::get_if<C>(&asVariant());
    }
};

// A record that happens to be named Variant sees its own name as a member type, so the base must
// be a different type.
template <class T>
concept TaggedVariant = requires { typename T::Variant; } && !std::is_same_v<typename T::Variant, T> &&
                        std::is_base_of_v<typename T::Variant, T>;

} // namespace kobble::core
