/*
 * Serialises a script into a single JSON string by letting nested writers append to one shared
 * buffer. The call order in each helper is the key order on the wire, and `decode` compares
 * received bytes with this output, so moving a line or renaming a key changes which scripts are
 * accepted.
 */
#include "deliveries/script/DeliveryValidator.hpp"
#include "protocol/json/ObjectWriter.hpp"

namespace kobble::deliveries {
namespace {

using protocol::json::ObjectWriter;
using protocol::json::quoted;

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
        // The block ends the writer's lifetime before `out` is returned.
        ObjectWriter object(out);
        object.array("beats", script.beats, beat);
        object.text("enter", script.enter);
        object.text("exit", script.exit);
        object.text("good", script.good);
        object.integer("level", script.level);
        object.text("mood", script.mood);
        // The pet gets its own writer on the string `key` returns, while the outer writer is still
        // open.
        look(object.key("pet"), script.pet);
        object.integer("v", DeliveryScript::version);
    }
    return out;
}

} // namespace kobble::deliveries
