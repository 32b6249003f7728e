#include "feed/TremlaDetails.h"

#include "feed/CoordinateText.h"
#include "feed/JsonScanner.h"
#include "platform/Location.h"
#include "platform/TextMatch.h"

#include <QHash>

#include <charconv>
#include <cstring>
#include <limits>
#include <string>

const QStringList& TremlaDetails::propertyNames()
{
    static const QStringList names{
        QStringLiteral("eventID"),
        QStringLiteral("magnitude"),
        QStringLiteral("placeDescription"),
        QStringLiteral("time"),
        QStringLiteral("timeUpdated"),
        QStringLiteral("timeZoneOffset"),
        QStringLiteral("quakeInfoURL"),
        QStringLiteral("felt"),
        QStringLiteral("cdi"),
        QStringLiteral("mmi"),
        QStringLiteral("alertColor"),
        QStringLiteral("tsunamiAlert"),
        QStringLiteral("latitude"),
        QStringLiteral("longitude"),
        QStringLiteral("depth"),
        QStringLiteral("gpsPosition"),
        QStringLiteral("distanceFromHere"),
    };
    return names;
}

const QStringList& TremlaDetails::addedPropertyNames()
{
    static const QStringList names{
        QStringLiteral("magnitudeType"), QStringLiteral("status"),  QStringLiteral("eventType"),
        QStringLiteral("feedFelt"),      QStringLiteral("feedCdi"), QStringLiteral("feedMmi"),
        QStringLiteral("significance"),  QStringLiteral("network"), QStringLiteral("localTime"),
    };
    return names;
}

std::optional<TremlaDetails::Field> TremlaDetails::fieldForKey(const QString& key)
{
    static const QHash<QString, Field> fields = [] {
        QHash<QString, Field> byName;
        const QStringList names = propertyNames() + addedPropertyNames();
        for (qsizetype i = 0; i < names.size(); ++i) {
            byName.insert(names.at(i), static_cast<Field>(i));
        }
        return byName;
    }();
    const auto found = fields.constFind(key);
    if (found == fields.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

QVariant TremlaDetails::valueForKey(const QString& key) const
{
    const std::optional<Field> field = fieldForKey(key);
    return field ? valueForField(*field) : QVariant();
}

namespace {

QVariant stringVariant(const QString& text)
{
    return text.isNull() ? QVariant() : QVariant(text);
}

QVariant dateVariant(const std::optional<platform::Date>& date)
{
    if (!date) {
        return {};
    }
    const QDateTime moment = date->toQDateTime();
    return moment.isValid() ? QVariant(moment) : QVariant();
}

} // namespace

QVariant TremlaDetails::valueForField(Field field) const
{
    switch (field) {
    case Field::EventID:
        return stringVariant(m_eventID);
    case Field::Magnitude:
        return QVariant(m_magnitude);
    case Field::PlaceDescription:
        return m_placeDescription ? QVariant(*m_placeDescription) : QVariant();
    case Field::Time:
        return dateVariant(m_time);
    case Field::TimeUpdated:
        return dateVariant(m_timeUpdated);
    case Field::TimeZoneOffset:
        return QVariant(m_timeZoneOffset);
    case Field::QuakeInfoURL:
        return stringVariant(m_quakeInfoURL);
    case Field::Felt:
        return QVariant(m_felt);
    case Field::Cdi:
        return QVariant(m_cdi);
    case Field::Mmi:
        return QVariant(m_mmi);
    case Field::AlertColor:
        return m_alertColor.toVariant();
    case Field::TsunamiAlert:
        return m_tsunamiAlert.toVariant();
    case Field::Latitude:
        return QVariant(m_latitude);
    case Field::Longitude:
        return QVariant(m_longitude);
    case Field::Depth:
        return QVariant(m_depth);
    case Field::GpsPosition:
        return stringVariant(gpsPosition());
    case Field::DistanceFromHere:
        return QVariant(distanceFromHere());
    case Field::MagnitudeType:
        return stringVariant(magnitudeType());
    case Field::Status:
        return stringVariant(status());
    case Field::EventType:
        return stringVariant(eventType());
    case Field::FeedFelt:
        return m_feedFelt.toVariant();
    case Field::FeedCdi:
        return m_feedCdi.toVariant();
    case Field::FeedMmi:
        return m_feedMmi.toVariant();
    case Field::Significance:
        return m_significance.toVariant();
    case Field::Network:
        return stringVariant(network());
    case Field::LocalTime:
        return dateVariant(m_time);
    }
    return {};
}

bool TremlaDetails::isOtherThanEarthquake() const
{
    const QString& type = eventType();
    return !type.isEmpty() && type != QLatin1String("earthquake");
}

void TremlaDetails::setFeedShare(std::shared_ptr<const FeedShare> share, const SharedTexts& texts)
{
    m_share = std::move(share);
    m_magnitudeType = texts.magnitudeType;
    m_status = texts.status;
    m_eventType = texts.eventType;
    m_network = texts.network;
    m_feedProperties = nullptr;
    m_feedGeometry = nullptr;
    m_feedPropertiesSize = 0;
    m_feedGeometrySize = 0;
}

void TremlaDetails::setFeedTextInShare(QByteArrayView properties, QByteArrayView geometry)
{
    // A feature's object far beyond any feed's is given up rather than cut.
    constexpr qsizetype largest = std::numeric_limits<quint32>::max();
    if (!m_share || !m_share->document || properties.size() > largest ||
        geometry.size() > largest) {
        properties = {};
        geometry = {};
    }
    m_feedProperties = properties.data();
    m_feedPropertiesSize = static_cast<quint32>(properties.size());
    m_feedGeometry = geometry.data();
    m_feedGeometrySize = static_cast<quint32>(geometry.size());
}

QByteArrayView TremlaDetails::feedPropertiesText() const
{
    if (!m_share || !m_share->document) {
        return {};
    }
    return QByteArrayView(m_feedProperties, m_feedPropertiesSize);
}

QByteArrayView TremlaDetails::feedGeometryText() const
{
    if (!m_share || !m_share->document) {
        return {};
    }
    return QByteArrayView(m_feedGeometry, m_feedGeometrySize);
}

void TremlaDetails::releaseFeedText() const
{
    if (m_share) {
        m_share->document.reset();
    }
}

namespace {

// Hears one object's members at its own level and keeps the value of the last member of a key.
class MemberReader
{
public:
    explicit MemberReader(std::string_view key) : m_key(key) {}

    void beginObject() { nested(); }
    void endObject() { --m_depth; }
    void beginArray() { nested(); }
    void endArray() { --m_depth; }
    void key(std::string_view contents, bool escaped)
    {
        if (m_depth == 1) {
            m_matches = escaped ? unescapedJsonString(contents) == m_key : contents == m_key;
        }
    }
    void string(std::string_view contents, bool escaped)
    {
        if (atMember()) {
            const std::string text = escaped ? unescapedJsonString(contents) : std::string(contents);
            m_value = FeedValue::string(
                QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        }
    }
    void number(std::string_view token)
    {
        if (atMember()) {
            double value = 0.0;
            std::from_chars(token.data(), token.data() + token.size(), value);
            m_value = FeedValue::number(value);
        }
    }
    void literal(JsonLiteral literal)
    {
        if (atMember()) {
            m_value = literal == JsonLiteral::Null
                          ? FeedValue::null()
                          : FeedValue::number(literal == JsonLiteral::True ? 1.0 : 0.0);
        }
    }

    const FeedValue& value() const { return m_value; }

private:
    bool atMember() const { return m_depth == 1 && m_matches; }
    void nested()
    {
        if (atMember()) {
            m_value = FeedValue(); // an object or an array is no value of the feed's kinds
        }
        m_matches = m_matches && m_depth != 1;
        ++m_depth;
    }

    std::string_view m_key;
    FeedValue m_value;
    int m_depth = 0;
    bool m_matches = false;
};

} // namespace

FeedValue TremlaDetails::feedProperty(QStringView key) const
{
    const QByteArrayView text = feedPropertiesText();
    if (text.isEmpty()) {
        return {};
    }
    const QByteArray utf8 = key.toUtf8();
    MemberReader reader(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
    if (scanJson(std::string_view(text.data(), static_cast<size_t>(text.size())), reader)) {
        return {};
    }
    return reader.value();
}

void TremlaDetails::setPlaceDescription(std::optional<QString> placeDescription)
{
    m_placeDescription = std::move(placeDescription);
    m_foldedPlace = QString();
    m_foldedPlacePending = m_placeDescription.has_value();
}

const QString& TremlaDetails::foldedPlace() const
{
    if (m_foldedPlacePending) {
        m_foldedPlace = platform::foldForSearch(*m_placeDescription);
        m_foldedPlacePending = false;
    }
    return m_foldedPlace;
}

void TremlaDetails::setLatitude(double latitude)
{
    // A pending text or distance keeps the coordinates it was asked for.
    gpsPosition();
    distanceFromHere();
    m_latitude = latitude;
}

void TremlaDetails::setLongitude(double longitude)
{
    gpsPosition();
    distanceFromHere();
    m_longitude = longitude;
}

float TremlaDetails::distanceFromHere() const
{
    if (m_distancePending) {
        const platform::Location here(m_hereLatitude, m_hereLongitude);
        // A distance on the Earth is far within the float range; NaN stays NaN.
        m_distanceFromHere = static_cast<float>(
            here.distanceFromLocation(platform::Location(m_latitude, m_longitude)));
        m_distancePending = false;
    }
    return m_distanceFromHere;
}

void TremlaDetails::setDistanceFromHere(float metres)
{
    m_distanceFromHere = metres;
    m_distancePending = false;
}

void TremlaDetails::setDistanceFromPosition(double latitude, double longitude)
{
    m_hereLatitude = latitude;
    m_hereLongitude = longitude;
    m_distancePending = true;
}

const QString& TremlaDetails::gpsPosition() const
{
    if (m_gpsPositionPending) {
        m_gpsPosition =
            coordinateText(static_cast<float>(m_latitude), static_cast<float>(m_longitude));
        m_gpsPositionPending = false;
    }
    return m_gpsPosition;
}

std::optional<qsizetype> TremlaDetails::pendingGpsPositionUtf8(char* out) const
{
    if (!m_gpsPositionPending) {
        return std::nullopt;
    }
    return coordinateTextUtf8(static_cast<float>(m_latitude), static_cast<float>(m_longitude), out);
}

void TremlaDetails::setGpsPosition(QString gpsPosition)
{
    m_gpsPosition = std::move(gpsPosition);
    m_gpsPositionPending = false;
}

void TremlaDetails::setGpsPositionFromCoordinates()
{
    m_gpsPosition = QString();
    m_gpsPositionPending = true;
}
