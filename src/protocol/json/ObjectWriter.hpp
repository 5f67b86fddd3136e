#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The one byte form of the delivery wire forms: compact JSON, members in the order the caller
// gives them (byte order of the keys), integers in plain decimal.
namespace kobble::protocol::json {

// Appends `text` as a JSON string: backslash and quote escaped, U+0000 to U+001F as \u00xx,
// every other byte (slash, DEL and non-ASCII included) as it is.
void quoted(std::string& out, std::string_view text);

// One object, written into `out` from construction to destruction.
class ObjectWriter {
public:
    explicit ObjectWriter(std::string& out) : out_(out) { out_.push_back('{'); }
    ~ObjectWriter() { out_.push_back('}'); }
    ObjectWriter(const ObjectWriter&) = delete;
    ObjectWriter& operator=(const ObjectWriter&) = delete;

    // Writes the member's key and answers the text to append its value to.
    std::string& key(std::string_view name) {
        if (!first_) out_.push_back(',');
        first_ = false;
        quoted(out_, name);
        out_.push_back(':');
        return out_;
    }
    void text(std::string_view name, std::string_view value) { quoted(key(name), value); }
    void optionalText(std::string_view name, const std::optional<std::string>& value) {
        if (value) text(name, *value);
    }
    void integer(std::string_view name, std::int64_t value) { key(name) += std::to_string(value); }
    template <class Items, class Write>
    void array(std::string_view name, const Items& items, Write&& write) {
        std::string& out = key(name);
        out.push_back('[');
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0) out.push_back(',');
            write(out, items[i]);
        }
        out.push_back(']');
    }

private:
    std::string& out_;
    bool first_ = true;
};

} // namespace kobble::protocol::json
