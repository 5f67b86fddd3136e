#pragma once

#include "app/settings/LenientField.hpp"
#include "core/codec/Json.hpp"

#include <algorithm>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

// Reads a record key by key over a record that already holds its defaults: a key that is missing,
// null or unreadable keeps the default, so one damaged value never costs the rest of the record.
// Include from source files only (it pulls in nlohmann).
namespace kobble::app {

// Which members kept the value the record held before reading, told apart by address so that
// asking costs no walk over the field list. Valid while the record it was read into lives.
template <class T>
class KeyReport {
public:
    explicit KeyReport(const T& record) : record_(&record) {}

    template <class M>
    bool keptDefault(M T::*member) const {
        return std::ranges::find(kept_, &(record_->*member)) != kept_.end();
    }

    void keep(const void* member) { kept_.push_back(member); }

private:
    const T* record_;
    std::vector<const void*> kept_;
};

namespace keyreading {

template <class M>
struct Stored {
    using type = M;
};
template <class M>
struct Stored<std::optional<M>> {
    using type = M;
};

// Decodes `value` into the member at `out`; instantiated once per member type, not per field.
using ReadMember = bool (*)(const core::Json& value, void* out, core::DecodeError& error);

template <class Member>
bool readMember(const core::Json& value, void* out, core::DecodeError& error) {
    auto decoded = core::decode<typename Stored<Member>::type>(value);
    if (!decoded) {
        error = std::move(decoded.error());
        return false;
    }
    *static_cast<Member*>(out) = std::move(*decoded);
    return true;
}

// Reads the value under `key` into `out`; false when it kept its value (a missing, null or
// unreadable key). An unreadable value is logged unless the field is lenient.
bool readKey(const core::Json& object, std::string_view key, void* out, ReadMember read, bool lenient,
             std::string_view category);

} // namespace keyreading

// Reads every field `T::fields()` lists from `object` into `record`, which holds the defaults.
// Keys the record does not list are ignored. `category` names the record in log lines. Meant for a
// JsonCodec's decode: an `object` that is no JSON object fails the way any codec read does.
template <class T>
KeyReport<T> readKeys(const core::Json& object, T& record, std::string_view category) {
    core::detail::requireObject(object);
    KeyReport<T> report(record);
    const auto readField = [&](const auto& f) {
        using F = std::remove_cvref_t<decltype(f)>;
        auto* member = &(record.*(f.member));
        if (!keyreading::readKey(object, f.key, member, &keyreading::readMember<typename F::MemberType>, isLenient<F>,
                             category)) {
            report.keep(member);
        }
    };
    std::apply([&](const auto&... f) { (readField(f), ...); }, T::fields());
    return report;
}

} // namespace kobble::app
