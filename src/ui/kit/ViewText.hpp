#pragma once

#include "content/text/TextValues.hpp"

#include <QString>
#include <QVariantMap>

#include <string_view>

namespace kobble::ui {

// The values a view fills into the text `english`, by placeholder: a whole number written as the
// language writes it, except where a plural block of the text reads it, which takes plain digits.
content::TextValues viewValues(std::string_view english, const QVariantMap& values);

} // namespace kobble::ui
