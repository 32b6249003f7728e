<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutPanel</name>
    <message>
        <source>About Tremla</source>
        <translation>Informazioni su Tremla</translation>
    </message>
    <message>
        <source>Tremla</source>
        <translation>Tremla</translation>
    </message>
    <message>
        <source>The latest earthquakes reported by the USGS</source>
        <translation>Gli ultimi terremoti segnalati dall’USGS</translation>
    </message>
    <message>
        <source>Earth imagery: NASA Visible Earth</source>
        <translation>Immagini della Terra: NASA Visible Earth</translation>
    </message>
    <message>
        <source>Earthquake data: U.S. Geological Survey</source>
        <translation>Dati sui terremoti: U.S. Geological Survey</translation>
    </message>
    <message>
        <source>Time zone boundaries © timezone-boundary-builder contributors, ODbL</source>
        <translation>Confini dei fusi orari © contributori di timezone-boundary-builder, ODbL</translation>
    </message>
    <message>
        <source>Map outlines: Made with Natural Earth (public domain)</source>
        <translation>Contorni della mappa: Made with Natural Earth (pubblico dominio)</translation>
    </message>
    <message>
        <source>Map tiles: © OpenStreetMap contributors, ODbL</source>
        <translation>Tessere della mappa: © contributori di OpenStreetMap, ODbL</translation>
    </message>
    <message>
        <source>Plate boundaries: P. Bird (2003), PB2002; conversion H. Ahlenius, Nordpil (ODC-By 1.0)</source>
        <translation>Confini delle placche: P. Bird (2003), PB2002; conversione H. Ahlenius, Nordpil (ODC-By 1.0)</translation>
    </message>
    <message>
        <source>© 2026 The Tremla developers. MIT License.</source>
        <translation>© 2026 Gli sviluppatori di Tremla. Licenza MIT.</translation>
    </message>
</context>
<context>
    <name>AlertLevel</name>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>arancione</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Demo feed</source>
        <translation>Feed dimostrativo</translation>
    </message>
</context>
<context>
    <name>CatalogResultsWindow</name>
    <message>
        <source>Map</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>Search places</source>
        <translation>Cerca luoghi</translation>
    </message>
    <message>
        <source>Earthquakes found</source>
        <translation>Terremoti trovati</translation>
    </message>
</context>
<context>
    <name>CatalogSearch</name>
    <message>
        <source>No request can be made for the address</source>
        <translation>Non è possibile fare richieste all’indirizzo</translation>
    </message>
    <message>
        <source>The service&apos;s count is no number</source>
        <translation>Il conteggio del servizio non è un numero</translation>
    </message>
    <message>
        <source>The service answered %1</source>
        <translation>Il servizio ha risposto %1</translation>
    </message>
</context>
<context>
    <name>CatalogSearchWindow</name>
    <message>
        <source>Search Past Earthquakes</source>
        <translation>Cerca terremoti passati</translation>
    </message>
    <message>
        <source>Minimum magnitude</source>
        <translation>Magnitudo minima</translation>
    </message>
    <message>
        <source>Maximum magnitude</source>
        <translation>Magnitudo massima</translation>
    </message>
    <message>
        <source>Minimum depth</source>
        <translation>Profondità minima</translation>
    </message>
    <message>
        <source> km</source>
        <translation> km</translation>
    </message>
    <message>
        <source>Maximum depth</source>
        <translation>Profondità massima</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>Ovunque</translation>
    </message>
    <message>
        <source>Within a radius of my position</source>
        <translation>Entro un raggio dalla mia posizione</translation>
    </message>
    <message>
        <source>Within a radius of a point</source>
        <translation>Entro un raggio da un punto</translation>
    </message>
    <message>
        <source>Within a box</source>
        <translation>Entro un rettangolo</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Earthquakes only</source>
        <translation>Solo terremoti</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Tutti gli eventi</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Prima i più recenti</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Prima i più vecchi</translation>
    </message>
    <message>
        <source>Largest first</source>
        <translation>Prima i più forti</translation>
    </message>
    <message>
        <source>Smallest first</source>
        <translation>Prima i più deboli</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dove</translation>
    </message>
    <message>
        <source>Latitude, longitude, radius</source>
        <translation>Latitudine, longitudine, raggio</translation>
    </message>
    <message>
        <source>South, north, west, east</source>
        <translation>Sud, nord, ovest, est</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Tipo di evento</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>%1 earthquakes match, more than the limit of %2.</source>
        <translation>Corrispondono %1 terremoti, più del limite di %2.</translation>
    </message>
    <message>
        <source>The First %1</source>
        <translation>I primi %1</translation>
    </message>
    <message>
        <source>All %1</source>
        <translation>Tutti i %1</translation>
    </message>
    <message>
        <source>M%1 to %2</source>
        <translation>M%1 a %2</translation>
    </message>
    <message>
        <source>M%1+</source>
        <translation>M%1+</translation>
    </message>
    <message>
        <source>up to M%1</source>
        <translation>fino a M%1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>1 earthquake</source>
        <translation>1 terremoto</translation>
    </message>
    <message numerus="yes">
        <source>%n earthquakes</source>
        <translation>
            <numerusform>%n terremoto</numerusform>
            <numerusform>%n terremoti</numerusform>
        </translation>
    </message>
    <message>
        <source>The search starts after it ends.</source>
        <translation>La ricerca inizia dopo la fine.</translation>
    </message>
    <message>
        <source>Your position is not known.</source>
        <translation>La tua posizione non è nota.</translation>
    </message>
    <message>
        <source>%1 of %2 · %3 kB</source>
        <translation>%1 di %2 · %3 kB</translation>
    </message>
    <message>
        <source>Counting…</source>
        <translation>Conteggio…</translation>
    </message>
    <message>
        <source>No earthquake matches.</source>
        <translation>Nessun terremoto corrisponde.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annullato.</translation>
    </message>
    <message>
        <source>The service answered: %1
%2</source>
        <translation>Il servizio ha risposto: %1
%2</translation>
    </message>
    <message>
        <source>The answer could not be read: %1</source>
        <translation>Impossibile leggere la risposta: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln earthquakes match.</source>
        <translation>
            <numerusform>Corrisponde %Ln terremoto.</numerusform>
            <numerusform>Corrispondono %Ln terremoti.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopNotifications</name>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
</context>
<context>
    <name>DisplayPreferencesGroup</name>
    <message>
        <source>Units and clock</source>
        <translation>Unità e orologio</translation>
    </message>
    <message>
        <source>Kilometres (km)</source>
        <translation>Chilometri (km)</translation>
    </message>
    <message>
        <source>Miles (mi)</source>
        <translation>Miglia (mi)</translation>
    </message>
    <message>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <source>Your clock</source>
        <translation>Il tuo orologio</translation>
    </message>
    <message>
        <source>Local time at the epicentre</source>
        <translation>Ora locale all’epicentro</translation>
    </message>
    <message>
        <source>How long ago</source>
        <translation>Quanto tempo fa</translation>
    </message>
    <message>
        <source>Distances in</source>
        <translation>Distanze in</translation>
    </message>
    <message>
        <source>Times of the list</source>
        <translation>Orari della lista</translation>
    </message>
    <message>
        <source>Distances in:</source>
        <translation>Distanze in:</translation>
    </message>
    <message>
        <source>Times of the list:</source>
        <translation>Orari della lista:</translation>
    </message>
</context>
<context>
    <name>DistanceSourceMenu</name>
    <message>
        <source>Distance from My Position</source>
        <translation>Distanza dalla mia posizione</translation>
    </message>
    <message>
        <source>Distance from %1</source>
        <translation>Distanza da %1</translation>
    </message>
</context>
<context>
    <name>EarthquakeTableModel</name>
    <message>
        <source>Time (UTC)</source>
        <translation>Ora (UTC)</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Magnitudo</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondità</translation>
    </message>
    <message>
        <source>New since the previous download</source>
        <translation>Nuovo dal download precedente</translation>
    </message>
    <message>
        <source>Distance from %1</source>
        <translation>Distanza da %1</translation>
    </message>
    <message>
        <source>Position unknown: %1</source>
        <translation>Posizione sconosciuta: %1</translation>
    </message>
    <message>
        <source>Magnitude type</source>
        <translation>Tipo di magnitudo</translation>
    </message>
    <message>
        <source>Review status</source>
        <translation>Stato di revisione</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Tipo di evento</translation>
    </message>
    <message>
        <source>Felt reports</source>
        <translation>Segnalazioni</translation>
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
        <translation>Allerta PAGER</translation>
    </message>
    <message>
        <source>Significance</source>
        <translation>Rilevanza</translation>
    </message>
    <message>
        <source>Updated (UTC)</source>
        <translation>Aggiornato (UTC)</translation>
    </message>
    <message>
        <source>Local time at the epicentre</source>
        <translation>Ora locale all’epicentro</translation>
    </message>
    <message>
        <source>Tsunami</source>
        <translation>Tsunami</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Not an earthquake: %1</source>
        <translation>Non è un terremoto: %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Età</translation>
    </message>
</context>
<context>
    <name>EpicentreZone</name>
    <message>
        <source>%1, the offset the feed gives</source>
        <translation>%1, lo scarto indicato dal feed</translation>
    </message>
    <message>
        <source>%1 (nautical zone)</source>
        <translation>%1 (fuso nautico)</translation>
    </message>
    <message>
        <source>%1 at that time</source>
        <translation>%1 in quel momento</translation>
    </message>
    <message>
        <source>nearest land: %1, %2 km, %3</source>
        <translation>terra più vicina: %1, %2 km, %3</translation>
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
        <translation>Esporta i terremoti mostrati</translation>
    </message>
    <message>
        <source>The earthquakes could not be exported.</source>
        <translation>Impossibile esportare i terremoti.</translation>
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
        <translation>1 terremoto salvato in %1</translation>
    </message>
    <message>
        <source>Saved %1 earthquakes to %2</source>
        <translation>%1 terremoti salvati in %2</translation>
    </message>
</context>
<context>
    <name>FeedDetailRows</name>
    <message>
        <source>Magnitude type:</source>
        <translation>Tipo di magnitudo:</translation>
    </message>
    <message>
        <source>Review status:</source>
        <translation>Stato di revisione:</translation>
    </message>
    <message>
        <source>Event type:</source>
        <translation>Tipo di evento:</translation>
    </message>
    <message>
        <source>Felt reports:</source>
        <translation>Segnalazioni:</translation>
    </message>
    <message>
        <source>Intensities:</source>
        <translation>Intensità:</translation>
    </message>
    <message>
        <source>PAGER alert level:</source>
        <translation>Livello di allerta PAGER:</translation>
    </message>
    <message>
        <source>Check tsunami.gov for warnings</source>
        <translation>Controlla le allerte su tsunami.gov</translation>
    </message>
    <message>
        <source>The feed&apos;s tsunami flag is no warning: the tsunami warning centres give those</source>
        <translation>L’indicatore di tsunami del feed non è un’allerta: le danno i centri di allerta tsunami</translation>
    </message>
</context>
<context>
    <name>FeedParser</name>
    <message>
        <source>1 earthquake found</source>
        <translation>1 terremoto trovato</translation>
    </message>
    <message numerus="yes">
        <source>%n earthquakes found</source>
        <translation>
            <numerusform>%n terremoto trovato</numerusform>
            <numerusform>%n terremoti trovati</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeepWatchingGroup</name>
    <message>
        <source>Keep watching</source>
        <translation>Continua a monitorare</translation>
    </message>
    <message>
        <source>Keep running in the background</source>
        <translation>Resta attivo in background</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Avvia all’accesso</translation>
    </message>
    <message>
        <source>Keep the last list when a download fails</source>
        <translation>Mantieni l’ultima lista se un download non riesce</translation>
    </message>
    <message>
        <source>Keep the selection on the same earthquake</source>
        <translation>Mantieni la selezione sullo stesso terremoto</translation>
    </message>
    <message>
        <source>Start Tremla in the background when you log in</source>
        <translation>Avvia Tremla in background quando accedi</translation>
    </message>
    <message>
        <source>Closing the main window leaves Tremla running in the tray</source>
        <translation>Chiudendo la finestra principale Tremla resta attivo nell’area di notifica</translation>
    </message>
    <message>
        <source>No tray on this desktop: closing the main window quits</source>
        <translation>Nessuna area di notifica su questo desktop: chiudere la finestra principale esce</translation>
    </message>
</context>
<context>
    <name>ListCellHints</name>
    <message>
        <source>less than a minute ago</source>
        <translation>meno di un minuto fa</translation>
    </message>
    <message>
        <source>long ago</source>
        <translation>molto tempo fa</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 min fa</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <translation>%1 h fa</translation>
    </message>
    <message>
        <source>%1 h %2 min ago</source>
        <translation>%1 h %2 min fa</translation>
    </message>
    <message>
        <source>%1 d ago</source>
        <translation>%1 g fa</translation>
    </message>
    <message>
        <source>%1 d %2 h ago</source>
        <translation>%1 g %2 h fa</translation>
    </message>
    <message>
        <source>%1%2 on your clock
%3</source>
        <translation>%1%2 sul tuo orologio
%3</translation>
    </message>
    <message>
        <source>Magnitude revised from %1 to %2 at %3</source>
        <translation>Magnitudo rivista da %1 a %2 alle %3</translation>
    </message>
    <message>
        <source>Alert level revised from %1 to %2 at %3</source>
        <translation>Livello di allerta rivisto da %1 a %2 alle %3</translation>
    </message>
    <message>
        <source>Tsunami flag set at %1</source>
        <translation>Indicatore di tsunami impostato alle %1</translation>
    </message>
</context>
<context>
    <name>ListColumnsMenu</name>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Colonne</translation>
    </message>
</context>
<context>
    <name>LocationServiceProbe</name>
    <message>
        <source>There is no location service on this desktop.</source>
        <translation>Su questo desktop non c’è un servizio di localizzazione.</translation>
    </message>
    <message>
        <source>The position source is off.</source>
        <translation>La fonte della posizione è disattivata.</translation>
    </message>
    <message>
        <source>The position log %1 cannot be read.</source>
        <translation>Impossibile leggere il registro delle posizioni %1.</translation>
    </message>
    <message>
        <source>Access to your location was refused.</source>
        <translation>L’accesso alla tua posizione è stato negato.</translation>
    </message>
    <message>
        <source>The location service stopped after an error.</source>
        <translation>Il servizio di localizzazione si è fermato dopo un errore.</translation>
    </message>
    <message>
        <source>No position fix has come yet.</source>
        <translation>Non è ancora arrivata una posizione.</translation>
    </message>
</context>
<context>
    <name>LoginAutostart</name>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>Impossibile rimuovere %1: %2</translation>
    </message>
    <message>
        <source>Cannot make the folder of %1</source>
        <translation>Impossibile creare la cartella di %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>MagnitudeScale</name>
    <message>
        <source>Colour by magnitude, as on the map:</source>
        <translation>Colore per magnitudo, come sulla mappa:</translation>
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
        <translation>Il feed elencato; lo scelgono le preferenze</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Ricarica</translation>
    </message>
    <message>
        <source>Reload the feed now</source>
        <translation>Ricarica ora il feed</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Automatic Reload</source>
        <translation>Ricarica &amp;automatica</translation>
    </message>
    <message>
        <source>Enable automatic reload</source>
        <translation>Attiva la ricarica automatica</translation>
    </message>
    <message>
        <source>&amp;Notifications</source>
        <translation>&amp;Notifiche</translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <translation>&amp;Mappa</translation>
    </message>
    <message>
        <source>Show all listed earthquakes on a map</source>
        <translation>Mostra su una mappa tutti i terremoti elencati</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Show &amp;Details</source>
        <translation>Mostra &amp;dettagli</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Trova</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Preferenze…</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>&amp;Search Past Earthquakes…</source>
        <translation>&amp;Cerca terremoti passati…</translation>
    </message>
    <message>
        <source>&amp;Export Shown Earthquakes…</source>
        <translation>&amp;Esporta i terremoti mostrati…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation>&amp;Chiudi finestra</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>Invia &amp;commenti…</translation>
    </message>
    <message>
        <source>Tremla in the &amp;Software Centre</source>
        <translation>Tremla nel centro &amp;software</translation>
    </message>
    <message>
        <source>&amp;About Tremla</source>
        <translation>&amp;Informazioni su Tremla</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Open the earthquake&apos;s details</source>
        <translation>Apri i dettagli del terremoto</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Made with Natural Earth</source>
        <translation>Made with Natural Earth</translation>
    </message>
    <message>
        <source>Plate boundaries: P. Bird (2003), PB2002; conversion H. Ahlenius, Nordpil (ODC-By 1.0)</source>
        <translation>Confini delle placche: P. Bird (2003), PB2002; conversione H. Ahlenius, Nordpil (ODC-By 1.0)</translation>
    </message>
    <message>
        <source>© OpenStreetMap contributors</source>
        <translation>© contributori di OpenStreetMap</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Magnitudo</translation>
    </message>
    <message>
        <source>Tsunami flag</source>
        <translation>Indicatore di tsunami</translation>
    </message>
    <message>
        <source>the map data&apos;s copyright page</source>
        <translation>la pagina sul copyright dei dati della mappa</translation>
    </message>
</context>
<context>
    <name>NotificationTexts</name>
    <message>
        <source>%1 from here</source>
        <translation>a %1 da qui</translation>
    </message>
    <message>
        <source>Alert level %1</source>
        <translation>Livello di allerta %1</translation>
    </message>
    <message>
        <source>Tsunami flag</source>
        <translation>Indicatore di tsunami</translation>
    </message>
    <message numerus="yes">
        <source>%n more new earthquakes above M%1, the strongest %2</source>
        <translation>
            <numerusform>%n altro nuovo terremoto sopra M%1, il più forte %2</numerusform>
            <numerusform>altri %n nuovi terremoti sopra M%1, il più forte %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new earthquakes above M%1</source>
        <translation>
            <numerusform>%n nuovo terremoto sopra M%1</numerusform>
            <numerusform>%n nuovi terremoti sopra M%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1, prima %2</translation>
    </message>
    <message>
        <source>alert level %1</source>
        <translation>livello di allerta %1</translation>
    </message>
    <message>
        <source>, was %1</source>
        <translation>, prima %1</translation>
    </message>
    <message>
        <source>tsunami flag set</source>
        <translation>indicatore di tsunami impostato</translation>
    </message>
    <message>
        <source>Revised: %1</source>
        <translation>Rivisto: %1</translation>
    </message>
</context>
<context>
    <name>PlateBoundaries</name>
    <message>
        <source>Subduction zone</source>
        <translation>Zona di subduzione</translation>
    </message>
    <message>
        <source>Ridge or rift</source>
        <translation>Dorsale o rift</translation>
    </message>
    <message>
        <source>Transform fault</source>
        <translation>Faglia trasforme</translation>
    </message>
    <message>
        <source>Other boundary</source>
        <translation>Altro confine</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Automatic reload:</source>
        <translation>Ricarica automatica:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivata</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivata</translation>
    </message>
    <message>
        <source>Every (minutes):</source>
        <translation>Ogni (minuti):</translation>
    </message>
    <message>
        <source>Minutes between automatic reloads</source>
        <translation>Minuti tra le ricariche automatiche</translation>
    </message>
    <message>
        <source>Earthquakes listed</source>
        <translation>Terremoti elencati</translation>
    </message>
    <message>
        <source>Time period:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>Past hour</source>
        <translation>Ultima ora</translation>
    </message>
    <message>
        <source>Past day</source>
        <translation>Ultimo giorno</translation>
    </message>
    <message>
        <source>Past week</source>
        <translation>Ultima settimana</translation>
    </message>
    <message>
        <source>Past month</source>
        <translation>Ultimo mese</translation>
    </message>
    <message>
        <source>Magnitude filter:</source>
        <translation>Filtro magnitudo:</translation>
    </message>
    <message>
        <source>Minimum magnitude:</source>
        <translation>Magnitudo minima:</translation>
    </message>
    <message>
        <source>Minimum magnitude</source>
        <translation>Magnitudo minima</translation>
    </message>
    <message>
        <source>Alternating row backgrounds</source>
        <translation>Sfondi delle righe alternati</translation>
    </message>
    <message>
        <source>Warnings in the details</source>
        <translation>Avvisi nei dettagli</translation>
    </message>
    <message>
        <source>From magnitude:</source>
        <translation>Da magnitudo:</translation>
    </message>
    <message>
        <source>Magnitude from which to warn</source>
        <translation>Magnitudo da cui avvisare</translation>
    </message>
    <message>
        <source>Within (km):</source>
        <translation>Entro (km):</translation>
    </message>
    <message>
        <source>Distance in kilometres within which to warn</source>
        <translation>Distanza in chilometri entro cui avvisare</translation>
    </message>
    <message>
        <source>Your position</source>
        <translation>La tua posizione</translation>
    </message>
    <message>
        <source>From the desktop&apos;s location service</source>
        <translation>Dal servizio di localizzazione del desktop</translation>
    </message>
    <message>
        <source>Fixed:</source>
        <translation>Fissa:</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitudine</translation>
    </message>
    <message>
        <source>-90 to 90</source>
        <translation>da -90 a 90</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitudine</translation>
    </message>
    <message>
        <source>-180 to 180</source>
        <translation>da -180 a 180</translation>
    </message>
    <message>
        <source>Off: no distances</source>
        <translation>Disattivata: nessuna distanza</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Ripristina predefiniti</translation>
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
        <translation>Riproduzione delle posizioni registrate di %1.</translation>
    </message>
    <message>
        <source>For this run the position comes from the command line or TREMLA_POSITION_SOURCE; the choice here applies from the next start.</source>
        <translation>In questa esecuzione la posizione viene dalla riga di comando o da TREMLA_POSITION_SOURCE; la scelta qui vale dal prossimo avvio.</translation>
    </message>
    <message>
        <source>Enter the latitude and longitude in degrees.</source>
        <translation>Inserisci latitudine e longitudine in gradi.</translation>
    </message>
    <message>
        <source>Within (mi):</source>
        <translation>Entro (mi):</translation>
    </message>
    <message>
        <source>Distance in miles within which to warn</source>
        <translation>Distanza in miglia entro cui avvisare</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Turn off notifications of new earthquakes</source>
        <translation>Disattiva le notifiche dei nuovi terremoti</translation>
    </message>
    <message>
        <source>Turn on notifications of new earthquakes</source>
        <translation>Attiva le notifiche dei nuovi terremoti</translation>
    </message>
</context>
<context>
    <name>SearchAssist</name>
    <message>
        <source>No earthquakes match</source>
        <translation>Nessun terremoto corrisponde</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The running Tremla did not answer: %1</source>
        <translation>Il Tremla in esecuzione non ha risposto: %1</translation>
    </message>
    <message>
        <source>The running Tremla did not answer: %1 is locked</source>
        <translation>Il Tremla in esecuzione non ha risposto: %1 è bloccato</translation>
    </message>
    <message>
        <source>Cannot listen on %1: %2</source>
        <translation>Impossibile restare in ascolto su %1: %2</translation>
    </message>
</context>
<context>
    <name>SortByMenu</name>
    <message>
        <source>Sort &amp;By</source>
        <translation>Ordina &amp;per</translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation>&amp;Crescente</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>&amp;Decrescente</translation>
    </message>
</context>
<context>
    <name>StatusModel</name>
    <message>
        <source>Not loaded yet</source>
        <translation>Non ancora caricato</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Updated at %1</source>
        <translation>Aggiornato alle %1</translation>
    </message>
    <message>
        <source>Checked at %1 (no change)</source>
        <translation>Controllato alle %1 (nessuna modifica)</translation>
    </message>
    <message>
        <source>Download failed at %1</source>
        <translation>Download non riuscito alle %1</translation>
    </message>
    <message>
        <source> · showing the list from %1</source>
        <translation> · mostra la lista delle %1</translation>
    </message>
    <message>
        <source>Saved list from %1 · updating…</source>
        <translation>Lista salvata delle %1 · aggiornamento…</translation>
    </message>
    <message>
        <source> · paused while the alert is open</source>
        <translation> · in pausa finché l’avviso è aperto</translation>
    </message>
    <message numerus="yes">
        <source> · next in %n min</source>
        <translation>
            <numerusform> · prossimo tra %n min</numerusform>
            <numerusform> · prossimo tra %n min</numerusform>
        </translation>
    </message>
    <message>
        <source> · Position unknown</source>
        <translation> · Posizione sconosciuta</translation>
    </message>
    <message>
        <source>past hour</source>
        <translation>ultima ora</translation>
    </message>
    <message>
        <source>past day</source>
        <translation>ultimo giorno</translation>
    </message>
    <message>
        <source>past week</source>
        <translation>ultima settimana</translation>
    </message>
    <message>
        <source>past month</source>
        <translation>ultimo mese</translation>
    </message>
    <message>
        <source>M%1+</source>
        <translation>M%1+</translation>
    </message>
    <message>
        <source>All magnitudes</source>
        <translation>Tutte le magnitudo</translation>
    </message>
</context>
<context>
    <name>Stepper</name>
    <message>
        <source>Increase</source>
        <translation>Aumenta</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuisci</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>%1 h ago</source>
        <translation>%1 h fa</translation>
    </message>
    <message>
        <source>%1 d ago</source>
        <translation>%1 g fa</translation>
    </message>
    <message>
        <source>Show Tremla</source>
        <translation>Mostra Tremla</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>New earthquakes over your notification thresholds</source>
        <translation>Nuovi terremoti oltre le tue soglie di notifica</translation>
    </message>
    <message>
        <source>The window shows what went wrong</source>
        <translation>La finestra mostra cosa non ha funzionato</translation>
    </message>
    <message>
        <source>Tremla keeps running</source>
        <translation>Tremla resta attivo</translation>
    </message>
    <message>
        <source>It watches the feed in the background. Its icon in the tray shows the window again; Quit in the icon&apos;s menu ends it.</source>
        <translation>Monitora il feed in background. La sua icona nell’area di notifica mostra di nuovo la finestra; Esci nel menu dell’icona lo chiude.</translation>
    </message>
</context>
<context>
    <name>TremlaAppDelegate</name>
    <message>
        <source>Search places</source>
        <translation>Cerca luoghi</translation>
    </message>
    <message>
        <source>Earthquakes</source>
        <translation>Terremoti</translation>
    </message>
    <message>
        <source>Disable automatic reload</source>
        <translation>Disattiva la ricarica automatica</translation>
    </message>
    <message>
        <source>Enable automatic reload</source>
        <translation>Attiva la ricarica automatica</translation>
    </message>
    <message>
        <source>1 earthquake found in the map&apos;s view</source>
        <translation>1 terremoto trovato nella vista della mappa</translation>
    </message>
    <message numerus="yes">
        <source>%n earthquakes found in the map&apos;s view</source>
        <translation>
            <numerusform>%n terremoto trovato nella vista della mappa</numerusform>
            <numerusform>%n terremoti trovati nella vista della mappa</numerusform>
        </translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Errore di rete</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Versione %1 (%2)</translation>
    </message>
    <message>
        <source>the feedback mail</source>
        <translation>l’email di commento</translation>
    </message>
    <message>
        <source>Tremla&apos;s page in the software centre</source>
        <translation>la pagina di Tremla nel centro software</translation>
    </message>
    <message>
        <source>All Earthquakes Map</source>
        <translation>Mappa di tutti i terremoti</translation>
    </message>
    <message>
        <source>Settings cannot be saved: %1</source>
        <translation>Impossibile salvare le impostazioni: %1</translation>
    </message>
    <message>
        <source>Tremla works as before, but the changes you make last only until it quits. The settings file is left as it is.</source>
        <translation>Tremla funziona come prima, ma le modifiche durano solo fino alla chiusura. Il file delle impostazioni resta com’è.</translation>
    </message>
    <message>
        <source>The settings file could not be read</source>
        <translation>Impossibile leggere il file delle impostazioni</translation>
    </message>
    <message>
        <source>It is kept as %1. A new settings file holds the settings that could be read and saves your changes again.</source>
        <translation>Viene conservato come %1. Un nuovo file contiene le impostazioni leggibili e salva di nuovo le tue modifiche.</translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1.</source>
        <translation>Il server ha risposto con lo stato HTTP %1.</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>Il server ha risposto %1 %2.</translation>
    </message>
    <message>
        <source>

No automatic reload before %1.</source>
        <translation>

Nessuna ricarica automatica prima delle %1.</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Errore di download: %1</translation>
    </message>
    <message>
        <source>Error parsing data</source>
        <translation>Errore nella lettura dei dati</translation>
    </message>
</context>
<context>
    <name>TremlaInfo</name>
    <message>
        <source>Earthquake Details</source>
        <translation>Dettagli del terremoto</translation>
    </message>
    <message>
        <source>Event ID:</source>
        <translation>ID evento:</translation>
    </message>
    <message>
        <source>Magnitude:</source>
        <translation>Magnitudo:</translation>
    </message>
    <message>
        <source>Strong earthquake: at or above the magnitude warning</source>
        <translation>Terremoto forte: pari o superiore all’avviso di magnitudo</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Luogo:</translation>
    </message>
    <message>
        <source>Coordinates:</source>
        <translation>Coordinate:</translation>
    </message>
    <message>
        <source>Depth:</source>
        <translation>Profondità:</translation>
    </message>
    <message>
        <source>Time (UTC):</source>
        <translation>Ora (UTC):</translation>
    </message>
    <message>
        <source>Local time:</source>
        <translation>Ora locale:</translation>
    </message>
    <message>
        <source>Updated (UTC):</source>
        <translation>Aggiornato (UTC):</translation>
    </message>
    <message>
        <source>Tsunami:</source>
        <translation>Tsunami:</translation>
    </message>
    <message>
        <source>Distance from here:</source>
        <translation>Distanza da qui:</translation>
    </message>
    <message>
        <source>Near: within the distance warning</source>
        <translation>Vicino: entro l’avviso di distanza</translation>
    </message>
    <message>
        <source>Show in &amp;Browser</source>
        <translation>Mostra nel &amp;browser</translation>
    </message>
    <message>
        <source>Open the earthquake&apos;s USGS event page</source>
        <translation>Apri la pagina dell’evento sul sito USGS</translation>
    </message>
    <message>
        <source>Show &amp;Map</source>
        <translation>Mostra &amp;mappa</translation>
    </message>
    <message>
        <source>Show this earthquake on a map</source>
        <translation>Mostra questo terremoto su una mappa</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation>&amp;Chiudi finestra</translation>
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
        <translation>Terremoto: %1</translation>
    </message>
    <message>
        <source>Revised:</source>
        <translation>Rivisto:</translation>
    </message>
    <message>
        <source>Tsunami Alert</source>
        <translation>Allerta tsunami</translation>
    </message>
    <message>
        <source>Distance from %1:</source>
        <translation>Distanza da %1:</translation>
    </message>
    <message>
        <source>Current Location Unknown</source>
        <translation>Posizione attuale sconosciuta</translation>
    </message>
    <message>
        <source>Tsunami hazard sign</source>
        <translation>Segnale di pericolo tsunami</translation>
    </message>
    <message>
        <source>the event page</source>
        <translation>la pagina dell’evento</translation>
    </message>
</context>
<context>
    <name>TremlaMapController</name>
    <message>
        <source>Earthquakes Map</source>
        <translation>Mappa dei terremoti</translation>
    </message>
    <message>
        <source>magnitude: </source>
        <translation>magnitudo: </translation>
    </message>
    <message>
        <source>
Tsunami Alert</source>
        <translation>
Allerta tsunami</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>&amp;Plate Boundaries</source>
        <translation>&amp;Confini delle placche</translation>
    </message>
    <message>
        <source>Draw the boundaries of the tectonic plates</source>
        <translation>Disegna i confini delle placche tettoniche</translation>
    </message>
    <message>
        <source>&amp;List Only What the Map Shows</source>
        <translation>&amp;Elenca solo ciò che mostra la mappa</translation>
    </message>
    <message>
        <source>The main list shows only the earthquakes in the map&apos;s view</source>
        <translation>La lista principale mostra solo i terremoti nella vista della mappa</translation>
    </message>
</context>
<context>
    <name>TremlaTextField</name>
    <message>
        <source>this link</source>
        <translation>questo collegamento</translation>
    </message>
</context>
<context>
    <name>UrlConnection</name>
    <message>
        <source>The request timed out.</source>
        <translation>La richiesta è scaduta.</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>The feed is too large (more than %1)</source>
        <translation>Il feed è troppo grande (più di %1)</translation>
    </message>
    <message>
        <source>The server declared two different lengths for the document.</source>
        <translation>Il server ha dichiarato due lunghezze diverse per il documento.</translation>
    </message>
    <message>
        <source>The server&apos;s chunked answer could not be read (no chunk of it has a readable size).</source>
        <translation>Impossibile leggere la risposta a blocchi del server (nessun blocco ha una dimensione leggibile).</translation>
    </message>
    <message>
        <source>The connection closed before the whole document arrived (%1 of %2 bytes).</source>
        <translation>La connessione si è chiusa prima dell’arrivo dell’intero documento (%1 di %2 byte).</translation>
    </message>
    <message>
        <source>The server sent compressed data that cannot be decompressed.</source>
        <translation>Il server ha inviato dati compressi che non si possono decomprimere.</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 è una cartella</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 è di sola lettura</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
</context>
<context>
    <name>WatchedPlaceAlerts</name>
    <message>
        <source>%1 from %2</source>
        <translation>a %1 da %2</translation>
    </message>
</context>
<context>
    <name>WatchedPlaceMapPicker</name>
    <message>
        <source>Pick a Place</source>
        <translation>Scegli un luogo</translation>
    </message>
    <message>
        <source>Click the map where the place is; drag to move the map, scroll to zoom.</source>
        <translation>Fai clic sulla mappa dove si trova il luogo; trascina per spostare la mappa, scorri per lo zoom.</translation>
    </message>
</context>
<context>
    <name>WatchedPlaces</name>
    <message>
        <source>My position</source>
        <translation>La mia posizione</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>No program on this desktop can open %1.</source>
        <translation>Nessun programma di questo desktop può aprire %1.</translation>
    </message>
</context>
<context>
    <name>notify::NotificationConditions</name>
    <message>
        <source>No notification service on this desktop</source>
        <translation>Nessun servizio di notifica su questo desktop</translation>
    </message>
</context>
<context>
    <name>notify::NotificationsGroup</name>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Desktop notifications of the earthquakes that were not in the previous download and that meet one of the checked rules</source>
        <translation>Notifiche del desktop per i terremoti assenti nel download precedente che soddisfano una delle regole selezionate</translation>
    </message>
    <message>
        <source>Only while your position is known</source>
        <translation>Solo finché la tua posizione è nota</translation>
    </message>
    <message>
        <source>A tsunami flag</source>
        <translation>Un indicatore di tsunami</translation>
    </message>
    <message>
        <source>PAGER alert level at least:</source>
        <translation>Livello di allerta PAGER almeno:</translation>
    </message>
    <message>
        <source>The impact alert of the USGS PAGER system, which often comes some time after the first report; none: no alert level counts</source>
        <translation>L’allerta d’impatto del sistema PAGER dell’USGS, che spesso arriva un po’ dopo la prima segnalazione; nessuno: nessun livello conta</translation>
    </message>
    <message>
        <source>Position Settings…</source>
        <translation>Impostazioni posizione…</translation>
    </message>
    <message>
        <source>Play a sound with each notification</source>
        <translation>Riproduci un suono a ogni notifica</translation>
    </message>
    <message>
        <source>A warning sound for a tsunami flag, a message sound for the rest, where the notification service plays sounds</source>
        <translation>Un suono di avviso per un indicatore di tsunami, un suono di messaggio per il resto, se il servizio di notifica riproduce suoni</translation>
    </message>
    <message>
        <source>My position is inactive while your position is unknown; the other watched places count. %1</source>
        <translation>La mia posizione è inattiva finché la tua posizione è sconosciuta; gli altri luoghi monitorati contano. %1</translation>
    </message>
    <message>
        <source>Inactive while your position is unknown. %1</source>
        <translation>Inattivo finché la tua posizione è sconosciuta. %1</translation>
    </message>
    <message>
        <source>Inactive: %1</source>
        <translation>Inattivo: %1</translation>
    </message>
    <message>
        <source>Each checked watched place within its radius; My position only while your position is known</source>
        <translation>Ogni luogo monitorato selezionato entro il suo raggio; La mia posizione solo finché la tua posizione è nota</translation>
    </message>
    <message>
        <source>Magnitude %1 or more</source>
        <translation>Magnitudo %1 o più</translation>
    </message>
    <message>
        <source>Within %1 of your position</source>
        <translation>Entro %1 dalla tua posizione</translation>
    </message>
    <message>
        <source>Within the radius of a watched place</source>
        <translation>Entro il raggio di un luogo monitorato</translation>
    </message>
</context>
<context>
    <name>notify::WatchedPlaceDialog</name>
    <message>
        <source>My Position</source>
        <translation>La mia posizione</translation>
    </message>
    <message>
        <source>Add Watched Place</source>
        <translation>Aggiungi luogo monitorato</translation>
    </message>
    <message>
        <source>Edit Watched Place</source>
        <translation>Modifica luogo monitorato</translation>
    </message>
    <message>
        <source>Home, Family, Office…</source>
        <translation>Casa, famiglia, ufficio…</translation>
    </message>
    <message>
        <source>Degrees north; south is negative</source>
        <translation>Gradi nord; il sud è negativo</translation>
    </message>
    <message>
        <source>Degrees east; west is negative</source>
        <translation>Gradi est; l’ovest è negativo</translation>
    </message>
    <message>
        <source>Pick on Map…</source>
        <translation>Scegli sulla mappa…</translation>
    </message>
    <message>
        <source>Choose the position with a click on a map</source>
        <translation>Scegli la posizione con un clic su una mappa</translation>
    </message>
    <message>
        <source>Same as the warning distance</source>
        <translation>Come la distanza di avviso</translation>
    </message>
    <message>
        <source>Notify of earthquakes within the radius</source>
        <translation>Notifica i terremoti entro il raggio</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Latitude, longitude:</source>
        <translation>Latitudine, longitudine:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Raggio:</translation>
    </message>
    <message>
        <source>Remove Place</source>
        <translation>Rimuovi luogo</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitudine</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitudine</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
</context>
<context>
    <name>notify::WatchedPlacesEditor</name>
    <message>
        <source>Where you are</source>
        <translation>Dove ti trovi</translation>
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
        <translation>E</translation>
    </message>
    <message>
        <source>W</source>
        <translation>O</translation>
    </message>
    <message>
        <source>%1 (warning)</source>
        <translation>%1 (avviso)</translation>
    </message>
    <message>
        <source>Watched place</source>
        <translation>Luogo monitorato</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>A new earthquake within the radius of a checked place is notified, naming the nearest one</source>
        <translation>Un nuovo terremoto entro il raggio di un luogo selezionato viene notificato, con il nome del più vicino</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Aggiungi…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifica…</translation>
    </message>
    <message>
        <source>The warning distance of the details, until you give your position a radius of its own</source>
        <translation>La distanza di avviso dei dettagli, finché non dai alla tua posizione un raggio proprio</translation>
    </message>
    <message>
        <source>Watched places</source>
        <translation>Luoghi monitorati</translation>
    </message>
</context>
</TS>
