/*
 * Cuts option text into trimmed, non-empty lines and splits a line into an optional label and an
 * address. Both steps trim with the same blank test.
 */
#include "platform/signals/web/OptionLines.hpp"

#include <QList>

namespace kobble::platform {
namespace {

constexpr qsizetype longestLabel = 40;

bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == u'\u0085' || c == u'\u2028' ||
           c == u'\u2029';
}

bool isBlank(QChar c) {
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

} // namespace

QStringView trimmedBlanks(QStringView text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text[start]))
        ++start;
    while (end > start && isBlank(text[end - 1]))
        --end;
    return text.sliced(start, end - start);
}

std::vector<QString> optionLines(QStringView text) {
    std::vector<QString> lines;
    qsizetype start = 0;
    // Runs one step past the end, so the last line is taken without a closing break. In "a\r\nb"
    // the empty piece between the two breaks is dropped.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isLineBreak(text[i])) continue;
        const auto line = trimmedBlanks(text.sliced(start, i - start));
        if (!line.isEmpty()) lines.push_back(line.toString());
        start = i + 1;
    }
    return lines;
}

LabelledAddress splitLabel(QStringView line) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) return {std::nullopt, line.toString()};
    const auto label = trimmedBlanks(line.first(equals));
    const auto address = trimmedBlanks(line.sliced(equals + 1));
    // The length counts code points, so a surrogate pair is one. "a/b?q=1" is cut at its "=", but
    // "a/b?q" holds a "/", so the line stays whole.
    const bool usable = !label.isEmpty() && !address.isEmpty() && label.toUcs4().size() <= longestLabel &&
                        !label.contains(u'/') && !label.contains(u':');
    if (!usable) return {std::nullopt, line.toString()};
    return {label.toString(), address.toString()};
}

} // namespace kobble::platform
