#pragma once

#include "core/Uuid.hpp"
#include "ui/openers/WindowOpeners.hpp"

#include <QString>
#include <QVariant>
#include <optional>
#include <string>

// The openers of each area of the application, which `registerWindowOpeners` registers together.
namespace kobble::ui::openers {

void registerHouseholdOpeners(app::WindowDoor& door, WindowRouter& router, const WindowLookups& lookups);
void registerHelperOpeners(app::WindowDoor& door, WindowRouter& router, const WindowLookups& lookups);
void registerStoryOpeners(app::WindowDoor& door, WindowRouter& router, WindowLookups& lookups);
void registerProgramOpeners(app::WindowDoor& door, WindowRouter& router, const WindowLookups& lookups);

inline QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

// A view's property: the text, or undefined for none.
inline QVariant propertyText(const std::optional<std::string>& text) {
    return text ? QVariant(qText(*text)) : QVariant();
}

inline QVariant propertyId(const std::optional<core::Uuid>& id) {
    return id ? QVariant(qText(id->text())) : QVariant();
}

} // namespace kobble::ui::openers
