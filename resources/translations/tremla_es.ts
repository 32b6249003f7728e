<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutPanel</name>
    <message>
        <source>About Tremla</source>
        <translation>Acerca de Tremla</translation>
    </message>
    <message>
        <source>Tremla</source>
        <translation>Tremla</translation>
    </message>
    <message>
        <source>The latest earthquakes reported by the USGS</source>
        <translation>Los últimos terremotos informados por el USGS</translation>
    </message>
    <message>
        <source>Earth imagery: NASA Visible Earth</source>
        <translation>Imágenes de la Tierra: NASA Visible Earth</translation>
    </message>
    <message>
        <source>Earthquake data: U.S. Geological Survey</source>
        <translation>Datos de terremotos: U.S. Geological Survey</translation>
    </message>
    <message>
        <source>Time zone boundaries © timezone-boundary-builder contributors, ODbL</source>
        <translation>Límites de husos horarios © colaboradores de timezone-boundary-builder, ODbL</translation>
    </message>
    <message>
        <source>Map outlines: Made with Natural Earth (public domain)</source>
        <translation>Contornos del mapa: Made with Natural Earth (dominio público)</translation>
    </message>
    <message>
        <source>Map tiles: © OpenStreetMap contributors, ODbL</source>
        <translation>Teselas del mapa: © colaboradores de OpenStreetMap, ODbL</translation>
    </message>
    <message>
        <source>Plate boundaries: P. Bird (2003), PB2002; conversion H. Ahlenius, Nordpil (ODC-By 1.0)</source>
        <translation>Límites de placas: P. Bird (2003), PB2002; conversión H. Ahlenius, Nordpil (ODC-By 1.0)</translation>
    </message>
    <message>
        <source>© 2026 The Tremla developers. MIT License.</source>
        <translation>© 2026 Los desarrolladores de Tremla. Licencia MIT.</translation>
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
        <translation>amarillo</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Demo feed</source>
        <translation>Fuente de demostración</translation>
    </message>
</context>
<context>
    <name>CatalogResultsWindow</name>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Search places</source>
        <translation>Buscar lugares</translation>
    </message>
    <message>
        <source>Earthquakes found</source>
        <translation>Terremotos encontrados</translation>
    </message>
</context>
<context>
    <name>CatalogSearch</name>
    <message>
        <source>No request can be made for the address</source>
        <translation>No se puede hacer ninguna solicitud a la dirección</translation>
    </message>
    <message>
        <source>The service&apos;s count is no number</source>
        <translation>El recuento del servicio no es un número</translation>
    </message>
    <message>
        <source>The service answered %1</source>
        <translation>El servicio respondió %1</translation>
    </message>
</context>
<context>
    <name>CatalogSearchWindow</name>
    <message>
        <source>Search Past Earthquakes</source>
        <translation>Buscar terremotos pasados</translation>
    </message>
    <message>
        <source>Minimum magnitude</source>
        <translation>Magnitud mínima</translation>
    </message>
    <message>
        <source>Maximum magnitude</source>
        <translation>Magnitud máxima</translation>
    </message>
    <message>
        <source>Minimum depth</source>
        <translation>Profundidad mínima</translation>
    </message>
    <message>
        <source> km</source>
        <translation> km</translation>
    </message>
    <message>
        <source>Maximum depth</source>
        <translation>Profundidad máxima</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>En cualquier lugar</translation>
    </message>
    <message>
        <source>Within a radius of my position</source>
        <translation>En un radio alrededor de mi posición</translation>
    </message>
    <message>
        <source>Within a radius of a point</source>
        <translation>En un radio alrededor de un punto</translation>
    </message>
    <message>
        <source>Within a box</source>
        <translation>En un rectángulo</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Earthquakes only</source>
        <translation>Solo terremotos</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Todos los eventos</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Más recientes primero</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Más antiguos primero</translation>
    </message>
    <message>
        <source>Largest first</source>
        <translation>Más fuertes primero</translation>
    </message>
    <message>
        <source>Smallest first</source>
        <translation>Más débiles primero</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dónde</translation>
    </message>
    <message>
        <source>Latitude, longitude, radius</source>
        <translation>Latitud, longitud, radio</translation>
    </message>
    <message>
        <source>South, north, west, east</source>
        <translation>Sur, norte, oeste, este</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Tipo de evento</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Límite</translation>
    </message>
    <message>
        <source>%1 earthquakes match, more than the limit of %2.</source>
        <translation>Coinciden %1 terremotos, más que el límite de %2.</translation>
    </message>
    <message>
        <source>The First %1</source>
        <translation>Los primeros %1</translation>
    </message>
    <message>
        <source>All %1</source>
        <translation>Los %1</translation>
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
        <translation>hasta M%1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>1 earthquake</source>
        <translation>1 terremoto</translation>
    </message>
    <message numerus="yes">
        <source>%n earthquakes</source>
        <translation>
            <numerusform>%n terremoto</numerusform>
            <numerusform>%n terremotos</numerusform>
        </translation>
    </message>
    <message>
        <source>The search starts after it ends.</source>
        <translation>La búsqueda empieza después de terminar.</translation>
    </message>
    <message>
        <source>Your position is not known.</source>
        <translation>No se conoce su posición.</translation>
    </message>
    <message>
        <source>%1 of %2 · %3 kB</source>
        <translation>%1 de %2 · %3 kB</translation>
    </message>
    <message>
        <source>Counting…</source>
        <translation>Contando…</translation>
    </message>
    <message>
        <source>No earthquake matches.</source>
        <translation>Ningún terremoto coincide.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>The service answered: %1
%2</source>
        <translation>El servicio respondió: %1
%2</translation>
    </message>
    <message>
        <source>The answer could not be read: %1</source>
        <translation>No se pudo leer la respuesta: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln earthquakes match.</source>
        <translation>
            <numerusform>Coincide %Ln terremoto.</numerusform>
            <numerusform>Coinciden %Ln terremotos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopNotifications</name>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>DisplayPreferencesGroup</name>
    <message>
        <source>Units and clock</source>
        <translation>Unidades y reloj</translation>
    </message>
    <message>
        <source>Kilometres (km)</source>
        <translation>Kilómetros (km)</translation>
    </message>
    <message>
        <source>Miles (mi)</source>
        <translation>Millas (mi)</translation>
    </message>
    <message>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <source>Your clock</source>
        <translation>Su reloj</translation>
    </message>
    <message>
        <source>Local time at the epicentre</source>
        <translation>Hora local en el epicentro</translation>
    </message>
    <message>
        <source>How long ago</source>
        <translation>Hace cuánto</translation>
    </message>
    <message>
        <source>Distances in</source>
        <translation>Distancias en</translation>
    </message>
    <message>
        <source>Times of the list</source>
        <translation>Horas de la lista</translation>
    </message>
    <message>
        <source>Distances in:</source>
        <translation>Distancias en:</translation>
    </message>
    <message>
        <source>Times of the list:</source>
        <translation>Horas de la lista:</translation>
    </message>
</context>
<context>
    <name>DistanceSourceMenu</name>
    <message>
        <source>Distance from My Position</source>
        <translation>Distancia desde mi posición</translation>
    </message>
    <message>
        <source>Distance from %1</source>
        <translation>Distancia desde %1</translation>
    </message>
</context>
<context>
    <name>EarthquakeTableModel</name>
    <message>
        <source>Time (UTC)</source>
        <translation>Hora (UTC)</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Magnitud</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>New since the previous download</source>
        <translation>Nuevo desde la descarga anterior</translation>
    </message>
    <message>
        <source>Distance from %1</source>
        <translation>Distancia desde %1</translation>
    </message>
    <message>
        <source>Position unknown: %1</source>
        <translation>Posición desconocida: %1</translation>
    </message>
    <message>
        <source>Magnitude type</source>
        <translation>Tipo de magnitud</translation>
    </message>
    <message>
        <source>Review status</source>
        <translation>Estado de revisión</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Tipo de evento</translation>
    </message>
    <message>
        <source>Felt reports</source>
        <translation>Informes de percepción</translation>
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
        <translation>Alerta PAGER</translation>
    </message>
    <message>
        <source>Significance</source>
        <translation>Importancia</translation>
    </message>
    <message>
        <source>Updated (UTC)</source>
        <translation>Actualizado (UTC)</translation>
    </message>
    <message>
        <source>Local time at the epicentre</source>
        <translation>Hora local en el epicentro</translation>
    </message>
    <message>
        <source>Tsunami</source>
        <translation>Tsunami</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Not an earthquake: %1</source>
        <translation>No es un terremoto: %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Antigüedad</translation>
    </message>
</context>
<context>
    <name>EpicentreZone</name>
    <message>
        <source>%1, the offset the feed gives</source>
        <translation>%1, el desfase que da la fuente</translation>
    </message>
    <message>
        <source>%1 (nautical zone)</source>
        <translation>%1 (huso náutico)</translation>
    </message>
    <message>
        <source>%1 at that time</source>
        <translation>%1 en ese momento</translation>
    </message>
    <message>
        <source>nearest land: %1, %2 km, %3</source>
        <translation>tierra más cercana: %1, %2 km, %3</translation>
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
        <translation>Exportar los terremotos mostrados</translation>
    </message>
    <message>
        <source>The earthquakes could not be exported.</source>
        <translation>No se pudieron exportar los terremotos.</translation>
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
        <translation>1 terremoto guardado en %1</translation>
    </message>
    <message>
        <source>Saved %1 earthquakes to %2</source>
        <translation>%1 terremotos guardados en %2</translation>
    </message>
</context>
<context>
    <name>FeedDetailRows</name>
    <message>
        <source>Magnitude type:</source>
        <translation>Tipo de magnitud:</translation>
    </message>
    <message>
        <source>Review status:</source>
        <translation>Estado de revisión:</translation>
    </message>
    <message>
        <source>Event type:</source>
        <translation>Tipo de evento:</translation>
    </message>
    <message>
        <source>Felt reports:</source>
        <translation>Informes de percepción:</translation>
    </message>
    <message>
        <source>Intensities:</source>
        <translation>Intensidades:</translation>
    </message>
    <message>
        <source>PAGER alert level:</source>
        <translation>Nivel de alerta PAGER:</translation>
    </message>
    <message>
        <source>Check tsunami.gov for warnings</source>
        <translation>Consulte las alertas en tsunami.gov</translation>
    </message>
    <message>
        <source>The feed&apos;s tsunami flag is no warning: the tsunami warning centres give those</source>
        <translation>El indicador de tsunami de la fuente no es una alerta: las emiten los centros de alerta de tsunamis</translation>
    </message>
</context>
<context>
    <name>FeedParser</name>
    <message>
        <source>1 earthquake found</source>
        <translation>1 terremoto encontrado</translation>
    </message>
    <message numerus="yes">
        <source>%n earthquakes found</source>
        <translation>
            <numerusform>%n terremoto encontrado</numerusform>
            <numerusform>%n terremotos encontrados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeepWatchingGroup</name>
    <message>
        <source>Keep watching</source>
        <translation>Seguir vigilando</translation>
    </message>
    <message>
        <source>Keep running in the background</source>
        <translation>Seguir en segundo plano</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Iniciar al entrar en la sesión</translation>
    </message>
    <message>
        <source>Keep the last list when a download fails</source>
        <translation>Conservar la última lista si falla una descarga</translation>
    </message>
    <message>
        <source>Keep the selection on the same earthquake</source>
        <translation>Mantener la selección en el mismo terremoto</translation>
    </message>
    <message>
        <source>Start Tremla in the background when you log in</source>
        <translation>Iniciar Tremla en segundo plano al entrar en la sesión</translation>
    </message>
    <message>
        <source>Closing the main window leaves Tremla running in the tray</source>
        <translation>Al cerrar la ventana principal, Tremla sigue en la bandeja del sistema</translation>
    </message>
    <message>
        <source>No tray on this desktop: closing the main window quits</source>
        <translation>Este escritorio no tiene bandeja: cerrar la ventana principal sale del programa</translation>
    </message>
</context>
<context>
    <name>ListCellHints</name>
    <message>
        <source>less than a minute ago</source>
        <translation>hace menos de un minuto</translation>
    </message>
    <message>
        <source>long ago</source>
        <translation>hace mucho</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>hace %1 min</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <translation>hace %1 h</translation>
    </message>
    <message>
        <source>%1 h %2 min ago</source>
        <translation>hace %1 h %2 min</translation>
    </message>
    <message>
        <source>%1 d ago</source>
        <translation>hace %1 d</translation>
    </message>
    <message>
        <source>%1 d %2 h ago</source>
        <translation>hace %1 d %2 h</translation>
    </message>
    <message>
        <source>%1%2 on your clock
%3</source>
        <translation>%1%2 en su reloj
%3</translation>
    </message>
    <message>
        <source>Magnitude revised from %1 to %2 at %3</source>
        <translation>Magnitud revisada de %1 a %2 a las %3</translation>
    </message>
    <message>
        <source>Alert level revised from %1 to %2 at %3</source>
        <translation>Nivel de alerta revisado de %1 a %2 a las %3</translation>
    </message>
    <message>
        <source>Tsunami flag set at %1</source>
        <translation>Indicador de tsunami activado a las %1</translation>
    </message>
</context>
<context>
    <name>ListColumnsMenu</name>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Columnas</translation>
    </message>
</context>
<context>
    <name>LocationServiceProbe</name>
    <message>
        <source>There is no location service on this desktop.</source>
        <translation>No hay servicio de ubicación en este escritorio.</translation>
    </message>
    <message>
        <source>The position source is off.</source>
        <translation>La fuente de posición está desactivada.</translation>
    </message>
    <message>
        <source>The position log %1 cannot be read.</source>
        <translation>No se puede leer el registro de posiciones %1.</translation>
    </message>
    <message>
        <source>Access to your location was refused.</source>
        <translation>Se denegó el acceso a su ubicación.</translation>
    </message>
    <message>
        <source>The location service stopped after an error.</source>
        <translation>El servicio de ubicación se detuvo tras un error.</translation>
    </message>
    <message>
        <source>No position fix has come yet.</source>
        <translation>Aún no hay ninguna posición fijada.</translation>
    </message>
</context>
<context>
    <name>LoginAutostart</name>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>No se puede quitar %1: %2</translation>
    </message>
    <message>
        <source>Cannot make the folder of %1</source>
        <translation>No se puede crear la carpeta de %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>MagnitudeScale</name>
    <message>
        <source>Colour by magnitude, as on the map:</source>
        <translation>Color según la magnitud, como en el mapa:</translation>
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
        <translation>La fuente listada; se elige en las preferencias</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>Reload the feed now</source>
        <translation>Recargar la fuente ahora</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Automatic Reload</source>
        <translation>Recarga &amp;automática</translation>
    </message>
    <message>
        <source>Enable automatic reload</source>
        <translation>Activar la recarga automática</translation>
    </message>
    <message>
        <source>&amp;Notifications</source>
        <translation>&amp;Notificaciones</translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <translation>&amp;Mapa</translation>
    </message>
    <message>
        <source>Show all listed earthquakes on a map</source>
        <translation>Mostrar todos los terremotos listados en un mapa</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Show &amp;Details</source>
        <translation>Mostrar &amp;detalles</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Preferencias…</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>&amp;Search Past Earthquakes…</source>
        <translation>Buscar terremotos &amp;pasados…</translation>
    </message>
    <message>
        <source>&amp;Export Shown Earthquakes…</source>
        <translation>&amp;Exportar los terremotos mostrados…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation>&amp;Cerrar ventana</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>Enviar &amp;comentarios…</translation>
    </message>
    <message>
        <source>Tremla in the &amp;Software Centre</source>
        <translation>Tremla en el centro de &amp;software</translation>
    </message>
    <message>
        <source>&amp;About Tremla</source>
        <translation>&amp;Acerca de Tremla</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Open the earthquake&apos;s details</source>
        <translation>Abrir los detalles del terremoto</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Made with Natural Earth</source>
        <translation>Made with Natural Earth</translation>
    </message>
    <message>
        <source>Plate boundaries: P. Bird (2003), PB2002; conversion H. Ahlenius, Nordpil (ODC-By 1.0)</source>
        <translation>Límites de placas: P. Bird (2003), PB2002; conversión H. Ahlenius, Nordpil (ODC-By 1.0)</translation>
    </message>
    <message>
        <source>© OpenStreetMap contributors</source>
        <translation>© colaboradores de OpenStreetMap</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Magnitud</translation>
    </message>
    <message>
        <source>Tsunami flag</source>
        <translation>Indicador de tsunami</translation>
    </message>
    <message>
        <source>the map data&apos;s copyright page</source>
        <translation>la página de derechos de los datos del mapa</translation>
    </message>
</context>
<context>
    <name>NotificationTexts</name>
    <message>
        <source>%1 from here</source>
        <translation>a %1 de aquí</translation>
    </message>
    <message>
        <source>Alert level %1</source>
        <translation>Nivel de alerta %1</translation>
    </message>
    <message>
        <source>Tsunami flag</source>
        <translation>Indicador de tsunami</translation>
    </message>
    <message numerus="yes">
        <source>%n more new earthquakes above M%1, the strongest %2</source>
        <translation>
            <numerusform>%n terremoto nuevo más por encima de M%1, el más fuerte %2</numerusform>
            <numerusform>%n terremotos nuevos más por encima de M%1, el más fuerte %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new earthquakes above M%1</source>
        <translation>
            <numerusform>%n terremoto nuevo por encima de M%1</numerusform>
            <numerusform>%n terremotos nuevos por encima de M%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1, antes %2</translation>
    </message>
    <message>
        <source>alert level %1</source>
        <translation>nivel de alerta %1</translation>
    </message>
    <message>
        <source>, was %1</source>
        <translation>, antes %1</translation>
    </message>
    <message>
        <source>tsunami flag set</source>
        <translation>indicador de tsunami activado</translation>
    </message>
    <message>
        <source>Revised: %1</source>
        <translation>Revisado: %1</translation>
    </message>
</context>
<context>
    <name>PlateBoundaries</name>
    <message>
        <source>Subduction zone</source>
        <translation>Zona de subducción</translation>
    </message>
    <message>
        <source>Ridge or rift</source>
        <translation>Dorsal o rift</translation>
    </message>
    <message>
        <source>Transform fault</source>
        <translation>Falla transformante</translation>
    </message>
    <message>
        <source>Other boundary</source>
        <translation>Otro límite</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarga</translation>
    </message>
    <message>
        <source>Automatic reload:</source>
        <translation>Recarga automática:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activada</translation>
    </message>
    <message>
        <source>Every (minutes):</source>
        <translation>Cada (minutos):</translation>
    </message>
    <message>
        <source>Minutes between automatic reloads</source>
        <translation>Minutos entre recargas automáticas</translation>
    </message>
    <message>
        <source>Earthquakes listed</source>
        <translation>Terremotos listados</translation>
    </message>
    <message>
        <source>Time period:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>Past hour</source>
        <translation>Última hora</translation>
    </message>
    <message>
        <source>Past day</source>
        <translation>Último día</translation>
    </message>
    <message>
        <source>Past week</source>
        <translation>Última semana</translation>
    </message>
    <message>
        <source>Past month</source>
        <translation>Último mes</translation>
    </message>
    <message>
        <source>Magnitude filter:</source>
        <translation>Filtro de magnitud:</translation>
    </message>
    <message>
        <source>Minimum magnitude:</source>
        <translation>Magnitud mínima:</translation>
    </message>
    <message>
        <source>Minimum magnitude</source>
        <translation>Magnitud mínima</translation>
    </message>
    <message>
        <source>Alternating row backgrounds</source>
        <translation>Fondos de fila alternos</translation>
    </message>
    <message>
        <source>Warnings in the details</source>
        <translation>Avisos en los detalles</translation>
    </message>
    <message>
        <source>From magnitude:</source>
        <translation>Desde la magnitud:</translation>
    </message>
    <message>
        <source>Magnitude from which to warn</source>
        <translation>Magnitud a partir de la cual avisar</translation>
    </message>
    <message>
        <source>Within (km):</source>
        <translation>Dentro de (km):</translation>
    </message>
    <message>
        <source>Distance in kilometres within which to warn</source>
        <translation>Distancia en kilómetros dentro de la cual avisar</translation>
    </message>
    <message>
        <source>Your position</source>
        <translation>Su posición</translation>
    </message>
    <message>
        <source>From the desktop&apos;s location service</source>
        <translation>Del servicio de ubicación del escritorio</translation>
    </message>
    <message>
        <source>Fixed:</source>
        <translation>Fija:</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>-90 to 90</source>
        <translation>-90 a 90</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>-180 to 180</source>
        <translation>-180 a 180</translation>
    </message>
    <message>
        <source>Off: no distances</source>
        <translation>Desactivada: sin distancias</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restablecer valores</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PreferencesController</name>
    <message>
        <source>Replaying the recorded positions of %1.</source>
        <translation>Reproduciendo las posiciones grabadas de %1.</translation>
    </message>
    <message>
        <source>For this run the position comes from the command line or TREMLA_POSITION_SOURCE; the choice here applies from the next start.</source>
        <translation>En esta ejecución la posición viene de la línea de órdenes o de TREMLA_POSITION_SOURCE; la elección de aquí se aplica desde el próximo inicio.</translation>
    </message>
    <message>
        <source>Enter the latitude and longitude in degrees.</source>
        <translation>Introduzca la latitud y la longitud en grados.</translation>
    </message>
    <message>
        <source>Within (mi):</source>
        <translation>Dentro de (mi):</translation>
    </message>
    <message>
        <source>Distance in miles within which to warn</source>
        <translation>Distancia en millas dentro de la cual avisar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Turn off notifications of new earthquakes</source>
        <translation>Desactivar las notificaciones de terremotos nuevos</translation>
    </message>
    <message>
        <source>Turn on notifications of new earthquakes</source>
        <translation>Activar las notificaciones de terremotos nuevos</translation>
    </message>
</context>
<context>
    <name>SearchAssist</name>
    <message>
        <source>No earthquakes match</source>
        <translation>Ningún terremoto coincide</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The running Tremla did not answer: %1</source>
        <translation>El Tremla en ejecución no respondió: %1</translation>
    </message>
    <message>
        <source>The running Tremla did not answer: %1 is locked</source>
        <translation>El Tremla en ejecución no respondió: %1 está bloqueado</translation>
    </message>
    <message>
        <source>Cannot listen on %1: %2</source>
        <translation>No se puede escuchar en %1: %2</translation>
    </message>
</context>
<context>
    <name>SortByMenu</name>
    <message>
        <source>Sort &amp;By</source>
        <translation>Ordenar &amp;por</translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation>&amp;Ascendente</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>&amp;Descendente</translation>
    </message>
</context>
<context>
    <name>StatusModel</name>
    <message>
        <source>Not loaded yet</source>
        <translation>Aún sin cargar</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Updated at %1</source>
        <translation>Actualizado a las %1</translation>
    </message>
    <message>
        <source>Checked at %1 (no change)</source>
        <translation>Comprobado a las %1 (sin cambios)</translation>
    </message>
    <message>
        <source>Download failed at %1</source>
        <translation>La descarga falló a las %1</translation>
    </message>
    <message>
        <source> · showing the list from %1</source>
        <translation> · se muestra la lista de las %1</translation>
    </message>
    <message>
        <source>Saved list from %1 · updating…</source>
        <translation>Lista guardada de las %1 · actualizando…</translation>
    </message>
    <message>
        <source> · paused while the alert is open</source>
        <translation> · en pausa mientras la alerta está abierta</translation>
    </message>
    <message numerus="yes">
        <source> · next in %n min</source>
        <translation>
            <numerusform> · siguiente en %n min</numerusform>
            <numerusform> · siguiente en %n min</numerusform>
        </translation>
    </message>
    <message>
        <source> · Position unknown</source>
        <translation> · Posición desconocida</translation>
    </message>
    <message>
        <source>past hour</source>
        <translation>última hora</translation>
    </message>
    <message>
        <source>past day</source>
        <translation>último día</translation>
    </message>
    <message>
        <source>past week</source>
        <translation>última semana</translation>
    </message>
    <message>
        <source>past month</source>
        <translation>último mes</translation>
    </message>
    <message>
        <source>M%1+</source>
        <translation>M%1+</translation>
    </message>
    <message>
        <source>All magnitudes</source>
        <translation>Todas las magnitudes</translation>
    </message>
</context>
<context>
    <name>Stepper</name>
    <message>
        <source>Increase</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Disminuir</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>%1 h ago</source>
        <translation>hace %1 h</translation>
    </message>
    <message>
        <source>%1 d ago</source>
        <translation>hace %1 d</translation>
    </message>
    <message>
        <source>Show Tremla</source>
        <translation>Mostrar Tremla</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>New earthquakes over your notification thresholds</source>
        <translation>Terremotos nuevos por encima de sus umbrales de notificación</translation>
    </message>
    <message>
        <source>The window shows what went wrong</source>
        <translation>La ventana muestra qué falló</translation>
    </message>
    <message>
        <source>Tremla keeps running</source>
        <translation>Tremla sigue en ejecución</translation>
    </message>
    <message>
        <source>It watches the feed in the background. Its icon in the tray shows the window again; Quit in the icon&apos;s menu ends it.</source>
        <translation>Vigila la fuente en segundo plano. Su icono en la bandeja vuelve a mostrar la ventana; Salir en el menú del icono lo cierra.</translation>
    </message>
</context>
<context>
    <name>TremlaAppDelegate</name>
    <message>
        <source>Search places</source>
        <translation>Buscar lugares</translation>
    </message>
    <message>
        <source>Earthquakes</source>
        <translation>Terremotos</translation>
    </message>
    <message>
        <source>Disable automatic reload</source>
        <translation>Desactivar la recarga automática</translation>
    </message>
    <message>
        <source>Enable automatic reload</source>
        <translation>Activar la recarga automática</translation>
    </message>
    <message>
        <source>1 earthquake found in the map&apos;s view</source>
        <translation>1 terremoto encontrado en la vista del mapa</translation>
    </message>
    <message numerus="yes">
        <source>%n earthquakes found in the map&apos;s view</source>
        <translation>
            <numerusform>%n terremoto encontrado en la vista del mapa</numerusform>
            <numerusform>%n terremotos encontrados en la vista del mapa</numerusform>
        </translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Error de red</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Versión %1 (%2)</translation>
    </message>
    <message>
        <source>the feedback mail</source>
        <translation>el correo de comentarios</translation>
    </message>
    <message>
        <source>Tremla&apos;s page in the software centre</source>
        <translation>la página de Tremla en el centro de software</translation>
    </message>
    <message>
        <source>All Earthquakes Map</source>
        <translation>Mapa de todos los terremotos</translation>
    </message>
    <message>
        <source>Settings cannot be saved: %1</source>
        <translation>No se pueden guardar los ajustes: %1</translation>
    </message>
    <message>
        <source>Tremla works as before, but the changes you make last only until it quits. The settings file is left as it is.</source>
        <translation>Tremla funciona como antes, pero sus cambios solo duran hasta que se cierre. El archivo de ajustes se deja como está.</translation>
    </message>
    <message>
        <source>The settings file could not be read</source>
        <translation>No se pudo leer el archivo de ajustes</translation>
    </message>
    <message>
        <source>It is kept as %1. A new settings file holds the settings that could be read and saves your changes again.</source>
        <translation>Se conserva como %1. Un archivo de ajustes nuevo guarda los ajustes que se pudieron leer y vuelve a guardar sus cambios.</translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1.</source>
        <translation>El servidor respondió con el estado HTTP %1.</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>El servidor respondió %1 %2.</translation>
    </message>
    <message>
        <source>

No automatic reload before %1.</source>
        <translation>

Sin recarga automática antes de las %1.</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Error de descarga: %1</translation>
    </message>
    <message>
        <source>Error parsing data</source>
        <translation>Error al leer los datos</translation>
    </message>
</context>
<context>
    <name>TremlaInfo</name>
    <message>
        <source>Earthquake Details</source>
        <translation>Detalles del terremoto</translation>
    </message>
    <message>
        <source>Event ID:</source>
        <translation>ID del evento:</translation>
    </message>
    <message>
        <source>Magnitude:</source>
        <translation>Magnitud:</translation>
    </message>
    <message>
        <source>Strong earthquake: at or above the magnitude warning</source>
        <translation>Terremoto fuerte: igual o superior al aviso de magnitud</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Lugar:</translation>
    </message>
    <message>
        <source>Coordinates:</source>
        <translation>Coordenadas:</translation>
    </message>
    <message>
        <source>Depth:</source>
        <translation>Profundidad:</translation>
    </message>
    <message>
        <source>Time (UTC):</source>
        <translation>Hora (UTC):</translation>
    </message>
    <message>
        <source>Local time:</source>
        <translation>Hora local:</translation>
    </message>
    <message>
        <source>Updated (UTC):</source>
        <translation>Actualizado (UTC):</translation>
    </message>
    <message>
        <source>Tsunami:</source>
        <translation>Tsunami:</translation>
    </message>
    <message>
        <source>Distance from here:</source>
        <translation>Distancia desde aquí:</translation>
    </message>
    <message>
        <source>Near: within the distance warning</source>
        <translation>Cerca: dentro del aviso de distancia</translation>
    </message>
    <message>
        <source>Show in &amp;Browser</source>
        <translation>Mostrar en el &amp;navegador</translation>
    </message>
    <message>
        <source>Open the earthquake&apos;s USGS event page</source>
        <translation>Abrir la página del evento del USGS</translation>
    </message>
    <message>
        <source>Show &amp;Map</source>
        <translation>Mostrar &amp;mapa</translation>
    </message>
    <message>
        <source>Show this earthquake on a map</source>
        <translation>Mostrar este terremoto en un mapa</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation>&amp;Cerrar ventana</translation>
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
        <translation>Revisado:</translation>
    </message>
    <message>
        <source>Tsunami Alert</source>
        <translation>Alerta de tsunami</translation>
    </message>
    <message>
        <source>Distance from %1:</source>
        <translation>Distancia desde %1:</translation>
    </message>
    <message>
        <source>Current Location Unknown</source>
        <translation>Ubicación actual desconocida</translation>
    </message>
    <message>
        <source>Tsunami hazard sign</source>
        <translation>Señal de peligro de tsunami</translation>
    </message>
    <message>
        <source>the event page</source>
        <translation>la página del evento</translation>
    </message>
</context>
<context>
    <name>TremlaMapController</name>
    <message>
        <source>Earthquakes Map</source>
        <translation>Mapa de terremotos</translation>
    </message>
    <message>
        <source>magnitude: </source>
        <translation>magnitud: </translation>
    </message>
    <message>
        <source>
Tsunami Alert</source>
        <translation>
Alerta de tsunami</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>&amp;Plate Boundaries</source>
        <translation>&amp;Límites de placas</translation>
    </message>
    <message>
        <source>Draw the boundaries of the tectonic plates</source>
        <translation>Dibujar los límites de las placas tectónicas</translation>
    </message>
    <message>
        <source>&amp;List Only What the Map Shows</source>
        <translation>Listar solo lo que muestra el &amp;mapa</translation>
    </message>
    <message>
        <source>The main list shows only the earthquakes in the map&apos;s view</source>
        <translation>La lista principal muestra solo los terremotos de la vista del mapa</translation>
    </message>
</context>
<context>
    <name>TremlaTextField</name>
    <message>
        <source>this link</source>
        <translation>este enlace</translation>
    </message>
</context>
<context>
    <name>UrlConnection</name>
    <message>
        <source>The request timed out.</source>
        <translation>La solicitud agotó el tiempo de espera.</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>The feed is too large (more than %1)</source>
        <translation>La fuente es demasiado grande (más de %1)</translation>
    </message>
    <message>
        <source>The server declared two different lengths for the document.</source>
        <translation>El servidor declaró dos longitudes distintas para el documento.</translation>
    </message>
    <message>
        <source>The server&apos;s chunked answer could not be read (no chunk of it has a readable size).</source>
        <translation>No se pudo leer la respuesta por fragmentos del servidor (ningún fragmento tiene un tamaño legible).</translation>
    </message>
    <message>
        <source>The connection closed before the whole document arrived (%1 of %2 bytes).</source>
        <translation>La conexión se cerró antes de que llegara todo el documento (%1 de %2 bytes).</translation>
    </message>
    <message>
        <source>The server sent compressed data that cannot be decompressed.</source>
        <translation>El servidor envió datos comprimidos que no se pueden descomprimir.</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 es una carpeta</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 es de solo lectura</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
</context>
<context>
    <name>WatchedPlaceAlerts</name>
    <message>
        <source>%1 from %2</source>
        <translation>a %1 de %2</translation>
    </message>
</context>
<context>
    <name>WatchedPlaceMapPicker</name>
    <message>
        <source>Pick a Place</source>
        <translation>Elegir un lugar</translation>
    </message>
    <message>
        <source>Click the map where the place is; drag to move the map, scroll to zoom.</source>
        <translation>Haga clic en el mapa donde está el lugar; arrastre para mover el mapa y desplace para ampliar.</translation>
    </message>
</context>
<context>
    <name>WatchedPlaces</name>
    <message>
        <source>My position</source>
        <translation>Mi posición</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>No program on this desktop can open %1.</source>
        <translation>Ningún programa de este escritorio puede abrir %1.</translation>
    </message>
</context>
<context>
    <name>notify::NotificationConditions</name>
    <message>
        <source>No notification service on this desktop</source>
        <translation>No hay servicio de notificaciones en este escritorio</translation>
    </message>
</context>
<context>
    <name>notify::NotificationsGroup</name>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Desktop notifications of the earthquakes that were not in the previous download and that meet one of the checked rules</source>
        <translation>Notificaciones de escritorio de los terremotos que no estaban en la descarga anterior y que cumplen una de las reglas marcadas</translation>
    </message>
    <message>
        <source>Only while your position is known</source>
        <translation>Solo mientras se conozca su posición</translation>
    </message>
    <message>
        <source>A tsunami flag</source>
        <translation>Un indicador de tsunami</translation>
    </message>
    <message>
        <source>PAGER alert level at least:</source>
        <translation>Nivel de alerta PAGER mínimo:</translation>
    </message>
    <message>
        <source>The impact alert of the USGS PAGER system, which often comes some time after the first report; none: no alert level counts</source>
        <translation>La alerta de impacto del sistema PAGER del USGS, que suele llegar algo después del primer informe; ninguno: ningún nivel de alerta cuenta</translation>
    </message>
    <message>
        <source>Position Settings…</source>
        <translation>Ajustes de posición…</translation>
    </message>
    <message>
        <source>Play a sound with each notification</source>
        <translation>Reproducir un sonido con cada notificación</translation>
    </message>
    <message>
        <source>A warning sound for a tsunami flag, a message sound for the rest, where the notification service plays sounds</source>
        <translation>Un sonido de aviso para un indicador de tsunami y un sonido de mensaje para el resto, si el servicio de notificaciones reproduce sonidos</translation>
    </message>
    <message>
        <source>My position is inactive while your position is unknown; the other watched places count. %1</source>
        <translation>Mi posición está inactiva mientras su posición sea desconocida; los demás lugares vigilados cuentan. %1</translation>
    </message>
    <message>
        <source>Inactive while your position is unknown. %1</source>
        <translation>Inactivo mientras su posición sea desconocida. %1</translation>
    </message>
    <message>
        <source>Inactive: %1</source>
        <translation>Inactivo: %1</translation>
    </message>
    <message>
        <source>Each checked watched place within its radius; My position only while your position is known</source>
        <translation>Cada lugar vigilado marcado dentro de su radio; Mi posición solo mientras se conozca su posición</translation>
    </message>
    <message>
        <source>Magnitude %1 or more</source>
        <translation>Magnitud %1 o más</translation>
    </message>
    <message>
        <source>Within %1 of your position</source>
        <translation>A menos de %1 de su posición</translation>
    </message>
    <message>
        <source>Within the radius of a watched place</source>
        <translation>Dentro del radio de un lugar vigilado</translation>
    </message>
</context>
<context>
    <name>notify::WatchedPlaceDialog</name>
    <message>
        <source>My Position</source>
        <translation>Mi posición</translation>
    </message>
    <message>
        <source>Add Watched Place</source>
        <translation>Añadir lugar vigilado</translation>
    </message>
    <message>
        <source>Edit Watched Place</source>
        <translation>Editar lugar vigilado</translation>
    </message>
    <message>
        <source>Home, Family, Office…</source>
        <translation>Casa, familia, oficina…</translation>
    </message>
    <message>
        <source>Degrees north; south is negative</source>
        <translation>Grados norte; el sur es negativo</translation>
    </message>
    <message>
        <source>Degrees east; west is negative</source>
        <translation>Grados este; el oeste es negativo</translation>
    </message>
    <message>
        <source>Pick on Map…</source>
        <translation>Elegir en el mapa…</translation>
    </message>
    <message>
        <source>Choose the position with a click on a map</source>
        <translation>Elegir la posición con un clic en un mapa</translation>
    </message>
    <message>
        <source>Same as the warning distance</source>
        <translation>Igual que la distancia de aviso</translation>
    </message>
    <message>
        <source>Notify of earthquakes within the radius</source>
        <translation>Notificar los terremotos dentro del radio</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Latitude, longitude:</source>
        <translation>Latitud, longitud:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radio:</translation>
    </message>
    <message>
        <source>Remove Place</source>
        <translation>Quitar lugar</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
</context>
<context>
    <name>notify::WatchedPlacesEditor</name>
    <message>
        <source>Where you are</source>
        <translation>Donde está usted</translation>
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
        <translation>%1 (aviso)</translation>
    </message>
    <message>
        <source>Watched place</source>
        <translation>Lugar vigilado</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>A new earthquake within the radius of a checked place is notified, naming the nearest one</source>
        <translation>Se notifica un terremoto nuevo dentro del radio de un lugar marcado, nombrando el más cercano</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Añadir…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>The warning distance of the details, until you give your position a radius of its own</source>
        <translation>La distancia de aviso de los detalles, hasta que dé a su posición un radio propio</translation>
    </message>
    <message>
        <source>Watched places</source>
        <translation>Lugares vigilados</translation>
    </message>
</context>
</TS>
