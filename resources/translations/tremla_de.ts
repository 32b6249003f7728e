<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutPanel</name>
    <message>
        <source>About Tremla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tremla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The latest earthquakes reported by the USGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earth imagery: NASA Visible Earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earthquake data: U.S. Geological Survey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time zone boundaries © timezone-boundary-builder contributors, ODbL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map outlines: Made with Natural Earth (public domain)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map tiles: © OpenStreetMap contributors, ODbL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate boundaries: P. Bird (2003), PB2002; conversion H. Ahlenius, Nordpil (ODC-By 1.0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2026 The Tremla developers. MIT License.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlertLevel</name>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Demo feed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogResultsWindow</name>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earthquakes found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogSearch</name>
    <message>
        <source>No request can be made for the address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service&apos;s count is no number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service answered %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogSearchWindow</name>
    <message>
        <source>Search Past Earthquakes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum magnitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum magnitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Within a radius of my position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Within a radius of a point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Within a box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earthquakes only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude, longitude, radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South, north, west, east</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 earthquakes match, more than the limit of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The First %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M%1+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up to M%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 earthquake</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n earthquakes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The search starts after it ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your position is not known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 · %3 kB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 earthquakes match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No earthquake matches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service answered: %1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopNotifications</name>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DistanceSourceMenu</name>
    <message>
        <source>Distance from My Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance from %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EarthquakeTableModel</name>
    <message>
        <source>Time (UTC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New since the previous download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position unknown: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportShownList</name>
    <message>
        <source>CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GeoJSON (*.geojson)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Shown Earthquakes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The earthquakes could not be exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedParser</name>
    <message>
        <source>1 earthquake found</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n earthquakes found</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListCellHints</name>
    <message>
        <source>less than a minute ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>long ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2 min ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 d ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 d %2 h ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2 on your clock
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnitude revised from %1 to %2 at %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert level revised from %1 to %2 at %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tsunami flag set at %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocationServiceProbe</name>
    <message>
        <source>There is no location service on this desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The position source is off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The position log %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access to your location was refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The location service stopped after an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No position fix has come yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MagnitudeScale</name>
    <message>
        <source>Colour by magnitude, as on the map:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tremla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The feed listed; the preferences choose it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload the feed now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Automatic Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable automatic reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all listed earthquakes on a map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search Past Earthquakes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Shown Earthquakes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tremla in the &amp;Software Centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tremla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Open the earthquake&apos;s details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made with Natural Earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate boundaries: P. Bird (2003), PB2002; conversion H. Ahlenius, Nordpil (ODC-By 1.0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© OpenStreetMap contributors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tsunami flag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the map data&apos;s copyright page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationTexts</name>
    <message>
        <source>%1 from here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tsunami flag</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n more new earthquakes above M%1, the strongest %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new earthquakes above M%1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alert level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, was %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tsunami flag set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revised: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlateBoundaries</name>
    <message>
        <source>Subduction zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ridge or rift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transform fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other boundary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic reload:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every (minutes):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes between automatic reloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earthquakes listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Past hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Past day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Past week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Past month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnitude filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum magnitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum magnitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternating row backgrounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnings in the details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From magnitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnitude from which to warn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Within (km):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance in kilometres within which to warn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the desktop&apos;s location service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-90 to 90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-180 to 180</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off: no distances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesController</name>
    <message>
        <source>Replaying the recorded positions of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For this run the position comes from the command line or TREMLA_POSITION_SOURCE; the choice here applies from the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the latitude and longitude in degrees.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Turn off notifications of new earthquakes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on notifications of new earthquakes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchAssist</name>
    <message>
        <source>No earthquakes match</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SortByMenu</name>
    <message>
        <source>Sort &amp;By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusModel</name>
    <message>
        <source>Not loaded yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked at %1 (no change)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · showing the list from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved list from %1 · updating…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · paused while the alert is open</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> · next in %n min</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> · Position unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>past hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>past day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>past week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>past month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M%1+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All magnitudes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Stepper</name>
    <message>
        <source>Increase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TremlaAppDelegate</name>
    <message>
        <source>Search places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earthquakes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable automatic reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable automatic reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 earthquake found in the map&apos;s view</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n earthquakes found in the map&apos;s view</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the feedback mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tremla&apos;s page in the software centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Earthquakes Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings cannot be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tremla works as before, but the changes you make last only until it quits. The settings file is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is kept as %1. A new settings file holds the settings that could be read and saves your changes again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

No automatic reload before %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TremlaInfo</name>
    <message>
        <source>Earthquake Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strong earthquake: at or above the magnitude warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinates:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (UTC):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated (UTC):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tsunami:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance from here:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near: within the distance warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in &amp;Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the earthquake&apos;s USGS event page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this earthquake on a map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TremlaInfoController</name>
    <message>
        <source>Earthquake: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revised:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tsunami Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance from %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Location Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tsunami hazard sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the event page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TremlaMapController</name>
    <message>
        <source>Earthquakes Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>magnitude: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Tsunami Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Plate Boundaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the boundaries of the tectonic plates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;List Only What the Map Shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main list shows only the earthquakes in the map&apos;s view</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TremlaTextField</name>
    <message>
        <source>this link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UrlConnection</name>
    <message>
        <source>The request timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The feed is too large (more than %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server declared two different lengths for the document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s chunked answer could not be read (no chunk of it has a readable size).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection closed before the whole document arrived (%1 of %2 bytes).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server sent compressed data that cannot be decompressed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>%1 is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatchedPlaceAlerts</name>
    <message>
        <source>%1 from %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatchedPlaceMapPicker</name>
    <message>
        <source>Pick a Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the map where the place is; drag to move the map, scroll to zoom.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatchedPlaces</name>
    <message>
        <source>My position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>No program on this desktop can open %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notify::NotificationConditions</name>
    <message>
        <source>No notification service on this desktop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notify::NotificationsGroup</name>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop notifications of the earthquakes that were not in the previous download and that meet one of the checked rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only while your position is known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tsunami flag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAGER alert level at least:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The impact alert of the USGS PAGER system, which often comes some time after the first report; none: no alert level counts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play a sound with each notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A warning sound for a tsunami flag, a message sound for the rest, where the notification service plays sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My position is inactive while your position is unknown; the other watched places count. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive while your position is unknown. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each checked watched place within its radius; My position only while your position is known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnitude %1 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Within %1 of your position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Within the radius of a watched place</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notify::WatchedPlaceDialog</name>
    <message>
        <source>My Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Watched Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Watched Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home, Family, Office…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees north; south is negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees east; west is negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick on Map…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the position with a click on a map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same as the warning distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify of earthquakes within the radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude, longitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Place</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notify::WatchedPlacesEditor</name>
    <message>
        <source>Where you are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (warning)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watched place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new earthquake within the radius of a checked place is notified, naming the nearest one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The warning distance of the details, until you give your position a radius of its own</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
