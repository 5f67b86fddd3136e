#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace kobble::ui {

// UTF-8 text between the model's strings and QML's.
inline QString qUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline std::string stdUtf8(const QString& text) { return text.toStdString(); }

} // namespace kobble::ui
