#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kobble::deliveries {

// What a JSON walk hands over, value by value, in text order. Each answers false to stop the walk.
class JsonEvents {
public:
    virtual bool null() = 0;
    virtual bool boolean(bool flag) = 0;
    virtual bool number(double n) = 0;
    virtual bool string(const std::string& text) = 0;
    virtual bool key(const std::string& key) = 0;
    virtual bool startObject() = 0;
    virtual bool endObject() = 0;
    virtual bool startArray() = 0;
    virtual bool endArray() = 0;

protected:
    ~JsonEvents() = default;
};

// Walks `text` as strict JSON (RFC 8259, one value, a UTF-8 byte order mark allowed in front):
// strings must be well-formed UTF-8 with escapes that pair their surrogates, numbers must be finite
// as doubles. A number reads as the double nearest its text, integers as 64-bit integers do first.
// Nesting is bounded by `events`, which should stop a walk that goes too deep. False when the text
// is not such JSON or an event stopped the walk.
[[nodiscard]] bool scanJson(std::string_view text, JsonEvents& events);

} // namespace kobble::deliveries
