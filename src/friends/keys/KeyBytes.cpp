/*
 * Writes raw key bytes as base64 text in JSON and reads them back.
 */
#include "friends/keys/KeyBytes.hpp"

#include "core/codec/Json.hpp"

namespace kobble::core {

Json JsonCodec<friends::KeyBytes>::encode(const friends::KeyBytes& key) {
    return Json(base64Encode(key.bytes));
}

friends::KeyBytes JsonCodec<friends::KeyBytes>::decode(const Json& j) {
    // Both checks have to leave decode() on failure, since the lines after them rely on a string
    // and on decoded bytes.
    if (!j.is_string()) detail::failType("base64 text", j);
    auto bytes = base64Decode(j.get_ref<const std::string&>());
    if (!bytes) detail::fail("Invalid base64 text.");
    return {*std::move(bytes)};
}

} // namespace kobble::core
