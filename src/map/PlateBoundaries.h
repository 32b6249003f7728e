#pragma once

#include <QByteArray>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The plate boundaries of the PB2002 model (P. Bird, 2003), as embedded in the resources:
// 229 segments between two plates, each a line of points with a class for every step from one
// point to the next. Read once, on first use, and shared by every map view.
class PlateBoundaries final
{
public:
    // The classes of the data's steps.
    enum class StepClass : std::uint8_t
    {
        SUB, // subduction zone
        OSR, // oceanic spreading ridge
        OTF, // oceanic transform fault
        OCB, // oceanic convergent boundary
        CRB, // continental rift
        CTF, // continental transform fault
        CCB, // continental convergent boundary
    };
    static constexpr int stepClassCount = 7;

    // What the map tells apart: the drawn classes.
    enum class Kind : std::uint8_t
    {
        Subduction,
        Ridge,
        Transform,
        Other
    };
    static constexpr int kindCount = 4;
    static Kind kindOf(StepClass stepClass);
    // "Subduction zone", "Ridge or rift", ...
    static QString kindName(Kind kind);

    struct Segment
    {
        QString name;                 // "AF-AN"; a "/" or "\" in the middle marks a subduction zone
        std::vector<QPointF> points;  // longitude, latitude in degrees
        std::vector<StepClass> steps; // one fewer than points
    };

    // A stretch of one segment whose steps are all of one kind, projected into normalized
    // Mercator units. A stretch that crosses the antimeridian goes on beyond 0 or 1 instead
    // of jumping back across the map, so each copy of the world draws it whole.
    struct Run
    {
        Kind kind = Kind::Other;
        // For subduction: the side of the upper plate, walking along the points (+1 left,
        // -1 right), where the teeth go.
        int upperSide = 0;
        std::vector<QPointF> points;
        QRectF bounds;
    };

    static const PlateBoundaries& shared();
    // Reads the resource's text form; lines that do not parse are skipped.
    static PlateBoundaries fromText(const QByteArray& text);

    const std::vector<Segment>& segments() const { return m_segments; }
    const std::vector<Run>& runs() const { return m_runs; }
    // Every run of a kind in one path, for views that show most of the world.
    const QPainterPath& path(Kind kind) const { return m_paths[static_cast<int>(kind)]; }
    // The whole model's extent in normalized units (beyond [0, 1] where runs cross over).
    QRectF bounds() const { return m_bounds; }

private:
    void addRuns(const Segment& segment);

    std::vector<Segment> m_segments;
    std::vector<Run> m_runs;
    std::array<QPainterPath, kindCount> m_paths;
    QRectF m_bounds;
};
