/*
 * Turns lines of text into plate boundaries in two forms: segments in degrees, and runs and
 * painter paths in normalized Mercator units for drawing. On its first call, shared() reads the
 * resource and passes its bytes to fromText(), which parses a whole line before addRuns() cuts it
 * where the kind changes. addRuns() appends to the runs and paths that the segments share, and
 * fromText() joins the run boxes into the overall bounds after the last line.
 */
#include "map/PlateBoundaries.h"

#include "map/MapProjection.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>

#include <cmath>
#include <optional>

// Defined outside the unnamed namespace because Q_INIT_RESOURCE must not be used inside one.
static void initPlateResources()
{
    // The resource lives in a static library: its registration must be pulled in by hand.
    Q_INIT_RESOURCE(map);
}

namespace {

// The match is exact, case included; an unknown code gives nothing, which makes fromText() drop
// the whole line.
std::optional<PlateBoundaries::StepClass> stepClassFor(const QByteArray& code)
{
    using C = PlateBoundaries::StepClass;
    static constexpr std::pair<const char*, C> codes[] = {
        {"SUB", C::SUB}, {"OSR", C::OSR}, {"OTF", C::OTF}, {"OCB", C::OCB},
        {"CRB", C::CRB}, {"CTF", C::CTF}, {"CCB", C::CCB},
    };
    for (const auto& [text, value] : codes) {
        if (code == text) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<QPointF> pointFor(const QByteArray& text)
{
    const qsizetype comma = text.indexOf(',');
    if (comma <= 0) {
        return std::nullopt;
    }
    bool lonOk = false;
    bool latOk = false;
    const double lon = text.first(comma).toDouble(&lonOk);
    const double lat = text.sliced(comma + 1).toDouble(&latOk);
    if (!lonOk || !latOk || !std::isfinite(lon) || !std::isfinite(lat) || std::abs(lon) > 180.0 ||
        std::abs(lat) > 90.0) {
        return std::nullopt;
    }
    return QPointF(lon, lat);
}

} // namespace

PlateBoundaries::Kind PlateBoundaries::kindOf(StepClass stepClass)
{
    switch (stepClass) {
    case StepClass::SUB:
        return Kind::Subduction;
    case StepClass::OSR:
    case StepClass::CRB:
        return Kind::Ridge;
    case StepClass::OTF:
    case StepClass::CTF:
        return Kind::Transform;
    case StepClass::OCB:
    case StepClass::CCB:
        break;
    }
    return Kind::Other;
}

QString PlateBoundaries::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Subduction:
        return QCoreApplication::translate("PlateBoundaries", "Subduction zone");
    case Kind::Ridge:
        return QCoreApplication::translate("PlateBoundaries", "Ridge or rift");
    case Kind::Transform:
        return QCoreApplication::translate("PlateBoundaries", "Transform fault");
    case Kind::Other:
        break;
    }
    return QCoreApplication::translate("PlateBoundaries", "Other boundary");
}

const PlateBoundaries& PlateBoundaries::shared()
{
    // Built once, on the first call. If the resource cannot be opened, the empty set stays for the
    // rest of the run, with no second try.
    static const PlateBoundaries boundaries = [] {
        initPlateResources();
        QFile file(QStringLiteral(":/map/pb2002-boundaries.txt"));
        return file.open(QIODevice::ReadOnly) ? fromText(file.readAll()) : PlateBoundaries{};
    }();
    return boundaries;
}

PlateBoundaries PlateBoundaries::fromText(const QByteArray& text)
{
    PlateBoundaries result;
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.front() == '#') {
            continue;
        }
        const QList<QByteArray> fields = line.split(' ');
        // A name, then points with a class between each two.
        if (fields.size() < 4 || fields.size() % 2 != 0) {
            // With n points and n - 1 classes a line has 2n fields, so an odd count is broken; two
            // points, the fewest that make a step, need 4.
            continue;
        }
        Segment segment;
        segment.name = QString::fromLatin1(fields[0]);
        bool ok = true;
        for (qsizetype i = 1; i < fields.size() && ok; ++i) {
            if (i % 2 == 1) {
                const std::optional<QPointF> point = pointFor(fields[i]);
                ok = point.has_value();
                if (ok) {
                    segment.points.push_back(*point);
                }
            } else {
                const std::optional<StepClass> step = stepClassFor(fields[i]);
                ok = step.has_value();
                if (ok) {
                    segment.steps.push_back(*step);
                }
            }
        }
        if (!ok) {
            continue;
        }
        // Must come before the move below, which empties the segment.
        result.addRuns(segment);
        result.m_segments.push_back(std::move(segment));
    }
    for (const Run& run : result.m_runs) {
        result.m_bounds =
            result.m_bounds.isNull() ? run.bounds : result.m_bounds.united(run.bounds);
    }
    return result;
}

void PlateBoundaries::addRuns(const Segment& segment)
{
    // In the model's names the slash leans towards the upper plate's side: "NA/PA" has the
    // Pacific plate (right of the line) going under the North American one (left).
    int upperSide = 0;
    if (segment.name.size() == 5) {
        if (segment.name[2] == QLatin1Char('/')) {
            upperSide = 1;
        } else if (segment.name[2] == QLatin1Char('\\')) {
            upperSide = -1;
        }
    }
    double shift = 0.0; // whole worlds added since the start, to stay continuous
    QPointF previous;
    for (size_t i = 0; i < segment.steps.size(); ++i) {
        const Kind kind = kindOf(segment.steps[i]);
        if (i == 0) {
            // Points hold the longitude in x, while project() takes the latitude first.
            previous = MapProjection::project(segment.points[0].y(), segment.points[0].x());
        }
        QPointF next = MapProjection::project(segment.points[i + 1].y(), segment.points[i + 1].x());
        // A step of more than half a world is taken as crossing the antimeridian. From longitude
        // 179 to -179, x goes from 0.997 to 0.003, so dx is -0.994, shift becomes 1 and the point
        // lands at 1.003, just beyond the last.
        const double dx = next.x() + shift - previous.x();
        if (dx > 0.5) {
            shift -= 1.0;
        } else if (dx < -0.5) {
            shift += 1.0;
        }
        next.rx() += shift;
        // Kinds are compared, not classes, so OSR followed by CRB stays one run. A new run starts
        // at the point where the last one ended, which leaves no gap between them.
        if (i == 0 || kindOf(segment.steps[i - 1]) != kind) {
            Run run;
            run.kind = kind;
            run.upperSide = kind == Kind::Subduction ? upperSide : 0;
            run.points.push_back(previous);
            m_runs.push_back(std::move(run));
        }
        m_runs.back().points.push_back(next);
        previous = next;
    }
    // The runs just added sit at the end with null bounds. Walking back until one has bounds
    // handles each run once, so none enters its path twice.
    for (size_t r = m_runs.size(); r-- > 0;) {
        Run& run = m_runs[r];
        if (!run.bounds.isNull()) {
            break; // runs of earlier segments are done
        }
        double left = run.points[0].x();
        double right = left;
        double top = run.points[0].y();
        double bottom = top;
        for (const QPointF& p : run.points) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
        // A run along a parallel still has an extent, so it is never taken for unset.
        run.bounds =
            QRectF(QPointF(left, top), QPointF(right, bottom)).adjusted(-1e-9, -1e-9, 1e-9, 1e-9);
        QPainterPath& path = m_paths[static_cast<int>(run.kind)];
        // Starts a new subpath, so separate runs of one kind are not joined by a line.
        path.moveTo(run.points[0]);
        for (size_t k = 1; k < run.points.size(); ++k) {
            path.lineTo(run.points[k]);
        }
    }
}
