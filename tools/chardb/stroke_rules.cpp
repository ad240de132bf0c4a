/*
 * Turns the median of one stroke into database points: source points are mapped to design units,
 * the line is resampled at equal steps, corners are looked for on the unrounded samples, and the
 * samples are then rounded to integers. convertStroke drives this through sampleStroke and, when
 * given a check, samples again at other spacings until one passes. The corner search counts in
 * index steps, so it needs the evenly spaced line that resampleEvenly makes, not the raw median.
 */
#include "tools/chardb/stroke_rules.h"

#include <algorithm>
#include <cmath>

namespace chardb {

namespace {

double distance(const DesignPoint& a, const DesignPoint& b) { return std::hypot(b.x - a.x, b.y - a.y); }

double clampDesign(double v) { return std::clamp(v, 0.0, kDesignMax); }

// Index step that covers `length` design units along an evenly spaced line.
std::size_t pointsFor(double length, double spacing) {
    // Can round to 0 when the spacing is large, so callers raise the result to at least 1.
    return static_cast<std::size_t>(std::lround(length / spacing));
}

// The step is measured because resampleEvenly may settle on another one than it was asked for.
double averageSpacing(const std::vector<DesignPoint>& even) {
    double length = 0;
    for (std::size_t i = 1; i < even.size(); ++i) length += distance(even[i - 1], even[i]);
    return even.size() > 1 ? length / static_cast<double>(even.size() - 1) : 0.0;
}

}  // namespace

// Source (512, 512) lies on pixel (50.5, 37.5), which gives design (152.2, 122.0). Source x = 0
// would come out negative and is clamped to 0.
DesignPoint sourceToDesign(double sourceX, double sourceY) {
    double pixelX = kGlyphLeftPixel + sourceX * kGlyphPixelsPerSourceUnit;
    double pixelY = kGlyphBaselinePixel - sourceY * kGlyphPixelsPerSourceUnit;
    return DesignPoint{clampDesign((pixelX - kReviewOffsetX) / kReviewPixelsPerDesignUnit),
                       clampDesign((pixelY - kReviewOffsetY) / kReviewPixelsPerDesignUnit)};
}

std::vector<DesignPoint> resampleEvenly(const std::vector<DesignPoint>& line, double spacing) {
    if (line.empty()) return {};
    std::vector<double> at(1, 0.0);  // arc length at every source point
    for (std::size_t i = 1; i < line.size(); ++i) at.push_back(at.back() + distance(line[i - 1], line[i]));
    double total = at.back();
    // Rounding up keeps the step within `spacing`: a line of 100 units at spacing 6 gets 17
    // segments, so 18 points 5.88 apart.
    std::size_t segments = std::max<std::size_t>(kMinPointsPerStroke - 1,
                                                 static_cast<std::size_t>(std::ceil(total / spacing)));
    segments = std::min(segments, kMaxPointsPerStroke - 1);
    std::vector<DesignPoint> even;
    std::size_t j = 0;
    for (std::size_t k = 0; k <= segments; ++k) {
        double s = total * static_cast<double>(k) / static_cast<double>(segments);
        while (j + 2 < line.size() && at[j + 1] < s) ++j;
        // A lone point has no successor to interpolate towards, so it is repeated; this must come
        // before at[j + 1] is read.
        if (line.size() == 1) {
            even.push_back(line[0]);
            continue;
        }
        double piece = at[j + 1] - at[j];
        // Repeated source points make a piece of length 0, which must not be divided by.
        double t = piece > 0 ? std::clamp((s - at[j]) / piece, 0.0, 1.0) : 0.0;
        even.push_back({line[j].x + t * (line[j + 1].x - line[j].x), line[j].y + t * (line[j + 1].y - line[j].y)});
    }
    even.back() = line.back();
    return even;
}

std::vector<double> turningAngles(const std::vector<DesignPoint>& even) {
    std::vector<double> angles(even.size(), 0.0);
    double spacing = averageSpacing(even);
    if (spacing <= 0) return angles;
    std::size_t chord = std::max<std::size_t>(1, pointsFor(kCornerChord, spacing));
    std::size_t leadIn = std::max<std::size_t>(1, pointsFor(kCornerLeadIn, spacing));
    std::size_t leadOut = std::max<std::size_t>(1, pointsFor(kCornerLeadOut, spacing));
    // At spacing 6 the chord is 6 steps, the lead-in 4 and the lead-out 2, so near the ends a
    // chord is cut short at the stroke's first or last point.
    for (std::size_t i = leadIn; i + leadOut < even.size(); ++i) {
        const DesignPoint& a = even[i >= chord ? i - chord : 0];
        const DesignPoint& b = even[i];
        const DesignPoint& c = even[std::min(even.size() - 1, i + chord)];
        double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - b.x, vy = c.y - b.y;
        if ((ux == 0 && uy == 0) || (vx == 0 && vy == 0)) continue;
        angles[i] = std::abs(std::atan2(ux * vy - uy * vx, ux * vx + uy * vy)) * 180.0 / M_PI;
    }
    return angles;
}

std::vector<std::size_t> cornerApexes(const std::vector<DesignPoint>& even) {
    std::vector<double> angles = turningAngles(even);
    double spacing = averageSpacing(even);
    std::size_t chord = spacing > 0 ? std::max<std::size_t>(1, pointsFor(kCornerChord, spacing)) : 1;
    std::vector<std::size_t> apexes;
    for (std::size_t i = 1; i + 1 < even.size(); ++i) {
        if (angles[i] < kCornerAngleDegrees) continue;
        std::size_t from = i >= chord ? i - chord : 0, to = std::min(even.size() - 1, i + chord);
        bool sharpest = std::all_of(angles.begin() + from, angles.begin() + to + 1,
                                    [&](double other) { return other <= angles[i]; });
        // Equal angles side by side all count as sharpest; this keeps the first of them.
        bool apart = apexes.empty() || i - apexes.back() > chord;
        if (sharpest && apart) apexes.push_back(i);
    }
    return apexes;
}

std::vector<StrokePoint> convertStroke(const std::vector<DesignPoint>& sourceMedian, StrokeCheck traceable,
                                       int* mended) {
    std::vector<DesignPoint> design;
    for (const DesignPoint& p : sourceMedian) design.push_back(sourceToDesign(p.x, p.y));
    std::vector<StrokePoint> stroke = sampleStroke(design, kPointSpacing);
    // 0 means the normal spacing was kept, a positive number is the 1-based place of the fallback
    // that passed, and -1 means none passed and the normal sampling stays.
    int choice = 0;
    if (traceable && !traceable(stroke)) {
        choice = -1;
        int i = 0;
        for (double spacing : kFallbackSpacings) {
            ++i;
            std::vector<StrokePoint> other = sampleStroke(design, spacing);
            if (traceable(other)) {
                stroke = std::move(other);
                choice = i;
                break;
            }
        }
    }
    if (mended) *mended = choice;
    return stroke;
}

std::vector<StrokePoint> sampleStroke(const std::vector<DesignPoint>& design, double spacing) {
    std::vector<DesignPoint> even = resampleEvenly(design, spacing);
    std::vector<StrokePoint> stroke;
    for (const DesignPoint& p : even)
        stroke.push_back({static_cast<std::int32_t>(std::lround(p.x)), static_cast<std::int32_t>(std::lround(p.y)), 0});
    // Samples and stroke points share their indices, so an apex at 8 marks point 7. The stroke's
    // first point is never marked.
    for (std::size_t apex : cornerApexes(even))
        if (apex >= 2) stroke[apex - 1].turn = 1;
    return stroke;
}

}  // namespace chardb
