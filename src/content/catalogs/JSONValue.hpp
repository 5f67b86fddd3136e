#pragma once

#include "core/Outlined.hpp"

#include <cstddef>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kobble::content {

// Any JSON value, for the places where content or settings leave a value's type open.
class JSONValue {
public:
    using Array = std::vector<JSONValue>;
    using Object = std::map<std::string, JSONValue>;
    // The case order is also the case number that hashing feeds: null 0 ... object 5.
    using Payload = std::variant<std::monostate, bool, double, std::string, Array, Object>;

    KOBBLE_OUTLINED(JSONValue); // null when default-built
    JSONValue(std::nullptr_t) {}
    JSONValue(bool value) : payload_(value) {}
    JSONValue(double value) : payload_(value) {}
    JSONValue(int value) : payload_(static_cast<double>(value)) {}
    JSONValue(std::string value) : payload_(std::move(value)) {}
    JSONValue(const char* value) : payload_(std::string(value)) {}
    JSONValue(Array value) : payload_(std::move(value)) {}
    JSONValue(Object value) : payload_(std::move(value)) {}

    const Payload& payload() const { return payload_; }

    // Text of a boolean, a number (whole numbers as integers) or a string; none otherwise.
    std::optional<std::string> stringValue() const;
    // A number, or a string that reads as a finite one ("nan" and "inf" do not).
    std::optional<double> doubleValue() const;
    std::optional<bool> boolValue() const;
    std::optional<Array> arrayValue() const;
    std::optional<Object> objectValue() const;
    bool isNull() const { return std::holds_alternative<std::monostate>(payload_); }
    // The string values of an array's booleans, numbers and strings, skipping other elements.
    std::optional<std::vector<std::string>> stringArray() const;
    // A readable text form: strings without quotes, object keys sorted.
    std::string description() const;

    // Numbers compare numerically (0 equals -0, NaN equals nothing); objects ignore key order.
    bool operator==(const JSONValue&) const;
    std::size_t hash() const;

private:
    Payload payload_;
};

} // namespace kobble::content

namespace kobble::core {

template <class T>
struct JsonCodec;

// Lets records hold a JSONValue: it is written and read as the JSON it holds.
template <>
struct JsonCodec<content::JSONValue> {
    static nlohmann::json encode(const content::JSONValue& value);
    static content::JSONValue decode(const nlohmann::json& j);
};

} // namespace kobble::core

template <>
struct std::hash<kobble::content::JSONValue> {
    std::size_t operator()(const kobble::content::JSONValue& value) const noexcept { return value.hash(); }
};
