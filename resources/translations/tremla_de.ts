<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutPanel</name>
    <message>
        <source>About Tremla</source>
        <translation>Über Tremla</translation>
    </message>
    <message>
        <source>Tremla</source>
        <translation>Tremla</translation>
    </message>
    <message>
        <source>The latest earthquakes reported by the USGS</source>
        <translation>Die neuesten vom USGS gemeldeten Erdbeben</translation>
    </message>
    <message>
        <source>Earth imagery: NASA Visible Earth</source>
        <translation>Erdbilder: NASA Visible Earth</translation>
    </message>
    <message>
        <source>Earthquake data: U.S. Geological Survey</source>
        <translation>Erdbebendaten: U.S. Geological Survey</translation>
    </message>
    <message>
        <source>Time zone boundaries © timezone-boundary-builder contributors, ODbL</source>
        <translation>Zeitzonengrenzen © Mitwirkende von timezone-boundary-builder, ODbL</translation>
    </message>
    <message>
        <source>Map outlines: Made with Natural Earth (public domain)</source>
        <translation>Kartenumrisse: Made with Natural Earth (gemeinfrei)</translation>
    </message>
    <message>
        <source>Map tiles: © OpenStreetMap contributors, ODbL</source>
        <translation>Kartenkacheln: © OpenStreetMap-Mitwirkende, ODbL</translation>
    </message>
    <message>
        <source>Plate boundaries: P. Bird (2003), PB2002; conversion H. Ahlenius, Nordpil (ODC-By 1.0)</source>
        <translation>Plattengrenzen: P. Bird (2003), PB2002; Umwandlung H. Ahlenius, Nordpil (ODC-By 1.0)</translation>
    </message>
    <message>
        <source>© 2026 The Tremla developers. MIT License.</source>
        <translation>© 2026 Die Tremla-Entwickler. MIT-Lizenz.</translation>
    </message>
</context>
<context>
    <name>AlertLevel</name>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Demo feed</source>
        <translation>Demo-Feed</translation>
    </message>
</context>
<context>
    <name>CatalogResultsWindow</name>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Search places</source>
        <translation>Orte durchsuchen</translation>
    </message>
    <message>
        <source>Earthquakes found</source>
        <translation>Gefundene Erdbeben</translation>
    </message>
</context>
<context>
    <name>CatalogSearch</name>
    <message>
        <source>No request can be made for the address</source>
        <translation>Für die Adresse lässt sich keine Anfrage stellen</translation>
    </message>
    <message>
        <source>The service&apos;s count is no number</source>
        <translation>Die Anzahl des Dienstes ist keine Zahl</translation>
    </message>
    <message>
        <source>The service answered %1</source>
        <translation>Der Dienst antwortete %1</translation>
    </message>
</context>
<context>
    <name>CatalogSearchWindow</name>
    <message>
        <source>Search Past Earthquakes</source>
        <translation>Frühere Erdbeben suchen</translation>
    </message>
    <message>
        <source>Minimum magnitude</source>
        <translation>Mindestmagnitude</translation>
    </message>
    <message>
        <source>Maximum magnitude</source>
        <translation>Höchstmagnitude</translation>
    </message>
    <message>
        <source>Minimum depth</source>
        <translation>Mindesttiefe</translation>
    </message>
    <message>
        <source> km</source>
        <translation> km</translation>
    </message>
    <message>
        <source>Maximum depth</source>
        <translation>Höchsttiefe</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>Überall</translation>
    </message>
    <message>
        <source>Within a radius of my position</source>
        <translation>In einem Radius um meinen Standort</translation>
    </message>
    <message>
        <source>Within a radius of a point</source>
        <translation>In einem Radius um einen Punkt</translation>
    </message>
    <message>
        <source>Within a box</source>
        <translation>In einem Rechteck</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Earthquakes only</source>
        <translation>Nur Erdbeben</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Alle Ereignisse</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Neueste zuerst</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Älteste zuerst</translation>
    </message>
    <message>
        <source>Largest first</source>
        <translation>Stärkste zuerst</translation>
    </message>
    <message>
        <source>Smallest first</source>
        <translation>Schwächste zuerst</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Latitude, longitude, radius</source>
        <translation>Breite, Länge, Radius</translation>
    </message>
    <message>
        <source>South, north, west, east</source>
        <translation>Süd, Nord, West, Ost</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Ereignisart</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Höchstzahl</translation>
    </message>
    <message>
        <source>%1 earthquakes match, more than the limit of %2.</source>
        <translation>%1 Erdbeben passen, mehr als die Höchstzahl von %2.</translation>
    </message>
    <message>
        <source>The First %1</source>
        <translation>Die ersten %1</translation>
    </message>
    <message>
        <source>All %1</source>
        <translation>Alle %1</translation>
    </message>
    <message>
        <source>M%1 to %2</source>
        <translation>M%1 bis %2</translation>
    </message>
    <message>
        <source>M%1+</source>
        <translation>M%1+</translation>
    </message>
    <message>
        <source>up to M%1</source>
        <translation>bis M%1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>1 earthquake</source>
        <translation>1 Erdbeben</translation>
    </message>
    <message numerus="yes">
        <source>%n earthquakes</source>
        <translation>
            <numerusform>%n Erdbeben</numerusform>
            <numerusform>%n Erdbeben</numerusform>
        </translation>
    </message>
    <message>
        <source>The search starts after it ends.</source>
        <translation>Die Suche beginnt nach ihrem Ende.</translation>
    </message>
    <message>
        <source>Your position is not known.</source>
        <translation>Ihr Standort ist nicht bekannt.</translation>
    </message>
    <message>
        <source>%1 of %2 · %3 kB</source>
        <translation>%1 von %2 · %3 kB</translation>
    </message>
    <message>
        <source>Counting…</source>
        <translation>Zählen…</translation>
    </message>
    <message>
        <source>No earthquake matches.</source>
        <translation>Kein Erdbeben passt.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>The service answered: %1
%2</source>
        <translation>Der Dienst antwortete: %1
%2</translation>
    </message>
    <message>
        <source>The answer could not be read: %1</source>
        <translation>Die Antwort konnte nicht gelesen werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln earthquakes match.</source>
        <translation>
            <numerusform>%Ln Erdbeben passt.</numerusform>
            <numerusform>%Ln Erdbeben passen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopNotifications</name>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>DisplayPreferencesGroup</name>
    <message>
        <source>Units and clock</source>
        <translation>Einheiten und Uhr</translation>
    </message>
    <message>
        <source>Kilometres (km)</source>
        <translation>Kilometer (km)</translation>
    </message>
    <message>
        <source>Miles (mi)</source>
        <translation>Meilen (mi)</translation>
    </message>
    <message>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <source>Your clock</source>
        <translation>Ihre Uhr</translation>
    </message>
    <message>
        <source>Local time at the epicentre</source>
        <translation>Ortszeit am Epizentrum</translation>
    </message>
    <message>
        <source>How long ago</source>
        <translation>Wie lange her</translation>
    </message>
    <message>
        <source>Distances in</source>
        <translation>Entfernungen in</translation>
    </message>
    <message>
        <source>Times of the list</source>
        <translation>Zeiten der Liste</translation>
    </message>
    <message>
        <source>Distances in:</source>
        <translation>Entfernungen in:</translation>
    </message>
    <message>
        <source>Times of the list:</source>
        <translation>Zeiten der Liste:</translation>
    </message>
</context>
<context>
    <name>DistanceSourceMenu</name>
    <message>
        <source>Distance from My Position</source>
        <translation>Entfernung von meinem Standort</translation>
    </message>
    <message>
        <source>Distance from %1</source>
        <translation>Entfernung von %1</translation>
    </message>
</context>
<context>
    <name>EarthquakeTableModel</name>
    <message>
        <source>Time (UTC)</source>
        <translation>Zeit (UTC)</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Magnitude</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>New since the previous download</source>
        <translation>Neu seit dem vorigen Download</translation>
    </message>
    <message>
        <source>Distance from %1</source>
        <translation>Entfernung von %1</translation>
    </message>
    <message>
        <source>Position unknown: %1</source>
        <translation>Standort unbekannt: %1</translation>
    </message>
    <message>
        <source>Magnitude type</source>
        <translation>Magnitudentyp</translation>
    </message>
    <message>
        <source>Review status</source>
        <translation>Prüfstatus</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Ereignisart</translation>
    </message>
    <message>
        <source>Felt reports</source>
        <translation>Meldungen „verspürt“</translation>
    </message>
    <message>
        <source>CDI</source>
        <translation>CDI</translation>
    </message>
    <message>
        <source>MMI</source>
        <translation>MMI</translation>
    </message>
    <message>
        <source>PAGER alert</source>
        <translation>PAGER-Warnung</translation>
    </message>
    <message>
        <source>Significance</source>
        <translation>Bedeutung</translation>
    </message>
    <message>
        <source>Updated (UTC)</source>
        <translation>Aktualisiert (UTC)</translation>
    </message>
    <message>
        <source>Local time at the epicentre</source>
        <translation>Ortszeit am Epizentrum</translation>
    </message>
    <message>
        <source>Tsunami</source>
        <translation>Tsunami</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Not an earthquake: %1</source>
        <translation>Kein Erdbeben: %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
</context>
<context>
    <name>EpicentreZone</name>
    <message>
        <source>%1, the offset the feed gives</source>
        <translation>%1, die Abweichung laut Feed</translation>
    </message>
    <message>
        <source>%1 (nautical zone)</source>
        <translation>%1 (nautische Zone)</translation>
    </message>
    <message>
        <source>%1 at that time</source>
        <translation>%1 zu jener Zeit</translation>
    </message>
    <message>
        <source>nearest land: %1, %2 km, %3</source>
        <translation>nächstes Land: %1, %2 km, %3</translation>
    </message>
</context>
<context>
    <name>ExportShownList</name>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>GeoJSON (*.geojson)</source>
        <translation>GeoJSON (*.geojson)</translation>
    </message>
    <message>
        <source>Export Shown Earthquakes</source>
        <translation>Angezeigte Erdbeben exportieren</translation>
    </message>
    <message>
        <source>The earthquakes could not be exported.</source>
        <translation>Die Erdbeben konnten nicht exportiert werden.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>TSV (*.tsv)</source>
        <translation>TSV (*.tsv)</translation>
    </message>
    <message>
        <source>Saved 1 earthquake to %1</source>
        <translation>1 Erdbeben in %1 gespeichert</translation>
    </message>
    <message>
        <source>Saved %1 earthquakes to %2</source>
        <translation>%1 Erdbeben in %2 gespeichert</translation>
    </message>
</context>
<context>
    <name>FeedDetailRows</name>
    <message>
        <source>Magnitude type:</source>
        <translation>Magnitudentyp:</translation>
    </message>
    <message>
        <source>Review status:</source>
        <translation>Prüfstatus:</translation>
    </message>
    <message>
        <source>Event type:</source>
        <translation>Ereignisart:</translation>
    </message>
    <message>
        <source>Felt reports:</source>
        <translation>Meldungen „verspürt“:</translation>
    </message>
    <message>
        <source>Intensities:</source>
        <translation>Intensitäten:</translation>
    </message>
    <message>
        <source>PAGER alert level:</source>
        <translation>PAGER-Warnstufe:</translation>
    </message>
    <message>
        <source>Check tsunami.gov for warnings</source>
        <translation>Warnungen auf tsunami.gov prüfen</translation>
    </message>
    <message>
        <source>The feed&apos;s tsunami flag is no warning: the tsunami warning centres give those</source>
        <translation>Der Tsunami-Hinweis des Feeds ist keine Warnung: Warnungen geben die Tsunami-Warnzentren</translation>
    </message>
</context>
<context>
    <name>FeedParser</name>
    <message>
        <source>1 earthquake found</source>
        <translation>1 Erdbeben gefunden</translation>
    </message>
    <message numerus="yes">
        <source>%n earthquakes found</source>
        <translation>
            <numerusform>%n Erdbeben gefunden</numerusform>
            <numerusform>%n Erdbeben gefunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeepWatchingGroup</name>
    <message>
        <source>Keep watching</source>
        <translation>Weiter beobachten</translation>
    </message>
    <message>
        <source>Keep running in the background</source>
        <translation>Im Hintergrund weiterlaufen</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Keep the last list when a download fails</source>
        <translation>Die letzte Liste behalten, wenn ein Download fehlschlägt</translation>
    </message>
    <message>
        <source>Keep the selection on the same earthquake</source>
        <translation>Die Auswahl auf demselben Erdbeben halten</translation>
    </message>
    <message>
        <source>Start Tremla in the background when you log in</source>
        <translation>Tremla bei der Anmeldung im Hintergrund starten</translation>
    </message>
    <message>
        <source>Closing the main window leaves Tremla running in the tray</source>
        <translation>Das Schließen des Hauptfensters lässt Tremla im Infobereich weiterlaufen</translation>
    </message>
    <message>
        <source>No tray on this desktop: closing the main window quits</source>
        <translation>Kein Infobereich auf diesem Desktop: Schließen des Hauptfensters beendet Tremla</translation>
    </message>
</context>
<context>
    <name>ListCellHints</name>
    <message>
        <source>less than a minute ago</source>
        <translation>vor weniger als einer Minute</translation>
    </message>
    <message>
        <source>long ago</source>
        <translation>vor langer Zeit</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>vor %1 min</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <translation>vor %1 h</translation>
    </message>
    <message>
        <source>%1 h %2 min ago</source>
        <translation>vor %1 h %2 min</translation>
    </message>
    <message>
        <source>%1 d ago</source>
        <translation>vor %1 d</translation>
    </message>
    <message>
        <source>%1 d %2 h ago</source>
        <translation>vor %1 d %2 h</translation>
    </message>
    <message>
        <source>%1%2 on your clock
%3</source>
        <translation>%1%2 auf Ihrer Uhr
%3</translation>
    </message>
    <message>
        <source>Magnitude revised from %1 to %2 at %3</source>
        <translation>Magnitude um %3 von %1 auf %2 revidiert</translation>
    </message>
    <message>
        <source>Alert level revised from %1 to %2 at %3</source>
        <translation>Warnstufe um %3 von %1 auf %2 revidiert</translation>
    </message>
    <message>
        <source>Tsunami flag set at %1</source>
        <translation>Tsunami-Hinweis gesetzt um %1</translation>
    </message>
</context>
<context>
    <name>ListColumnsMenu</name>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Spalten</translation>
    </message>
</context>
<context>
    <name>LocationServiceProbe</name>
    <message>
        <source>There is no location service on this desktop.</source>
        <translation>Auf diesem Desktop gibt es keinen Ortungsdienst.</translation>
    </message>
    <message>
        <source>The position source is off.</source>
        <translation>Die Standortquelle ist aus.</translation>
    </message>
    <message>
        <source>The position log %1 cannot be read.</source>
        <translation>Das Standortprotokoll %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Access to your location was refused.</source>
        <translation>Der Zugriff auf Ihren Standort wurde verweigert.</translation>
    </message>
    <message>
        <source>The location service stopped after an error.</source>
        <translation>Der Ortungsdienst hat nach einem Fehler angehalten.</translation>
    </message>
    <message>
        <source>No position fix has come yet.</source>
        <translation>Es liegt noch keine Standortbestimmung vor.</translation>
    </message>
</context>
<context>
    <name>LoginAutostart</name>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>Cannot make the folder of %1</source>
        <translation>Der Ordner von %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>MagnitudeScale</name>
    <message>
        <source>Colour by magnitude, as on the map:</source>
        <translation>Farbe nach Magnitude, wie auf der Karte:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tremla</source>
        <translation>Tremla</translation>
    </message>
    <message>
        <source>The feed listed; the preferences choose it</source>
        <translation>Der angezeigte Feed; die Einstellungen wählen ihn</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>Reload the feed now</source>
        <translation>Den Feed jetzt neu laden</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Automatic Reload</source>
        <translation>&amp;Automatisch neu laden</translation>
    </message>
    <message>
        <source>Enable automatic reload</source>
        <translation>Automatisches Neuladen einschalten</translation>
    </message>
    <message>
        <source>&amp;Notifications</source>
        <translation>&amp;Benachrichtigungen</translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <translation>&amp;Karte</translation>
    </message>
    <message>
        <source>Show all listed earthquakes on a map</source>
        <translation>Alle aufgelisteten Erdbeben auf einer Karte zeigen</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Show &amp;Details</source>
        <translation>&amp;Details zeigen</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Einstellungen…</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>&amp;Search Past Earthquakes…</source>
        <translation>&amp;Frühere Erdbeben suchen…</translation>
    </message>
    <message>
        <source>&amp;Export Shown Earthquakes…</source>
        <translation>Angezeigte Erdbeben e&amp;xportieren…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation>Fenster &amp;schließen</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>&amp;Rückmeldung senden…</translation>
    </message>
    <message>
        <source>Tremla in the &amp;Software Centre</source>
        <translation>Tremla in der &amp;Softwareverwaltung</translation>
    </message>
    <message>
        <source>&amp;About Tremla</source>
        <translation>&amp;Über Tremla</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Open the earthquake&apos;s details</source>
        <translation>Die Details des Erdbebens öffnen</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Made with Natural Earth</source>
        <translation>Made with Natural Earth</translation>
    </message>
    <message>
        <source>Plate boundaries: P. Bird (2003), PB2002; conversion H. Ahlenius, Nordpil (ODC-By 1.0)</source>
        <translation>Plattengrenzen: P. Bird (2003), PB2002; Umwandlung H. Ahlenius, Nordpil (ODC-By 1.0)</translation>
    </message>
    <message>
        <source>© OpenStreetMap contributors</source>
        <translation>© OpenStreetMap-Mitwirkende</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Magnitude</translation>
    </message>
    <message>
        <source>Tsunami flag</source>
        <translation>Tsunami-Hinweis</translation>
    </message>
    <message>
        <source>the map data&apos;s copyright page</source>
        <translation>die Urheberrechtsseite der Kartendaten</translation>
    </message>
</context>
<context>
    <name>NotificationTexts</name>
    <message>
        <source>%1 from here</source>
        <translation>%1 von hier</translation>
    </message>
    <message>
        <source>Alert level %1</source>
        <translation>Warnstufe %1</translation>
    </message>
    <message>
        <source>Tsunami flag</source>
        <translation>Tsunami-Hinweis</translation>
    </message>
    <message numerus="yes">
        <source>%n more new earthquakes above M%1, the strongest %2</source>
        <translation>
            <numerusform>%n weiteres neues Erdbeben über M%1, das stärkste %2</numerusform>
            <numerusform>%n weitere neue Erdbeben über M%1, das stärkste %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new earthquakes above M%1</source>
        <translation>
            <numerusform>%n neues Erdbeben über M%1</numerusform>
            <numerusform>%n neue Erdbeben über M%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiteres</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1, vorher %2</translation>
    </message>
    <message>
        <source>alert level %1</source>
        <translation>Warnstufe %1</translation>
    </message>
    <message>
        <source>, was %1</source>
        <translation>, vorher %1</translation>
    </message>
    <message>
        <source>tsunami flag set</source>
        <translation>Tsunami-Hinweis gesetzt</translation>
    </message>
    <message>
        <source>Revised: %1</source>
        <translation>Revidiert: %1</translation>
    </message>
</context>
<context>
    <name>PlateBoundaries</name>
    <message>
        <source>Subduction zone</source>
        <translation>Subduktionszone</translation>
    </message>
    <message>
        <source>Ridge or rift</source>
        <translation>Rücken oder Graben</translation>
    </message>
    <message>
        <source>Transform fault</source>
        <translation>Transformstörung</translation>
    </message>
    <message>
        <source>Other boundary</source>
        <translation>Andere Grenze</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Automatic reload:</source>
        <translation>Automatisch neu laden:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Every (minutes):</source>
        <translation>Alle (Minuten):</translation>
    </message>
    <message>
        <source>Minutes between automatic reloads</source>
        <translation>Minuten zwischen automatischem Neuladen</translation>
    </message>
    <message>
        <source>Earthquakes listed</source>
        <translation>Aufgelistete Erdbeben</translation>
    </message>
    <message>
        <source>Time period:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>Past hour</source>
        <translation>Letzte Stunde</translation>
    </message>
    <message>
        <source>Past day</source>
        <translation>Letzter Tag</translation>
    </message>
    <message>
        <source>Past week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>Past month</source>
        <translation>Letzter Monat</translation>
    </message>
    <message>
        <source>Magnitude filter:</source>
        <translation>Magnitudenfilter:</translation>
    </message>
    <message>
        <source>Minimum magnitude:</source>
        <translation>Mindestmagnitude:</translation>
    </message>
    <message>
        <source>Minimum magnitude</source>
        <translation>Mindestmagnitude</translation>
    </message>
    <message>
        <source>Alternating row backgrounds</source>
        <translation>Abwechselnde Zeilenhintergründe</translation>
    </message>
    <message>
        <source>Warnings in the details</source>
        <translation>Warnungen in den Details</translation>
    </message>
    <message>
        <source>From magnitude:</source>
        <translation>Ab Magnitude:</translation>
    </message>
    <message>
        <source>Magnitude from which to warn</source>
        <translation>Magnitude, ab der gewarnt wird</translation>
    </message>
    <message>
        <source>Within (km):</source>
        <translation>Innerhalb (km):</translation>
    </message>
    <message>
        <source>Distance in kilometres within which to warn</source>
        <translation>Entfernung in Kilometern, innerhalb der gewarnt wird</translation>
    </message>
    <message>
        <source>Your position</source>
        <translation>Ihr Standort</translation>
    </message>
    <message>
        <source>From the desktop&apos;s location service</source>
        <translation>Vom Ortungsdienst des Desktops</translation>
    </message>
    <message>
        <source>Fixed:</source>
        <translation>Fest:</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>-90 to 90</source>
        <translation>-90 bis 90</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>-180 to 180</source>
        <translation>-180 bis 180</translation>
    </message>
    <message>
        <source>Off: no distances</source>
        <translation>Aus: keine Entfernungen</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PreferencesController</name>
    <message>
        <source>Replaying the recorded positions of %1.</source>
        <translation>Die aufgezeichneten Standorte aus %1 werden abgespielt.</translation>
    </message>
    <message>
        <source>For this run the position comes from the command line or TREMLA_POSITION_SOURCE; the choice here applies from the next start.</source>
        <translation>In diesem Lauf kommt der Standort von der Befehlszeile oder TREMLA_POSITION_SOURCE; die Wahl hier gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Enter the latitude and longitude in degrees.</source>
        <translation>Geben Sie Breite und Länge in Grad ein.</translation>
    </message>
    <message>
        <source>Within (mi):</source>
        <translation>Innerhalb (mi):</translation>
    </message>
    <message>
        <source>Distance in miles within which to warn</source>
        <translation>Entfernung in Meilen, innerhalb der gewarnt wird</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Turn off notifications of new earthquakes</source>
        <translation>Benachrichtigungen über neue Erdbeben ausschalten</translation>
    </message>
    <message>
        <source>Turn on notifications of new earthquakes</source>
        <translation>Benachrichtigungen über neue Erdbeben einschalten</translation>
    </message>
</context>
<context>
    <name>SearchAssist</name>
    <message>
        <source>No earthquakes match</source>
        <translation>Keine Erdbeben passen</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The running Tremla did not answer: %1</source>
        <translation>Das laufende Tremla hat nicht geantwortet: %1</translation>
    </message>
    <message>
        <source>The running Tremla did not answer: %1 is locked</source>
        <translation>Das laufende Tremla hat nicht geantwortet: %1 ist gesperrt</translation>
    </message>
    <message>
        <source>Cannot listen on %1: %2</source>
        <translation>Auf %1 kann nicht gelauscht werden: %2</translation>
    </message>
</context>
<context>
    <name>SortByMenu</name>
    <message>
        <source>Sort &amp;By</source>
        <translation>Sortieren &amp;nach</translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation>&amp;Aufsteigend</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>Ab&amp;steigend</translation>
    </message>
</context>
<context>
    <name>StatusModel</name>
    <message>
        <source>Not loaded yet</source>
        <translation>Noch nicht geladen</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>Updated at %1</source>
        <translation>Aktualisiert um %1</translation>
    </message>
    <message>
        <source>Checked at %1 (no change)</source>
        <translation>Geprüft um %1 (keine Änderung)</translation>
    </message>
    <message>
        <source>Download failed at %1</source>
        <translation>Download fehlgeschlagen um %1</translation>
    </message>
    <message>
        <source> · showing the list from %1</source>
        <translation> · zeigt die Liste von %1</translation>
    </message>
    <message>
        <source>Saved list from %1 · updating…</source>
        <translation>Gespeicherte Liste von %1 · wird aktualisiert…</translation>
    </message>
    <message>
        <source> · paused while the alert is open</source>
        <translation> · angehalten, solange die Meldung offen ist</translation>
    </message>
    <message numerus="yes">
        <source> · next in %n min</source>
        <translation>
            <numerusform> · nächstes in %n min</numerusform>
            <numerusform> · nächstes in %n min</numerusform>
        </translation>
    </message>
    <message>
        <source> · Position unknown</source>
        <translation> · Standort unbekannt</translation>
    </message>
    <message>
        <source>past hour</source>
        <translation>letzte Stunde</translation>
    </message>
    <message>
        <source>past day</source>
        <translation>letzter Tag</translation>
    </message>
    <message>
        <source>past week</source>
        <translation>letzte Woche</translation>
    </message>
    <message>
        <source>past month</source>
        <translation>letzter Monat</translation>
    </message>
    <message>
        <source>M%1+</source>
        <translation>M%1+</translation>
    </message>
    <message>
        <source>All magnitudes</source>
        <translation>Alle Magnituden</translation>
    </message>
</context>
<context>
    <name>Stepper</name>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>%1 h ago</source>
        <translation>vor %1 h</translation>
    </message>
    <message>
        <source>%1 d ago</source>
        <translation>vor %1 d</translation>
    </message>
    <message>
        <source>Show Tremla</source>
        <translation>Tremla zeigen</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>New earthquakes over your notification thresholds</source>
        <translation>Neue Erdbeben über Ihren Benachrichtigungsschwellen</translation>
    </message>
    <message>
        <source>The window shows what went wrong</source>
        <translation>Das Fenster zeigt, was schiefging</translation>
    </message>
    <message>
        <source>Tremla keeps running</source>
        <translation>Tremla läuft weiter</translation>
    </message>
    <message>
        <source>It watches the feed in the background. Its icon in the tray shows the window again; Quit in the icon&apos;s menu ends it.</source>
        <translation>Es beobachtet den Feed im Hintergrund. Sein Symbol im Infobereich zeigt das Fenster wieder; Beenden im Menü des Symbols beendet es.</translation>
    </message>
</context>
<context>
    <name>TremlaAppDelegate</name>
    <message>
        <source>Search places</source>
        <translation>Orte durchsuchen</translation>
    </message>
    <message>
        <source>Earthquakes</source>
        <translation>Erdbeben</translation>
    </message>
    <message>
        <source>Disable automatic reload</source>
        <translation>Automatisches Neuladen ausschalten</translation>
    </message>
    <message>
        <source>Enable automatic reload</source>
        <translation>Automatisches Neuladen einschalten</translation>
    </message>
    <message>
        <source>1 earthquake found in the map&apos;s view</source>
        <translation>1 Erdbeben im Kartenausschnitt gefunden</translation>
    </message>
    <message numerus="yes">
        <source>%n earthquakes found in the map&apos;s view</source>
        <translation>
            <numerusform>%n Erdbeben im Kartenausschnitt gefunden</numerusform>
            <numerusform>%n Erdbeben im Kartenausschnitt gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Version %1 (%2)</translation>
    </message>
    <message>
        <source>the feedback mail</source>
        <translation>die Rückmeldungs-E-Mail</translation>
    </message>
    <message>
        <source>Tremla&apos;s page in the software centre</source>
        <translation>Tremlas Seite in der Softwareverwaltung</translation>
    </message>
    <message>
        <source>All Earthquakes Map</source>
        <translation>Karte aller Erdbeben</translation>
    </message>
    <message>
        <source>Settings cannot be saved: %1</source>
        <translation>Einstellungen können nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Tremla works as before, but the changes you make last only until it quits. The settings file is left as it is.</source>
        <translation>Tremla arbeitet wie bisher, aber Ihre Änderungen gelten nur bis zum Beenden. Die Einstellungsdatei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The settings file could not be read</source>
        <translation>Die Einstellungsdatei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>It is kept as %1. A new settings file holds the settings that could be read and saves your changes again.</source>
        <translation>Sie wird als %1 aufbewahrt. Eine neue Einstellungsdatei enthält die lesbaren Einstellungen und speichert Ihre Änderungen wieder.</translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1.</source>
        <translation>Der Server antwortete mit HTTP-Status %1.</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>Der Server antwortete %1 %2.</translation>
    </message>
    <message>
        <source>

No automatic reload before %1.</source>
        <translation>

Kein automatisches Neuladen vor %1.</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Downloadfehler: %1</translation>
    </message>
    <message>
        <source>Error parsing data</source>
        <translation>Fehler beim Lesen der Daten</translation>
    </message>
</context>
<context>
    <name>TremlaInfo</name>
    <message>
        <source>Earthquake Details</source>
        <translation>Erdbebendetails</translation>
    </message>
    <message>
        <source>Event ID:</source>
        <translation>Ereignis-ID:</translation>
    </message>
    <message>
        <source>Magnitude:</source>
        <translation>Magnitude:</translation>
    </message>
    <message>
        <source>Strong earthquake: at or above the magnitude warning</source>
        <translation>Starkes Erdbeben: auf oder über der Magnitudenwarnung</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Coordinates:</source>
        <translation>Koordinaten:</translation>
    </message>
    <message>
        <source>Depth:</source>
        <translation>Tiefe:</translation>
    </message>
    <message>
        <source>Time (UTC):</source>
        <translation>Zeit (UTC):</translation>
    </message>
    <message>
        <source>Local time:</source>
        <translation>Ortszeit:</translation>
    </message>
    <message>
        <source>Updated (UTC):</source>
        <translation>Aktualisiert (UTC):</translation>
    </message>
    <message>
        <source>Tsunami:</source>
        <translation>Tsunami:</translation>
    </message>
    <message>
        <source>Distance from here:</source>
        <translation>Entfernung von hier:</translation>
    </message>
    <message>
        <source>Near: within the distance warning</source>
        <translation>Nah: innerhalb der Entfernungswarnung</translation>
    </message>
    <message>
        <source>Show in &amp;Browser</source>
        <translation>Im &amp;Browser zeigen</translation>
    </message>
    <message>
        <source>Open the earthquake&apos;s USGS event page</source>
        <translation>Die USGS-Ereignisseite des Erdbebens öffnen</translation>
    </message>
    <message>
        <source>Show &amp;Map</source>
        <translation>&amp;Karte zeigen</translation>
    </message>
    <message>
        <source>Show this earthquake on a map</source>
        <translation>Dieses Erdbeben auf einer Karte zeigen</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation>Fenster &amp;schließen</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
</context>
<context>
    <name>TremlaInfoController</name>
    <message>
        <source>Earthquake: %1</source>
        <translation>Erdbeben: %1</translation>
    </message>
    <message>
        <source>Revised:</source>
        <translation>Revidiert:</translation>
    </message>
    <message>
        <source>Tsunami Alert</source>
        <translation>Tsunamiwarnung</translation>
    </message>
    <message>
        <source>Distance from %1:</source>
        <translation>Entfernung von %1:</translation>
    </message>
    <message>
        <source>Current Location Unknown</source>
        <translation>Aktueller Standort unbekannt</translation>
    </message>
    <message>
        <source>Tsunami hazard sign</source>
        <translation>Tsunami-Gefahrenzeichen</translation>
    </message>
    <message>
        <source>the event page</source>
        <translation>die Ereignisseite</translation>
    </message>
</context>
<context>
    <name>TremlaMapController</name>
    <message>
        <source>Earthquakes Map</source>
        <translation>Erdbebenkarte</translation>
    </message>
    <message>
        <source>magnitude: </source>
        <translation>Magnitude: </translation>
    </message>
    <message>
        <source>
Tsunami Alert</source>
        <translation>
Tsunamiwarnung</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>&amp;Plate Boundaries</source>
        <translation>&amp;Plattengrenzen</translation>
    </message>
    <message>
        <source>Draw the boundaries of the tectonic plates</source>
        <translation>Die Grenzen der tektonischen Platten zeichnen</translation>
    </message>
    <message>
        <source>&amp;List Only What the Map Shows</source>
        <translation>Nur &amp;Kartenausschnitt auflisten</translation>
    </message>
    <message>
        <source>The main list shows only the earthquakes in the map&apos;s view</source>
        <translation>Die Hauptliste zeigt nur die Erdbeben im Kartenausschnitt</translation>
    </message>
</context>
<context>
    <name>TremlaTextField</name>
    <message>
        <source>this link</source>
        <translation>diesen Link</translation>
    </message>
</context>
<context>
    <name>UrlConnection</name>
    <message>
        <source>The request timed out.</source>
        <translation>Die Anfrage hat zu lange gedauert.</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>The feed is too large (more than %1)</source>
        <translation>Der Feed ist zu groß (mehr als %1)</translation>
    </message>
    <message>
        <source>The server declared two different lengths for the document.</source>
        <translation>Der Server gab zwei verschiedene Längen für das Dokument an.</translation>
    </message>
    <message>
        <source>The server&apos;s chunked answer could not be read (no chunk of it has a readable size).</source>
        <translation>Die stückweise Antwort des Servers konnte nicht gelesen werden (kein Stück hat eine lesbare Größe).</translation>
    </message>
    <message>
        <source>The connection closed before the whole document arrived (%1 of %2 bytes).</source>
        <translation>Die Verbindung wurde geschlossen, bevor das ganze Dokument ankam (%1 von %2 Bytes).</translation>
    </message>
    <message>
        <source>The server sent compressed data that cannot be decompressed.</source>
        <translation>Der Server sandte komprimierte Daten, die sich nicht entpacken lassen.</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
</context>
<context>
    <name>WatchedPlaceAlerts</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>WatchedPlaceMapPicker</name>
    <message>
        <source>Pick a Place</source>
        <translation>Einen Ort wählen</translation>
    </message>
    <message>
        <source>Click the map where the place is; drag to move the map, scroll to zoom.</source>
        <translation>Klicken Sie auf der Karte auf den Ort; ziehen verschiebt die Karte, scrollen zoomt.</translation>
    </message>
</context>
<context>
    <name>WatchedPlaces</name>
    <message>
        <source>My position</source>
        <translation>Mein Standort</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>No program on this desktop can open %1.</source>
        <translation>Kein Programm auf diesem Desktop kann %1 öffnen.</translation>
    </message>
</context>
<context>
    <name>notify::NotificationConditions</name>
    <message>
        <source>No notification service on this desktop</source>
        <translation>Kein Benachrichtigungsdienst auf diesem Desktop</translation>
    </message>
</context>
<context>
    <name>notify::NotificationsGroup</name>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Desktop notifications of the earthquakes that were not in the previous download and that meet one of the checked rules</source>
        <translation>Desktop-Benachrichtigungen über Erdbeben, die im vorigen Download fehlten und eine der angekreuzten Regeln erfüllen</translation>
    </message>
    <message>
        <source>Only while your position is known</source>
        <translation>Nur solange Ihr Standort bekannt ist</translation>
    </message>
    <message>
        <source>A tsunami flag</source>
        <translation>Ein Tsunami-Hinweis</translation>
    </message>
    <message>
        <source>PAGER alert level at least:</source>
        <translation>PAGER-Warnstufe mindestens:</translation>
    </message>
    <message>
        <source>The impact alert of the USGS PAGER system, which often comes some time after the first report; none: no alert level counts</source>
        <translation>Die Schadenswarnung des PAGER-Systems des USGS, die oft einige Zeit nach der ersten Meldung kommt; keine: keine Warnstufe zählt</translation>
    </message>
    <message>
        <source>Position Settings…</source>
        <translation>Standorteinstellungen…</translation>
    </message>
    <message>
        <source>Play a sound with each notification</source>
        <translation>Bei jeder Benachrichtigung einen Ton abspielen</translation>
    </message>
    <message>
        <source>A warning sound for a tsunami flag, a message sound for the rest, where the notification service plays sounds</source>
        <translation>Ein Warnton bei einem Tsunami-Hinweis, ein Nachrichtenton sonst, wo der Benachrichtigungsdienst Töne abspielt</translation>
    </message>
    <message>
        <source>My position is inactive while your position is unknown; the other watched places count. %1</source>
        <translation>Mein Standort ist inaktiv, solange Ihr Standort unbekannt ist; die anderen beobachteten Orte zählen. %1</translation>
    </message>
    <message>
        <source>Inactive while your position is unknown. %1</source>
        <translation>Inaktiv, solange Ihr Standort unbekannt ist. %1</translation>
    </message>
    <message>
        <source>Inactive: %1</source>
        <translation>Inaktiv: %1</translation>
    </message>
    <message>
        <source>Each checked watched place within its radius; My position only while your position is known</source>
        <translation>Jeder angekreuzte beobachtete Ort in seinem Radius; Mein Standort nur, solange Ihr Standort bekannt ist</translation>
    </message>
    <message>
        <source>Magnitude %1 or more</source>
        <translation>Magnitude %1 oder mehr</translation>
    </message>
    <message>
        <source>Within %1 of your position</source>
        <translation>Innerhalb von %1 um Ihren Standort</translation>
    </message>
    <message>
        <source>Within the radius of a watched place</source>
        <translation>Im Radius eines beobachteten Orts</translation>
    </message>
</context>
<context>
    <name>notify::WatchedPlaceDialog</name>
    <message>
        <source>My Position</source>
        <translation>Mein Standort</translation>
    </message>
    <message>
        <source>Add Watched Place</source>
        <translation>Beobachteten Ort hinzufügen</translation>
    </message>
    <message>
        <source>Edit Watched Place</source>
        <translation>Beobachteten Ort bearbeiten</translation>
    </message>
    <message>
        <source>Home, Family, Office…</source>
        <translation>Zuhause, Familie, Büro…</translation>
    </message>
    <message>
        <source>Degrees north; south is negative</source>
        <translation>Grad Nord; Süd ist negativ</translation>
    </message>
    <message>
        <source>Degrees east; west is negative</source>
        <translation>Grad Ost; West ist negativ</translation>
    </message>
    <message>
        <source>Pick on Map…</source>
        <translation>Auf Karte wählen…</translation>
    </message>
    <message>
        <source>Choose the position with a click on a map</source>
        <translation>Den Standort mit einem Klick auf eine Karte wählen</translation>
    </message>
    <message>
        <source>Same as the warning distance</source>
        <translation>Wie die Warnentfernung</translation>
    </message>
    <message>
        <source>Notify of earthquakes within the radius</source>
        <translation>Über Erdbeben im Radius benachrichtigen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Latitude, longitude:</source>
        <translation>Breite, Länge:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Remove Place</source>
        <translation>Ort entfernen</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
</context>
<context>
    <name>notify::WatchedPlacesEditor</name>
    <message>
        <source>Where you are</source>
        <translation>Wo Sie sind</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>E</source>
        <translation>O</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>%1 (warning)</source>
        <translation>%1 (Warnung)</translation>
    </message>
    <message>
        <source>Watched place</source>
        <translation>Beobachteter Ort</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>A new earthquake within the radius of a checked place is notified, naming the nearest one</source>
        <translation>Ein neues Erdbeben im Radius eines angekreuzten Orts wird gemeldet, mit dem Namen des nächsten</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Hinzufügen…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>The warning distance of the details, until you give your position a radius of its own</source>
        <translation>Die Warnentfernung der Details, bis Sie Ihrem Standort einen eigenen Radius geben</translation>
    </message>
    <message>
        <source>Watched places</source>
        <translation>Beobachtete Orte</translation>
    </message>
</context>
</TS>
