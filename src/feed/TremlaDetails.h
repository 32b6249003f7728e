#pragma once

#include "feed/FeedNumber.h"
#include "feed/FeedValue.h"
#include "platform/Date.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

// What the records of one reading of a document share: the document itself, so that each can
// keep the text of its feature's objects without a copy, and the few texts of the feed's short
// strings ("mww", "reviewed", "earthquake", "us"), which each record names by their place in
// texts. Shared by reference; nothing changes it once the reading is done.
struct FeedShare
{
    // Keeps the document's bytes alive; none when the records keep no feed text, or once
    // they have given it up (TremlaDetails::releaseFeedText), all of them at once.
    mutable std::shared_ptr<const void> document;
    // texts[0] is the null QString: no such value.
    std::vector<QString> texts{QString()};
};

// One earthquake of the feed: what the parser read from one feature, plus the coordinate text
// and the distance from the user's position. Shared by reference (std::shared_ptr) between the
// lists and the windows; after parsing only the distance changes.
class TremlaDetails final
{
public:
    // The fields in their order; the names are those of propertyNames().
    enum class Field
    {
        EventID,
        Magnitude,
        PlaceDescription,
        Time,
        TimeUpdated,
        TimeZoneOffset,
        QuakeInfoURL,
        Felt,
        Cdi,
        Mmi,
        AlertColor,
        TsunamiAlert,
        Latitude,
        Longitude,
        Depth,
        GpsPosition,
        DistanceFromHere,
        // Our own, beside the seventeen: more of what the feed says, under the names of
        // addedPropertyNames().
        MagnitudeType,
        Status,
        EventType,
        FeedFelt,
        FeedCdi,
        FeedMmi,
        Significance,
        Network,
        LocalTime,
    };

    static constexpr float unknownDistance = -1.0f;

    // Every field has its initial value from its own initialiser: a record is never cleared
    // as a whole first, which a month of records would pay for in time.
    TremlaDetails() noexcept {}

    // The seventeen field names, in field order.
    static const QStringList& propertyNames();
    // The names of the fields of our own that follow them, in field order: "magnitudeType",
    // "status", "eventType", "feedFelt", "feedCdi", "feedMmi", "significance", "network" and
    // "localTime" (the moment of the earthquake, which the list tells in the epicentre's zone).
    static const QStringList& addedPropertyNames();
    static std::optional<Field> fieldForKey(const QString& key);

    // A field by name, for table columns and sorting: numbers as QVariants of their own type
    // (float, int, double), dates as UTC QDateTime, strings as QString, feed values as
    // FeedValue::toVariant(). Anything absent, and an unknown key, gives an invalid QVariant.
    QVariant valueForKey(const QString& key) const;
    QVariant valueForField(Field field) const;

    // A null QString means the feed had no such key.
    const QString& eventID() const { return m_eventID; }
    void setEventID(QString eventID) { m_eventID = std::move(eventID); }

    float magnitude() const { return m_magnitude; }
    void setMagnitude(float magnitude) { m_magnitude = magnitude; }

    const std::optional<QString>& placeDescription() const { return m_placeDescription; }
    void setPlaceDescription(std::optional<QString> placeDescription);
    // The place folded for searching (case and diacritics removed), made on first use and
    // kept, so that filtering at every keystroke does not fold every record again, and a feed
    // that is never searched costs no folding. Empty when there is no place.
    const QString& foldedPlace() const;

    const std::optional<platform::Date>& time() const { return m_time; }
    void setTime(const std::optional<platform::Date>& time) { m_time = time; }

    const std::optional<platform::Date>& timeUpdated() const { return m_timeUpdated; }
    // Whether the feed gave "updated" as a number: a missing key reads as 1970-01-01 in
    // timeUpdated all the same, but the listing's "updated" column is then empty.
    bool feedGaveUpdated() const { return !m_updatedNotGiven; }
    void setFeedGaveUpdated(bool given) { m_updatedNotGiven = !given; }
    void setTimeUpdated(const std::optional<platform::Date>& timeUpdated)
    {
        m_timeUpdated = timeUpdated;
    }

    qint32 timeZoneOffset() const { return m_timeZoneOffset; }
    void setTimeZoneOffset(qint32 minutes) { m_timeZoneOffset = minutes; }
    // Whether the feed gave "tz" as a number. Current feeds give null, which reads as offset 0
    // but fixes no zone: the local time is then told in the zone of the epicentre.
    bool hasTimeZoneOffset() const { return m_hasTimeZoneOffset; }
    void setHasTimeZoneOffset(bool given) { m_hasTimeZoneOffset = given; }

    // A null QString means the feed had no such key.
    const QString& quakeInfoURL() const { return m_quakeInfoURL; }
    void setQuakeInfoURL(QString url) { m_quakeInfoURL = std::move(url); }

    qint32 felt() const { return m_felt; }
    void setFelt(qint32 felt) { m_felt = felt; }

    qint32 cdi() const { return m_cdi; }
    void setCdi(qint32 cdi) { m_cdi = cdi; }

    qint32 mmi() const { return m_mmi; }
    void setMmi(qint32 mmi) { m_mmi = mmi; }

    const FeedValue& alertColor() const { return m_alertColor; }
    void setAlertColor(FeedValue alertColor) { m_alertColor = std::move(alertColor); }

    const FeedValue& tsunamiAlert() const { return m_tsunamiAlert; }
    void setTsunamiAlert(FeedValue tsunamiAlert) { m_tsunamiAlert = std::move(tsunamiAlert); }
    bool hasTsunamiAlert() const { return isTsunamiAlert(m_tsunamiAlert); }

    double latitude() const { return m_latitude; }
    void setLatitude(double latitude);

    double longitude() const { return m_longitude; }
    void setLongitude(double longitude);

    float depth() const { return m_depth; }
    void setDepth(float depth) { m_depth = depth; }

    const QString& gpsPosition() const;
    void setGpsPosition(QString gpsPosition);
    // Sets gpsPosition to the coordinate text of the current latitude and longitude (as 32-bit
    // floats). The text is a pure function of the two, so it is made on first read: most
    // records are never shown in the detail window. Changing a coordinate afterwards does not
    // change the text.
    void setGpsPositionFromCoordinates();
    // While the text is still to be made from the coordinates: writes it in UTF-8 to out
    // (coordinateTextUtf8Capacity bytes) without keeping it, and returns its length. A listing
    // writes each record's text once, and a month of kept texts would be megabytes. Nothing once
    // the text has been made or set: gpsPosition() has it then.
    std::optional<qsizetype> pendingGpsPositionUtf8(char* out) const;

    // Metres from the user's position, or exactly unknownDistance (-1) when none was known.
    float distanceFromHere() const;
    void setDistanceFromHere(float metres);
    // Sets distanceFromHere to the geodesic distance from that position to the record's
    // coordinates, as a 32-bit float. Worked out on first read: a month feed has thousands of
    // records, of which the window reads the distance of the few rows on screen unless the list
    // is sorted by it. Changing a coordinate afterwards does not change the distance.
    void setDistanceFromPosition(double latitude, double longitude);
    bool isUnknownDistance() const { return distanceFromHere() == unknownDistance; }

    // The feed's "magType" (mww, ml, md, ...), "status" (reviewed, automatic), "type"
    // (earthquake, quarry blast, explosion, ...) and "net"; a null QString when the feed gave
    // null, no such key or no string.
    const QString& magnitudeType() const { return sharedText(m_magnitudeType); }
    const QString& status() const { return sharedText(m_status); }
    const QString& eventType() const { return sharedText(m_eventType); }
    // Whether the feed calls the event something other than an earthquake (a quarry blast, an
    // explosion); an event without a type counts as an earthquake.
    bool isOtherThanEarthquake() const;
    const QString& network() const { return sharedText(m_network); }
    // The share of the reading that made the record, and the places of the four texts in it.
    struct SharedTexts
    {
        quint32 magnitudeType = 0;
        quint32 status = 0;
        quint32 eventType = 0;
        quint32 network = 0;
    };
    void setFeedShare(std::shared_ptr<const FeedShare> share, const SharedTexts& texts);

    // "felt", "cdi", "mmi" and "sig" as the feed gave them: null kept, decimals kept. The
    // integer readings felt(), cdi() and mmi() are made from the same keys.
    const FeedNumber& feedFelt() const { return m_feedFelt; }
    void setFeedFelt(const FeedNumber& value) { m_feedFelt = value; }
    const FeedNumber& feedCdi() const { return m_feedCdi; }
    void setFeedCdi(const FeedNumber& value) { m_feedCdi = value; }
    const FeedNumber& feedMmi() const { return m_feedMmi; }
    void setFeedMmi(const FeedNumber& value) { m_feedMmi = value; }
    const FeedNumber& significance() const { return m_significance; }
    void setSignificance(const FeedNumber& value) { m_significance = value; }

    // The feed's own text of the feature's "properties" and "geometry" objects, as they stood
    // in the document: every key, in the feed's order, with the feed's values. Empty for a
    // record that was not read from a GeoJSON document (or had no such object), or read by a
    // reader that gives the document up as it goes. The views point into the document that
    // the record's share keeps: the record copies nothing.
    void setFeedTextInShare(QByteArrayView properties, QByteArrayView geometry);
    // Gives up the document for every record of the same reading: their feed texts are empty
    // from then on. For records that are on their way out while a new document is read.
    void releaseFeedText() const;
    QByteArrayView feedPropertiesText() const;
    QByteArrayView feedGeometryText() const;
    // One key of the feed's properties object, read from that text: "code", "ids", "sources",
    // "nst", "dmin", "rms", "gap", "title", "detail" and every other. A missing key (or no
    // text) gives an absent value; an object or an array gives an absent value too. Where a
    // key occurs twice the last one counts.
    FeedValue feedProperty(QStringView key) const;

private:
    const QString& sharedText(quint32 index) const
    {
        static const QString none;
        return m_share && index < m_share->texts.size() ? m_share->texts[index] : none;
    }

    // Ordered by size, so that a month of records wastes nothing on padding.
    QString m_eventID;
    std::optional<QString> m_placeDescription;
    // Made from m_placeDescription on first read while m_foldedPlacePending.
    mutable QString m_foldedPlace;
    std::optional<platform::Date> m_time;
    std::optional<platform::Date> m_timeUpdated;
    QString m_quakeInfoURL;
    FeedValue m_alertColor;
    FeedValue m_tsunamiAlert;
    double m_latitude = 0.0;
    double m_longitude = 0.0;
    // Made from the coordinates on first read while m_gpsPositionPending.
    mutable QString m_gpsPosition;
    // The position the distance is to be worked out from while m_distancePending.
    double m_hereLatitude = 0.0;
    double m_hereLongitude = 0.0;
    float m_magnitude = 0.0f;
    qint32 m_timeZoneOffset = 0;
    qint32 m_felt = 0;
    qint32 m_cdi = 0;
    qint32 m_mmi = 0;
    float m_depth = 0.0f;
    mutable float m_distanceFromHere = 0.0f;
    std::shared_ptr<const FeedShare> m_share;
    const char* m_feedProperties = nullptr;
    const char* m_feedGeometry = nullptr;
    FeedNumber m_feedFelt;
    FeedNumber m_feedCdi;
    FeedNumber m_feedMmi;
    FeedNumber m_significance;
    quint32 m_feedPropertiesSize = 0;
    quint32 m_feedGeometrySize = 0;
    quint32 m_magnitudeType = 0;
    quint32 m_status = 0;
    quint32 m_eventType = 0;
    quint32 m_network = 0;
    mutable bool m_foldedPlacePending = false;
    mutable bool m_gpsPositionPending = false;
    mutable bool m_distancePending = false;
    bool m_hasTimeZoneOffset = false;
    bool m_updatedNotGiven = false;
};

using TremlaDetailsPtr = std::shared_ptr<TremlaDetails>;
