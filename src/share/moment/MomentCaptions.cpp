/*
 * Turns replay lines into timed captions and picks those to show at a moment. The length left
 * after cutting a line decides how long it stays up.
 */
#include "share/moment/MomentCaptions.hpp"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace kobble::share::MomentCaptions {

namespace {

struct Cut {
    QString text;
    int graphemes = 0;
};

// What a reader counts as characters: a letter with its accents, a flag or a family is one.
Cut cutWhole(const QString& text) {
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    qsizetype end = 0;
    while (count < maxGraphemes) {
        // Gives -1 past the last boundary, so empty text yields an empty cut with 0 graphemes.
        // `end` counts UTF-16 units, not graphemes.
        const qsizetype next = boundaries.toNextBoundary();
        if (next < 0) break;
        end = next;
        ++count;
    }
    return {text.left(end), count};
}

} // namespace

double shownFor(int graphemes) {
    // 24 graphemes give 2 s, raised to 2.4; 36 give 3 s; 60 or more give 5 s.
    return std::min(std::max(graphemes / 12.0, 2.4), 5.0);
}

std::vector<Caption> fromLines(const std::vector<audio::ReplayLine>& lines) {
    std::vector<Caption> captions;
    captions.reserve(lines.size());
    for (const audio::ReplayLine& line : lines) {
        Cut cut = cutWhole(QString::fromStdString(line.text));
        captions.push_back(
            {line.time, QString::fromStdString(line.name), std::move(cut.text), shownFor(cut.graphemes)});
    }
    return captions;
}

// The pointers lead into `captions` and hold only while that vector is left unchanged.
std::vector<const Caption*> at(const std::vector<Caption>& captions, double time) {
    std::vector<const Caption*> up;
    for (const Caption& caption : captions) {
        if (caption.showsAt(time)) up.push_back(&caption);
    }
    if (up.size() > 2) up.erase(up.begin(), up.end() - 2);
    return up;
}

} // namespace kobble::share::MomentCaptions
