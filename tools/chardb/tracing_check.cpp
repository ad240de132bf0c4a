/*
 * Plays a pen along a converted stroke and asks the exercise's own judgement whether it would
 * complain. tracesCleanly loads the stroke into a stroke buffer, has penAlong produce the stylus
 * positions and feeds them through down, move and up. Pen and buffer use the same practice-view
 * transform, so both speak of the same pixels.
 */
#include "tools/chardb/tracing_check.h"

#include <cmath>

#include "hanzi/stroke_buffer.h"
#include "hanzi/view_transforms.h"
#include "practice/stroke_tracing.h"

namespace chardb {

namespace {

// Steps of the careful learner's pen, in pixels per stylus event.
constexpr double kPenSteps[] = {1.0, 2.0};

bool clean(const Judgement& judgement) {
    for (int i = 0; i < judgement.count; ++i)
        if (isFatal(judgement.findings[i]) || isWarning(judgement.findings[i])) return false;
    return true;
}

// 2.6 becomes 3 or 2. floor, unlike a plain cast, also goes down for negative values: -0.5 becomes
// -1.
int toPixel(double v, PenRounding rounding) {
    return rounding == PenRounding::Nearest ? int(std::lround(v)) : int(std::floor(v));
}

}  // namespace

// `line` needs at least one point and `step` must be positive.
std::vector<Point> penAlong(const std::vector<Point>& line, double step, const std::vector<double>& sideways,
                            PenRounding rounding) {
    std::vector<Point> pen{line.front()};
    std::vector<double> at{0.0};
    for (std::size_t i = 1; i < line.size(); ++i)
        at.push_back(at.back() + std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y));
    // k counts positions, including those dropped as repeats, so sideways[k] stays tied to the
    // distance along the line.
    std::size_t j = 0, k = 0;
    // As s stays below the total length, at[j + 1] exists, and the piece found always has a length
    // above 0, even where points repeat.
    for (double s = step; s < at.back(); s += step, ++k) {
        while (at[j + 1] < s) ++j;
        double length = at[j + 1] - at[j];
        double f = (s - at[j]) / length;
        double dx = line[j + 1].x - line[j].x, dy = line[j + 1].y - line[j].y;
        double x = line[j].x + f * dx, y = line[j].y + f * dy;
        if (k < sideways.size()) {
            x += -dy / length * sideways[k];
            y += dx / length * sideways[k];
        }
        Point q{toPixel(x, rounding), toPixel(y, rounding)};
        if (q.x != pen.back().x || q.y != pen.back().y) pen.push_back(q);
    }
    // A line within a single pixel yields no positions at all.
    if (pen.back().x != line.back().x || pen.back().y != line.back().y) pen.push_back(line.back());
    pen.erase(pen.begin());
    return pen;
}

namespace {

// The stroke in practice-view pixels.
std::vector<Point> practicePixels(const std::vector<StrokePoint>& stroke) {
    std::vector<Point> line;
    for (const StrokePoint& p : stroke) line.push_back(toPracticePixels(p.x, p.y));
    return line;
}

}  // namespace

bool tracesCleanly(const std::vector<StrokePoint>& stroke) {
    if (stroke.empty() || stroke.size() > kMaxPointsPerStroke) return false;
    // One stroke, its point count, then x, y and turn per point: 3 points make 11 values.
    std::vector<std::int32_t> block{1, static_cast<std::int32_t>(stroke.size())};
    for (const StrokePoint& p : stroke) block.insert(block.end(), {p.x, p.y, p.turn});
    StrokeBuffer buffer = makeStrokeBuffer(1);
    fillStrokeBuffer(buffer, block.data(), block.size(), toPracticePixels);
    std::vector<Point> line = practicePixels(stroke);
    for (double step : kPenSteps) {
        for (PenRounding rounding : {PenRounding::Nearest, PenRounding::Down}) {
            // Each of the four runs starts from a fresh state, so errors cannot carry over.
            PracticeState state;
            enterPractice(state);
            restartAttempt(state);
            if (!clean(judgeDown(state, buffer, line.front()))) return false;
            for (Point q : penAlong(line, step, {}, rounding))
                if (!clean(judgeMove(state, buffer, q))) return false;
            // The block holds a single stroke, so lifting the pen must finish the whole character.
            Judgement up = judgeUp(state, buffer, line.back());
            if (!clean(up) || !up.characterFinished || state.directionErrors != 0) return false;
        }
    }
    return true;
}

}  // namespace chardb
