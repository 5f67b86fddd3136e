#include "deliveries/script/DeliveryValidator.hpp"

#include <cstdio>

namespace kobble::deliveries {
namespace {

// Scalar by scalar: backslash and quote escaped, U+0000 to U+001F as \u00xx, everything else
// (slash, DEL and non-ASCII included) as its own bytes.
void quoted(std::string& out, std::string_view text) {
    out.push_back('"');
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            out.push_back('\\');
            out.push_back(c);
        } else if (byte < 0x20) {
            char escape[7];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out.append(escape, 6);
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
}

// One object, members in the order given: the caller gives them in byte order.
class ObjectWriter {
public:
    explicit ObjectWriter(std::string& out) : out_(out) { out_.push_back('{'); }
    ~ObjectWriter() { out_.push_back('}'); }
    ObjectWriter(const ObjectWriter&) = delete;
    ObjectWriter& operator=(const ObjectWriter&) = delete;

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

void beat(std::string& out, const DeliveryScript::Beat& b) {
    ObjectWriter object(out);
    object.integer("hold", b.hold);
    object.text("move", b.move);
    object.optionalText("prop", b.prop);
    object.optionalText("say", b.say);
    object.optionalText("sign", b.sign);
}

void look(std::string& out, const DeliveryScript::Look& pet) {
    ObjectWriter object(out);
    object.text("coat", pet.coat);
    object.text("kind", pet.kind);
    object.text("name", pet.name);
    object.array("outfit", pet.outfit, [](std::string& o, const std::string& item) { quoted(o, item); });
}

} // namespace

std::string DeliveryValidator::canonicalBytes(const DeliveryScript& script) {
    std::string out;
    {
        ObjectWriter object(out);
        object.array("beats", script.beats, beat);
        object.text("enter", script.enter);
        object.text("exit", script.exit);
        object.text("good", script.good);
        object.integer("level", script.level);
        object.text("mood", script.mood);
        look(object.key("pet"), script.pet);
        object.integer("v", DeliveryScript::version);
    }
    return out;
}

} // namespace kobble::deliveries
