/*
 * Turns SVG path-data text into a Path with absolute coordinates, keeping what was read before the
 * first fault. Tokens cuts a bounded prefix of the text into characters and hands out letters,
 * numbers and flags. Parser repeats one step: choose the command, read its arguments, check the
 * limits, then append. Between commands it carries the pen position, the subpath start, the last
 * control point and the distance travelled. Elliptical arcs go through addArc, which turns them
 * into cubics in a scratch path, so a refused arc leaves the output as it was.
 */
#include "render/paint/SVGPath.hpp"

#include "core/text/Graphemes.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <locale.h>
#include <optional>
#include <string>
#include <unicode/uchar.h>
#include <unicode/utf8.h>
#include <utility>
#include <vector>

namespace kobble::render::SVGPath {

namespace {

constexpr double pi = 3.141592653589793;
constexpr double twoPi = 6.283185307179586;
constexpr double halfPi = 1.5707963267948966;

// The reading cursor over the text's user-perceived characters (a base with its combining marks
// is one character, and so is CR LF), at most `maxCharacters` of them.
class Tokens {
public:
    explicit Tokens(std::string_view text) : text_(text) { split(); }

    bool atEnd() const { return index_ >= chars_.size(); }

    void skipSeparators() {
        while (!atEnd() && isSeparator(current()))
            ++index_;
    }

    // A command letter at the cursor (any letter but e and E), without consuming it.
    std::optional<std::string_view> peekLetter() const {
        if (atEnd()) return std::nullopt;
        const std::string_view c = current();
        // These two belong to number exponents. A stray one therefore goes to readNumber, where
        // the conversion fails and the parse ends.
        if (c == "e" || c == "E") return std::nullopt;
        if (!u_hasBinaryProperty(firstCodePoint(c), UCHAR_ALPHABETIC)) return std::nullopt;
        return c;
    }
    void advance() { ++index_; }

    // Takes the longest run that can form one number, so no separator is needed where a new number
    // is evident: "10-5" reads as 10 and -5, "1.5.5" as 1.5 and .5. When nothing fits, the
    // collected text is empty and convert refuses it.
    std::optional<double> readNumber() {
        std::string collected;
        const auto take = [&] {
            collected += current();
            ++index_;
        };
        if (!atEnd() && (current() == "+" || current() == "-")) take();
        bool point = false;
        bool exponent = false;
        while (!atEnd()) {
            const std::string_view c = current();
            // Numeric characters outside ASCII are collected as well, so that "1²" fails as a
            // whole in convert instead of being read as 1.
            if (isNumeric(c)) {
                take();
            } else if (c == "." && !point && !exponent) {
                point = true;
                take();
            } else if ((c == "e" || c == "E") && !exponent) {
                exponent = true;
                take();
                if (!atEnd() && (current() == "+" || current() == "-")) take();
            } else {
                break;
            }
        }
        // A number cut off by the character cap is not trusted: its digits may go on.
        if (truncated_ && atEnd()) return std::nullopt;
        return convert(collected);
    }

    // Consumes a single character, because arc flags may be written without separators: in "0110"
    // the two flags are 0 and 1, and the number after them is 10.
    std::optional<bool> flag() {
        skipSeparators();
        if (atEnd()) return std::nullopt;
        const std::string_view c = current();
        if (c != "0" && c != "1") return std::nullopt;
        ++index_;
        return c == "1";
    }

private:
    std::string_view current() const { return chars_[index_]; }

    static bool isSeparator(std::string_view c) { return c == " " || c == "," || c == "\n" || c == "\t"; }

    static UChar32 firstCodePoint(std::string_view c) {
        UChar32 cp = 0;
        int32_t i = 0;
        // Ill-formed UTF-8 gives a negative code point, which counts as neither a letter nor a
        // numeric character.
        U8_NEXT(c.data(), i, static_cast<int32_t>(c.size()), cp);
        return cp;
    }

    static bool isNumeric(std::string_view c) {
        return u_getIntPropertyValue(firstCodePoint(c), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
    }

    // The decimal conversion, independent of the process locale. Only ASCII digits convert;
    // a value too large for a double is no number.
    static std::optional<double> convert(const std::string& s) {
        if (s.empty()) return std::nullopt;
        for (char c : s) {
            if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
        }
        // Created once, on first use, and kept for the life of the process. With it the decimal
        // sign is a point whatever locale the process has set.
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
        char* end = nullptr;
        const double value = strtod_l(s.c_str(), &end, cLocale);
        // The whole text has to be used up: for "1e" strtod_l stops after the 1, and for "-" it
        // reads nothing, so both are refused.
        if (end != s.c_str() + s.size() || !std::isfinite(value)) return std::nullopt;
        return value;
    }

    void split() {
        // Only a bounded prefix is handed to the segmenter; what lies past it is never read.
        constexpr std::size_t maxBytes = 4 * maxCharacters;
        if (text_.size() > maxBytes) {
            // The cut may fall inside a number or even inside a character, hence the mark that
            // makes readNumber refuse a number touching the end.
            text_ = text_.substr(0, maxBytes);
            truncated_ = true;
        }
        auto split = core::splitGraphemes(text_, maxCharacters);
        chars_ = std::move(split.characters);
        truncated_ = truncated_ || split.cut;
    }

    std::string_view text_;
    std::vector<std::string_view> chars_;
    std::size_t index_ = 0;
    bool truncated_ = false;
};

Point operator+(Point p, Point q) {
    return {p.x + q.x, p.y + q.y};
}
Point reflect(Point control, Point about) {
    return {2 * about.x - control.x, 2 * about.y - control.y};
}

// Signed angle from u to v.
double angle(Point u, Point v) {
    // Rounding can push the cosine of parallel vectors just past 1, where acos would give NaN. A
    // NaN that comes in passes through the clamp and is caught by addArc's finite check. The sign
    // comes from the cross product: from (1, 0) to (0, 1) is +90 degrees, clockwise on screen.
    const double cosine = (u.x * v.x + u.y * v.y) / (std::hypot(u.x, u.y) * std::hypot(v.x, v.y));
    const double a = std::acos(std::clamp(cosine, -1.0, 1.0));
    return u.x * v.y - u.y * v.x < 0 ? -a : a;
}

bool finite(Point p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}


class Parser {
public:
    explicit Parser(std::string_view text) : tokens_(text) {}

    // Moves the finished path out, so a parser serves one run.
    Path run() {
        while (step()) {
        }
        return std::move(path_);
    }

private:
    // One pass of the main loop; false when the parse is finished.
    bool step() {
        tokens_.skipSeparators();
        if (tokens_.atEnd()) return false;
        held_.reset();
        if (const auto letter = tokens_.peekLetter()) {
            tokens_.advance();
            // A letter outside ASCII, or one carrying a combining mark, takes more than one byte
            // and ends the parse.
            if (letter->size() != 1) return false;
            command_ = letter->front();
            if (upper() == 'Z') {
                if (!room(1)) return false;
                path_.close();
                // The pen returns to the start of the subpath, so a relative command after Z
                // counts from there.
                current_ = start_;
                forgetControls();
                return true;
            }
        } else {
            // A number without a letter repeats the command in force: "L 1 2 3 4" draws two lines.
            // The value is held so that number() hands it out as the first argument. As the
            // command starts out as M, text beginning with numbers starts with a move. After Z
            // there is nothing to repeat, so a number ends the parse.
            held_ = tokens_.readNumber();
            if (!held_ || upper() == 'Z') return false;
        }
        return runCommand();
    }

    char upper() const {
        return command_ >= 'a' && command_ <= 'z' ? static_cast<char>(command_ - 32) : command_;
    }
    bool relative() const { return command_ >= 'a' && command_ <= 'z'; }

    bool room(std::size_t elements) const { return path_.size() + elements <= maxElements; }

    std::optional<double> number() {
        if (held_) return std::exchange(held_, std::nullopt);
        tokens_.skipSeparators();
        return tokens_.readNumber();
    }

    // Reads `count` numbers into `out`; false when one is missing.
    bool numbers(double* out, int count) {
        for (int i = 0; i < count; ++i) {
            const auto n = number();
            if (!n) return false;
            out[i] = *n;
        }
        return true;
    }

    Point absolute(double x, double y, Point origin) const {
        return relative() ? Point{x, y} + origin : Point{x, y};
    }

    // Whether the pen may go on through `points` from the current point: each within
    // `maxCoordinate` on either axis (NaN is not), and the way so far, control points included,
    // within `maxTravel`. Counts the way when it may.
    bool reaches(std::initializer_list<Point> points) {
        // Added up in a local, so a refused set of points leaves the running total unchanged.
        double travel = travel_;
        Point from = current_;
        for (const Point p : points) {
            if (!(std::fabs(p.x) <= maxCoordinate && std::fabs(p.y) <= maxCoordinate)) return false;
            travel += std::hypot(p.x - from.x, p.y - from.y);
            from = p;
        }
        if (travel > maxTravel) return false;
        travel_ = travel;
        return true;
    }

    void forgetControls() {
        lastCubic_.reset();
        lastQuad_.reset();
    }

    bool runCommand() {
        // Every relative point of a command counts from the pen position before it, control points
        // included: at (10, 10), "q 5 0 10 10" has its control at (15, 10) and its end at (20,
        // 20).
        const Point origin = current_;
        double v[7];
        switch (upper()) {
        case 'M': {
            if (!numbers(v, 2) || !room(1)) return false;
            const Point p = absolute(v[0], v[1], origin);
            if (!reaches({p})) return false;
            path_.moveTo(p);
            current_ = start_ = p;
            forgetControls();
            // Further pairs after a move are lines, of the same absolute or relative kind: "M 0 0
            // 10 0" moves to (0, 0) and draws to (10, 0).
            command_ = relative() ? 'l' : 'L';
            return true;
        }
        case 'L':
        case 'H':
        case 'V': {
            // Starting from the pen lets H and V keep the coordinate they don't set.
            Point p = current_;
            if (!numbers(v, upper() == 'L' ? 2 : 1) || !room(1)) return false;
            if (upper() == 'L') p = absolute(v[0], v[1], origin);
            if (upper() == 'H') p.x = relative() ? origin.x + v[0] : v[0];
            if (upper() == 'V') p.y = relative() ? origin.y + v[0] : v[0];
            if (!reaches({p})) return false;
            path_.lineTo(p);
            current_ = p;
            forgetControls();
            return true;
        }
        case 'C':
        case 'S': {
            const bool smooth = upper() == 'S';
            if (!numbers(v, smooth ? 4 : 6) || !room(1)) return false;
            // The first control of S mirrors the previous cubic's second one for a smooth join:
            // with that control at (8, 2) and the pen at (10, 5) it is (12, 8). After any other
            // command it is the pen position itself.
            const Point c1 = smooth ? (lastCubic_ ? reflect(*lastCubic_, current_) : current_)
                                    : absolute(v[0], v[1], origin);
            // Skips the explicit first control of C, so the second control and the end point sit
            // at the same offsets for both commands.
            const double* rest = smooth ? v : v + 2;
            const Point c2 = absolute(rest[0], rest[1], origin);
            const Point p = absolute(rest[2], rest[3], origin);
            if (!reaches({c1, c2, p})) return false;
            path_.cubicTo(c1, c2, p);
            current_ = p;
            lastCubic_ = c2;
            lastQuad_.reset();
            return true;
        }
        case 'Q':
        case 'T': {
            const bool smooth = upper() == 'T';
            if (!numbers(v, smooth ? 2 : 4) || !room(1)) return false;
            const Point c = smooth ? (lastQuad_ ? reflect(*lastQuad_, current_) : current_)
                                   : absolute(v[0], v[1], origin);
            const Point p = smooth ? absolute(v[0], v[1], origin) : absolute(v[2], v[3], origin);
            if (!reaches({c, p})) return false;
            path_.quadTo(c, p);
            current_ = p;
            // Stored for T as well, so each T in a chain mirrors the control worked out for the
            // one before. A T with no quadratic before it has its control at the pen and draws a
            // straight line.
            lastQuad_ = c;
            lastCubic_.reset();
            return true;
        }
        case 'A': {
            if (!numbers(v, 3)) return false;
            const auto largeArc = tokens_.flag();
            if (!largeArc) return false;
            const auto sweep = tokens_.flag();
            // An arc becomes at most four elements. Room for all four is required up front, even
            // if fewer turn out to be needed.
            if (!sweep || !numbers(v + 3, 2) || !room(4)) return false;
            const Point p = absolute(v[3], v[4], origin);
            Path arc;
            if (!addArc(arc, current_, p, v[0], v[1], v[2], *largeArc, *sweep)) return false;
            // Every piece is checked before any is appended, so an arc is added whole or not at
            // all.
            for (const PathElement& e : arc.elements()) {
                const bool line = e.type == PathElement::Type::line;
                if (!(line ? reaches({e.points[0]}) : reaches({e.points[0], e.points[1], e.points[2]}))) return false;
            }
            for (const PathElement& e : arc.elements()) {
                if (e.type == PathElement::Type::line) {
                    path_.lineTo(e.points[0]);
                } else {
                    path_.cubicTo(e.points[0], e.points[1], e.points[2]);
                }
            }
            current_ = p;
            forgetControls();
            return true;
        }
        default:
            return false;
        }
    }

    Tokens tokens_;
    Path path_;
    Point current_;
    Point start_;
    char command_ = 'M';
    std::optional<double> held_;
    double travel_ = 0;
    // Present only while the previous command was a cubic (C, S) or a quadratic (Q, T) one.
    std::optional<Point> lastCubic_;
    std::optional<Point> lastQuad_;
};

} // namespace

Path path(std::string_view text) {
    return Parser(text).run();
}

bool addArc(Path& path, Point start, Point end, double rx, double ry, double rotationDegrees, bool largeArc,
            bool sweep) {
    // A zero radius makes the arc a straight line, and equal end points give a line of zero
    // length. This also keeps the divisions below from having a zero radius or a zero chord.
    if (rx == 0 || ry == 0 || start == end) {
        if (!finite(end)) return false;
        path.lineTo(end);
        return true;
    }
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    const double phi = rotationDegrees * pi / 180;
    const double cosPhi = std::cos(phi);
    const double sinPhi = std::sin(phi);
    const double dx = (start.x - end.x) / 2;
    const double dy = (start.y - end.y) / 2;
    // Half the chord, turned into the ellipse's own axes with the chord's midpoint as origin.
    // There the start is (x1, y1) and the end is (-x1, -y1).
    const double x1 = cosPhi * dx + sinPhi * dy;
    const double y1 = -sinPhi * dx + cosPhi * dy;

    const double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    // Radii too small to span the chord are enlarged until they just do. From (0, 0) to (20, 0)
    // with radii 5, x1 is -10 and lambda is 4, so both radii become 10.
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double rx2 = rx * rx;
    const double ry2 = ry * ry;
    const double numerator = rx2 * ry2 - rx2 * y1 * y1 - ry2 * x1 * x1;
    const double denominator = rx2 * y1 * y1 + ry2 * x1 * x1;
    // After such an enlargement the numerator is zero in theory, and rounding can make it slightly
    // negative; the floor keeps the root real.
    double k = std::sqrt(std::max(0.0, numerator / denominator));
    // Two ellipses of this size generally pass through both points, and the sign picks the centre.
    // From (10, 0) to (0, 10) with radii 10, sweep set and the small arc, k is 1 and the centre is
    // (0, 0); the large arc has k = -1 and centre (10, 10).
    if (largeArc == sweep) k = -k;
    const double cxp = k * rx * y1 / ry;
    const double cyp = -k * ry * x1 / rx;

    const Point u{(x1 - cxp) / rx, (y1 - cyp) / ry};
    const Point v{(-x1 - cxp) / rx, (-y1 - cyp) / ry};
    const double theta1 = angle({1, 0}, u);
    double delta = angle(u, v);
    // angle() gives the shorter turn, so a full turn is added or taken away when its direction
    // disagrees with sweep: -90 degrees becomes 270.
    if (sweep && delta < 0) delta += twoPi;
    if (!sweep && delta > 0) delta -= twoPi;
    // Huge radii overflow on the way; such an arc cannot be formed.
    if (!std::isfinite(theta1) || !std::isfinite(delta)) return false;

    // One cubic covers at most a quarter turn, so 200 degrees take three. The finite check has to
    // come first, as converting NaN to int is undefined.
    const int segments = std::clamp(static_cast<int>(std::ceil(std::fabs(delta) / halfPi)), 1, 4);
    const double cx = cosPhi * cxp - sinPhi * cyp + (start.x + end.x) / 2;
    const double cy = sinPhi * cxp + cosPhi * cyp + (start.y + end.y) / 2;
    const double step = delta / segments;
    // Control-point distance for a unit circle; a quarter turn gives about 0.5523.
    const double t = 4.0 / 3.0 * std::tan(step / 4);

    // Takes a point on or near the unit circle to the drawing: scaled by the radii, rotated, then
    // moved to the centre.
    const auto place = [&](double ux, double uy) {
        const double x = ux * rx;
        const double y = uy * ry;
        return Point{cosPhi * x - sinPhi * y + cx, sinPhi * x + cosPhi * y + cy};
    };
    Path arc;
    for (int i = 0; i < segments; ++i) {
        const double a = theta1 + i * step;
        const double b = a + step;
        // The first control lies ahead along the tangent at a, the second behind along the tangent
        // at b, so neighbouring pieces join smoothly.
        const Point c1 = place(std::cos(a) - t * std::sin(a), std::sin(a) + t * std::cos(a));
        const Point c2 = place(std::cos(b) + t * std::sin(b), std::sin(b) - t * std::cos(b));
        const Point p = place(std::cos(b), std::sin(b));
        // Pieces gather in a local path, so failing here leaves the caller's path unchanged.
        if (!finite(c1) || !finite(c2) || !finite(p)) return false;
        arc.cubicTo(c1, c2, p);
    }
    for (const PathElement& e : arc.elements())
        path.cubicTo(e.points[0], e.points[1], e.points[2]);
    return true;
}

} // namespace kobble::render::SVGPath
