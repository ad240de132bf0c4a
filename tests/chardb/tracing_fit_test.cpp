// Whether the point spacing and corner marks of "chars.dat" suit stroke
// tracing. A small model of the tracing judgement (target point, progress
// along the stroke, distance to the line) runs a pen along every stroke of
// every character in the practice view: a pen that follows the stroke must
// finish it with no fatal finding; a pen that turns back must be caught.
// Prints how often the harmless warnings come up.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "data/character_database.h"
#include "platform/program_files.h"
#include "hanzi/view_transforms.h"

namespace {

constexpr int kCharacters = 1000;

struct Pixel {
    int x, y, turn;
};

int pixelDistance(Pixel a, Pixel b) {
    int dx = b.x - a.x, dy = b.y - a.y;
    return static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

double progressAlong(Pixel a, Pixel b, Pixel p) {
    return 0.04 * ((b.x - a.x) * (p.x - a.x) + (b.y - a.y) * (p.y - a.y));
}

struct Trace {
    bool fatal = false;
    bool finished = false;
    int directionErrors = 0;
    int farWarnings = 0;
};

// One stroke traced from its start: the judgement of every stylus move, then
// the lift at the pen's last position.
Trace trace(const std::vector<Pixel>& p, const std::vector<Pixel>& pen) {
    Trace t;
    std::size_t n = p.size(), k = 1;
    double previous = -50.0;
    bool farWarned = false;
    for (std::size_t m = 1; m < pen.size() && !t.fatal; ++m) {
        Pixel q = pen[m];
        if (k >= n - 1) {
            t.fatal = progressAlong(p[k - 1], p[k], q) > 2.5;
            continue;
        }
        int d = pixelDistance(q, p[k]);
        double e = progressAlong(p[k - 1], p[k + 1], q);
        if (e < previous) {
            t.fatal = ++t.directionErrors > 6;
            continue;
        }
        if (d > 3) {  // catch up with a pen that is ahead of the target
            int best = d;
            for (std::size_t i = k + 1; i < n - 1; ++i) {
                int di = pixelDistance(q, p[i]);
                if (di < best) {
                    best = di;
                    continue;
                }
                if (i > k + 1) {
                    k = i;
                    previous = e;
                    e = progressAlong(p[i - 1], p[i + 1], q);
                }
                break;
            }
            d = best;
        }
        if (d > 6) {
            t.fatal = true;
        } else if (d > 3) {
            t.farWarnings += !farWarned;
            farWarned = true;
        } else if (d < 3) {
            farWarned = false;
        }
        if (e > 0.5) {
            ++k;
            previous = -50.0;
            if (p[k].turn == 1 && k != n - 1) ++k;
        } else {
            previous = e;
        }
    }
    t.finished = !t.fatal && pixelDistance(pen.back(), p[n - 1]) <= 12;
    return t;
}

// Stylus positions every `step` pixels along the stroke's polyline, up to
// `upTo` of its length, as whole pixels without repeats.
std::vector<Pixel> penAlong(const std::vector<Pixel>& p, double step, double upTo = 1.0) {
    std::vector<double> at{0.0};
    for (std::size_t i = 1; i < p.size(); ++i) at.push_back(at.back() + std::hypot(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y));
    std::vector<Pixel> pen{p[0]};
    std::size_t j = 0;
    for (double s = step; s < at.back() * upTo; s += step) {
        while (at[j + 1] < s) ++j;
        double f = (s - at[j]) / (at[j + 1] - at[j]);
        Pixel q{static_cast<int>(std::lround(p[j].x + f * (p[j + 1].x - p[j].x))),
                static_cast<int>(std::lround(p[j].y + f * (p[j + 1].y - p[j].y))), 0};
        if (q.x != pen.back().x || q.y != pen.back().y) pen.push_back(q);
    }
    if (upTo >= 1.0 && (pen.back().x != p.back().x || pen.back().y != p.back().y)) pen.push_back(p.back());
    return pen;
}

std::vector<std::vector<Pixel>> practiceStrokes(int id) {
    const std::int32_t* w = chars::load(id);
    std::vector<std::vector<Pixel>> strokes;
    std::size_t at = 1;
    for (int s = 0; s < w[0]; ++s) {
        int n = w[at];
        std::vector<Pixel> stroke;
        for (int j = 0; j < n; ++j) {
            const std::int32_t* triple = w + at + 1 + 3 * j;
            Point px = toPracticePixels(triple[0], triple[1]);
            stroke.push_back({px.x, px.y, triple[2]});
        }
        strokes.push_back(stroke);
        at += 1 + 3 * static_cast<std::size_t>(n);
    }
    return strokes;
}

struct TracingFit : ::testing::Test {
    static void SetUpTestSuite() {
        setProgramDirectory(std::string(PENV_APP_DIR) + "/");
        chars::closeDatabase();
        for (int id = 1; id <= kCharacters; ++id) {
            int number = 0;
            for (auto& stroke : practiceStrokes(id)) {
                strokes.push_back(stroke);
                names.push_back("id " + std::to_string(id) + " stroke " + std::to_string(++number));
            }
        }
        chars::closeDatabase();
    }
    static inline std::vector<std::vector<Pixel>> strokes;
    static inline std::vector<std::string> names;
};

TEST_F(TracingFit, APenFollowingTheStrokeFinishesIt) {
    // A handful of tight hooks (a bend of well over 90 degrees within a few
    // pixels) can still trip the judgement: while the target waits before the
    // hook, the pen's sideways moves count as backward ones before the target
    // may catch up. They stay listed here and rare.
    for (double step : {1.0, 2.0, 4.0}) {
        int unfinished = 0, directionWarned = 0, farWarned = 0;
        std::string which;
        for (std::size_t i = 0; i < strokes.size(); ++i) {
            Trace t = trace(strokes[i], penAlong(strokes[i], step));
            if (!t.finished) which += " (" + names[i] + ")";
            unfinished += !t.finished;
            directionWarned += t.directionErrors > 0;
            farWarned += t.farWarnings > 0;
        }
        std::printf("pen moving %.0f px per event over %zu strokes: %d not finished%s, %d with a direction warning, "
                    "%d with a distance warning\n",
                    step, strokes.size(), unfinished, which.c_str(), directionWarned, farWarned);
        EXPECT_LE(unfinished, static_cast<int>(strokes.size()) / 1000) << "step " << step;
        EXPECT_LT(directionWarned, static_cast<int>(strokes.size()) / 50) << "step " << step;
    }
}

TEST_F(TracingFit, APenTurningBackIsCaught) {
    int tried = 0, caught = 0;
    for (const auto& stroke : strokes) {
        if (stroke.size() < 8) continue;  // too short to turn back before its last segment
        std::vector<Pixel> pen = penAlong(stroke, 2.0, 0.5);
        std::vector<Pixel> back = pen;
        for (std::size_t i = 2; i <= 6 && i <= pen.size(); ++i) back.push_back(pen[pen.size() - i]);
        Trace t = trace(stroke, back);
        ++tried;
        caught += t.directionErrors > 0 || t.fatal;
    }
    std::printf("pen turning back halfway: caught in %d of %d strokes\n", caught, tried);
    EXPECT_EQ(caught, tried);
}

}  // namespace
