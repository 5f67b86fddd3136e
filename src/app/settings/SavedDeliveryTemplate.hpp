#pragma once

#include "content/catalogs/JSONValue.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <string>

namespace kobble::app {

// A special-delivery draft the user saved under a name. The draft is kept exactly as stored until
// the delivery desk reads it.
struct SavedDeliveryTemplate {
    core::Uuid id;
    std::string name;
    content::JSONValue draft;

    bool operator==(const SavedDeliveryTemplate&) const = default;

    template <class Self = SavedDeliveryTemplate>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                            core::field("draft", &Self::draft));
    }
};

} // namespace kobble::app

KOBBLE_CODEC(kobble::app::SavedDeliveryTemplate);
