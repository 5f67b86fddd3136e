// The text rules of feed documents: cleaning titles and reading dates.

#include "platform/signals/web/feeds/FeedParser.hpp"

#include <QDateTime>
#include <algorithm>
#include <array>
#include <utility>

namespace kobble::platform {
namespace {

// Titles are cut before the markup is looked at, so a long title costs no more than a short one.
constexpr qsizetype cleanedInputLimit = 2000;

struct Entity {
    QStringView name; // without "&" and ";"
    char16_t character;
};

constexpr std::array<Entity, 11> feedEntities{{{u"amp", u'&'},
                                               {u"lt", u'<'},
                                               {u"gt", u'>'},
                                               {u"quot", u'"'},
                                               {u"#39", u'\''},
                                               {u"apos", u'\''},
                                               {u"#8217", u'\u2019'},
                                               {u"#8216", u'\u2018'},
                                               {u"#8220", u'\u201C'},
                                               {u"#8221", u'\u201D'},
                                               {u"nbsp", u' '}}};

// Drops every "<" with one or more characters and a ">" after it, as "<[^>]+>" matches. Text
// between tags is copied a run at a time.
QString withoutTags(QStringView text) {
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype open = text.indexOf(u'<'); open >= 0; open = text.indexOf(u'<', open + 1)) {
        const qsizetype close = text.indexOf(u'>', open + 1);
        if (close < 0) break;
        if (close == open + 1) continue; // "<>" is no tag
        out.append(text.sliced(from, open - from));
        from = close + 1;
        open = close;
    }
    out.append(text.sliced(from));
    return out;
}

// One left-to-right pass: the text an entity decodes to is never read again.
QString withEntitiesDecoded(QStringView text) {
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype amp = text.indexOf(u'&'); amp >= 0; amp = text.indexOf(u'&', amp + 1)) {
        const auto rest = text.sliced(amp + 1);
        const auto found = std::ranges::find_if(feedEntities, [&](const Entity& entity) {
            return rest.startsWith(entity.name) && rest.sliced(entity.name.size()).startsWith(u';');
        });
        if (found == feedEntities.end()) continue;
        out.append(text.sliced(from, amp - from)).append(QChar(found->character));
        amp += found->name.size() + 1;
        from = amp + 1;
    }
    out.append(text.sliced(from));
    return out;
}

QStringView cutAt(QStringView text, qsizetype limit) {
    if (text.size() <= limit) return text;
    // Never half a surrogate pair.
    if (text[limit - 1].isHighSurrogate()) --limit;
    return text.first(limit);
}

// RFC 822 zone names that feeds still write; Qt reads only numeric offsets.
constexpr std::array<std::pair<QStringView, QStringView>, 12> zoneNames{{{u"GMT", u"+0000"},
                                                                         {u"UT", u"+0000"},
                                                                         {u"UTC", u"+0000"},
                                                                         {u"Z", u"+0000"},
                                                                         {u"EST", u"-0500"},
                                                                         {u"EDT", u"-0400"},
                                                                         {u"CST", u"-0600"},
                                                                         {u"CDT", u"-0500"},
                                                                         {u"MST", u"-0700"},
                                                                         {u"MDT", u"-0600"},
                                                                         {u"PST", u"-0800"},
                                                                         {u"PDT", u"-0700"}}};

QString withNumericZone(QStringView text) {
    const qsizetype space = text.lastIndexOf(u' ');
    const auto zone = text.sliced(space + 1);
    for (const auto& [name, offset] : zoneNames)
        if (zone == name) return text.first(space + 1).toString().append(offset);
    return text.toString();
}

// ISO 8601 only with a zone: a time without one would be read in the reader's own zone.
bool hasIsoZone(QStringView text) {
    if (text.endsWith(u'Z')) return true;
    const qsizetype t = text.indexOf(u'T');
    return t >= 0 && (text.sliced(t).contains(u'+') || text.sliced(t).contains(u'-'));
}

std::optional<core::Date> dateOf(const QDateTime& time) {
    if (!time.isValid()) return std::nullopt;
    return core::Date::fromSeconds(static_cast<double>(time.toMSecsSinceEpoch()) / 1000.0);
}

} // namespace

QString FeedParser::clean(QStringView text) {
    return withEntitiesDecoded(withoutTags(cutAt(text, cleanedInputLimit))).simplified();
}

std::optional<core::Date> FeedParser::date(QStringView text) {
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    if (trimmed.contains(u'T') && hasIsoZone(trimmed))
        if (auto iso = dateOf(QDateTime::fromString(trimmed, Qt::ISODateWithMs))) return iso;
    return dateOf(QDateTime::fromString(withNumericZone(trimmed), Qt::RFC2822Date));
}

} // namespace kobble::platform
