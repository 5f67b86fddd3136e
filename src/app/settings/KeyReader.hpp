#pragma once

#include "app/settings/LenientField.hpp"
#include "core/Json.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>

// Reads a record key by key over a record that already holds its defaults: a key that is missing,
// null or unreadable keeps the default, so one damaged value never costs the rest of the record.
// Include from source files only (it pulls in nlohmann).
namespace kobble::app {

// Logs that the stored value under `key` could not be read and its default was kept.
void logKeptDefault(std::string_view category, std::string_view key, const core::DecodeError& error);

// Which fields kept the value the record held before reading.
template <class T>
class KeyReport {
public:
    static constexpr std::size_t fieldCount = std::tuple_size_v<decltype(T::fields())>;

    template <class M>
    bool keptDefault(M T::*member) const {
        return kept_[indexOf(member)];
    }

    void setKept(std::size_t index, bool kept) { kept_[index] = kept; }

private:
    template <class M>
    static std::size_t indexOf(M T::*member) {
        std::size_t index = 0;
        std::optional<std::size_t> found;
        const auto visit = [&](const auto& f) {
            if (!found && names(f, member)) found = index;
            ++index;
        };
        std::apply([&](const auto&... f) { (visit(f), ...); }, T::fields());
        return found.value();
    }

    template <class F, class M>
    static bool names(const F& f, M T::*member) {
        if constexpr (std::is_same_v<typename F::MemberType, M>) {
            return f.member == member;
        } else {
            return false;
        }
    }

    std::array<bool, fieldCount> kept_{};
};

namespace detail {

template <class M>
struct Stored {
    using type = M;
};
template <class M>
struct Stored<std::optional<M>> {
    using type = M;
};

// Reads one key into its member; false when the member kept its value.
template <class T, class F>
bool readKey(const core::Json& object, const F& fd, T& record, std::string_view category) {
    const core::Json* value = core::detail::fieldValue(object, fd.key);
    if (value == nullptr) return false;
    auto& member = record.*(fd.member);
    auto read = core::decode<typename Stored<std::remove_cvref_t<decltype(member)>>::type>(*value);
    if (!read) {
        if constexpr (!isLenient<F>) logKeptDefault(category, fd.key, read.error());
        return false;
    }
    member = std::move(*read);
    return true;
}

} // namespace detail

// Reads every field `T::fields()` lists from `object` into `record`, which holds the defaults.
// Keys the record does not list are ignored. `category` names the record in log lines.
template <class T>
KeyReport<T> readKeys(const core::Json& object, T& record, std::string_view category) {
    core::detail::requireObject(object);
    KeyReport<T> report;
    std::size_t index = 0;
    std::apply(
        [&](const auto&... f) {
            ((report.setKept(index, !detail::readKey(object, f, record, category)), ++index), ...);
        },
        T::fields());
    return report;
}

} // namespace kobble::app
