#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

// How the site checks and the followed feeds read the lines of their option text.
namespace kobble::platform {

// The lines between any Unicode line breaks, trimmed of tabs and space separators; empty ones
// dropped. Comment lines ("#") are left for the caller.
std::vector<QString> optionLines(QStringView text);

// Text trimmed of tabs and space separators at both ends.
QStringView trimmedBlanks(QStringView text);

struct LabelledAddress {
    std::optional<QString> label;
    QString address;
};

// "label = address" when the label is short (at most 40 characters) and holds neither "/" nor
// ":"; otherwise the whole line is the address, so a query's "=" never makes a label.
LabelledAddress splitLabel(QStringView line);

} // namespace kobble::platform
