#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>

namespace kobble::protocol::json {

// The keys of a record's fields, the members its flat wire form carries.
template <class Record>
constexpr auto fieldKeys() {
    return std::apply(
        [](auto... field) { return std::array<std::string_view, sizeof...(field)>{field.key...}; },
        Record::fields());
}

// The members of one flat JSON object of a signed wire form, read by the protocol's strict reader.
// Each form's reader compares its own text with the input at the end, so this only tells strings
// from integers.
class WireObject {
public:
    // None for text that is not one strict JSON object, or where one of `keys` is missing or
    // repeated. Members beyond them are checked and skipped: the form's own text has none.
    [[nodiscard]] static std::optional<WireObject> read(std::string_view text,
                                                        std::span<const std::string_view> keys);

    // None when the member is not a string.
    [[nodiscard]] std::optional<std::string_view> text(std::string_view key) const;
    // None when the member is not an integer of 64 signed bits (a number written 1.0 is not one).
    [[nodiscard]] std::optional<std::int64_t> integer(std::string_view key) const;

private:
    using Value = std::variant<std::monostate, std::string, std::int64_t>;
    template <class T>
    const T* member(std::string_view key) const;

    std::map<std::string, Value, std::less<>> members_;
};

} // namespace kobble::protocol::json
