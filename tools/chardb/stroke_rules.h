#pragma once
// How a stroke median of the source data becomes a stroke of the database:
// mapped into design units, evenly resampled, its corners marked.
#include <cstdint>
#include <vector>

namespace chardb {

// Source medians live in the 1024-unit em square of the Kai font they were
// traced from, y pointing up, the baseline at y = 0. Design units have y
// pointing down. The mapping puts every median point on the pixel where the
// review view draws the same point of the glyph: the glyph is drawn with a
// 99-pixel em at x = 1, its baseline 87 pixels below the view's top (the
// top of the font's ideographic em box, 900/1024 em, at 99 pixels, rounded
// as the text engine lays out a Chinese face), and the review view
// maps design d to pixel floor(d * 107 / 360 + 1/4) + 5 across and
// floor(d * 107 / 360 + 5/4) down.
constexpr double kReviewPixelsPerDesignUnit = 107.0 / 360.0;
constexpr double kGlyphPixelsPerSourceUnit = 99.0 / 1024.0;
constexpr double kGlyphLeftPixel = 1.0;
constexpr double kGlyphBaselinePixel = 87.0;
constexpr double kReviewOffsetX = 5.25;
constexpr double kReviewOffsetY = 1.25;

// Every view holds design 0 to 308 (the practice view is the smallest:
// design 309 would land on its pixel 130).
constexpr double kDesignMax = 308.0;

// Points follow each other at this distance (design units) along a stroke:
// about 2.5 practice-view pixels, the distance at which the tracing progress
// measure reaches its advance threshold just as the pen arrives at the target.
constexpr double kPointSpacing = 6.0;

// A corner is a direction change of at least this angle between the chords
// 36 design units before and after a point (about 15 practice pixels), taken
// at its sharpest point; corners closer than 24 units to the stroke's start
// (the brush's entry) or 12 units to its end are not counted.
constexpr double kCornerAngleDegrees = 65.0;
constexpr double kCornerChord = 36.0;
constexpr double kCornerLeadIn = 24.0;
constexpr double kCornerLeadOut = 12.0;

constexpr std::size_t kMinPointsPerStroke = 3;
constexpr std::size_t kMaxPointsPerStroke = 1000;

struct DesignPoint {
    double x = 0;
    double y = 0;
};

struct StrokePoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t turn = 0;
};

// Source point to design units, clamped into 0..kDesignMax.
DesignPoint sourceToDesign(double sourceX, double sourceY);

// Points at equal distances of at most `spacing` along the polyline, first and
// last point kept, never fewer than kMinPointsPerStroke.
std::vector<DesignPoint> resampleEvenly(const std::vector<DesignPoint>& line, double spacing);

// Turning angle in degrees at every point of an evenly spaced polyline,
// measured between the chords to the points kCornerChord before and after
// it; 0 where the stroke is too short around the point to judge.
std::vector<double> turningAngles(const std::vector<DesignPoint>& even);

// Indices of the corner apexes: local maxima of the turning angle at or
// above kCornerAngleDegrees, at least a chord apart.
std::vector<std::size_t> cornerApexes(const std::vector<DesignPoint>& even);

// A whole stroke: source median points to design points with `turn` set.
// `turn` goes on the point just before each apex: the tracing target then
// moves onto the apex itself (where the hint pixel is drawn), and the pen's
// last approach to a sharp corner still counts as forward movement.
std::vector<StrokePoint> convertStroke(const std::vector<DesignPoint>& sourceMedian);

}  // namespace chardb
