#pragma once

#include "ui/kit/ActionOutcome.hpp"

#include <QString>
#include <QVariantMap>

#include <string>

namespace kobble::ui::pets {

// Text for QML.
QString qText(const std::string& text);
// An outcome as OutcomeLine.qml reads it: {kind, title, detail, retryable}.
QVariantMap outcomeMap(const ActionOutcome& outcome);

} // namespace kobble::ui::pets
