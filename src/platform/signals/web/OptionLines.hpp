#pragma once

#include <QString>
#include <QStringView>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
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

// Reads every line that is not a comment with `read(label, address)`, which gives an item or the
// reason it is skipped. An item whose id came before is dropped silently; past `most` items a
// new one is skipped with `tooMany`.
template <class Item, class SkippedLine, class Read>
void readOptionText(QStringView text, std::size_t most, decltype(SkippedLine::reason) tooMany, Read read,
                    std::vector<Item>& items, std::vector<SkippedLine>& skipped) {
    std::set<std::string> met;
    for (const auto& line : optionLines(text)) {
        if (line.startsWith(u'#')) continue;
        const auto [label, address] = splitLabel(line);
        auto item = read(label, address);
        if (!item)
            skipped.push_back({line.toStdString(), item.error()});
        else if (!met.insert(item->id()).second)
            continue;
        else if (items.size() < most)
            items.push_back(std::move(*item));
        else
            skipped.push_back({line.toStdString(), tooMany});
    }
}

} // namespace kobble::platform
