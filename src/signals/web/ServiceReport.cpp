#include "signals/web/ServiceReport.hpp"

#include "core/codec/Json.hpp"

#include <string>

KOBBLE_CODEC_DEFINE(kobble::signals::ServiceReport);

namespace kobble::core {

signals::ServiceReport JsonCodec<signals::ServiceReport>::decode(const Json& j) {
    detail::requireObject(j);
    // The two allowances are made on a copy, so every other key fails just as the record's
    // reader says, with its path.
    Json read = j;
    const Json* state = detail::fieldValue(j, "state");
    if (state == nullptr || !state->is_string() ||
        !enumFromId<signals::ServiceState>(state->get_ref<const std::string&>())) {
        read["state"] = std::string(enumId(signals::ServiceState::unknown));
    }
    if (detail::fieldValue(j, "name") == nullptr) {
        if (const Json* id = detail::fieldValue(j, "id")) read["name"] = *id;
    }
    return detail::decodeRecord<signals::ServiceReport>(read);
}

} // namespace kobble::core
