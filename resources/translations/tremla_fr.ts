<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutPanel</name>
    <message>
        <source>About Tremla</source>
        <translation>À propos de Tremla</translation>
    </message>
    <message>
        <source>Tremla</source>
        <translation>Tremla</translation>
    </message>
    <message>
        <source>The latest earthquakes reported by the USGS</source>
        <translation>Les derniers séismes signalés par l’USGS</translation>
    </message>
    <message>
        <source>Earth imagery: NASA Visible Earth</source>
        <translation>Images de la Terre : NASA Visible Earth</translation>
    </message>
    <message>
        <source>Earthquake data: U.S. Geological Survey</source>
        <translation>Données sismiques : U.S. Geological Survey</translation>
    </message>
    <message>
        <source>Time zone boundaries © timezone-boundary-builder contributors, ODbL</source>
        <translation>Limites des fuseaux horaires © contributeurs de timezone-boundary-builder, ODbL</translation>
    </message>
    <message>
        <source>Map outlines: Made with Natural Earth (public domain)</source>
        <translation>Contours de la carte : Made with Natural Earth (domaine public)</translation>
    </message>
    <message>
        <source>Map tiles: © OpenStreetMap contributors, ODbL</source>
        <translation>Tuiles de la carte : © contributeurs d’OpenStreetMap, ODbL</translation>
    </message>
    <message>
        <source>Plate boundaries: P. Bird (2003), PB2002; conversion H. Ahlenius, Nordpil (ODC-By 1.0)</source>
        <translation>Limites des plaques : P. Bird (2003), PB2002 ; conversion H. Ahlenius, Nordpil (ODC-By 1.0)</translation>
    </message>
    <message>
        <source>© 2026 The Tremla developers. MIT License.</source>
        <translation>© 2026 Les développeurs de Tremla. Licence MIT.</translation>
    </message>
</context>
<context>
    <name>AlertLevel</name>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Demo feed</source>
        <translation>Flux de démonstration</translation>
    </message>
</context>
<context>
    <name>CatalogResultsWindow</name>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Search places</source>
        <translation>Rechercher des lieux</translation>
    </message>
    <message>
        <source>Earthquakes found</source>
        <translation>Séismes trouvés</translation>
    </message>
</context>
<context>
    <name>CatalogSearch</name>
    <message>
        <source>No request can be made for the address</source>
        <translation>Aucune requête n’est possible pour l’adresse</translation>
    </message>
    <message>
        <source>The service&apos;s count is no number</source>
        <translation>Le décompte du service n’est pas un nombre</translation>
    </message>
    <message>
        <source>The service answered %1</source>
        <translation>Le service a répondu %1</translation>
    </message>
</context>
<context>
    <name>CatalogSearchWindow</name>
    <message>
        <source>Search Past Earthquakes</source>
        <translation>Rechercher des séismes passés</translation>
    </message>
    <message>
        <source>Minimum magnitude</source>
        <translation>Magnitude minimale</translation>
    </message>
    <message>
        <source>Maximum magnitude</source>
        <translation>Magnitude maximale</translation>
    </message>
    <message>
        <source>Minimum depth</source>
        <translation>Profondeur minimale</translation>
    </message>
    <message>
        <source> km</source>
        <translation> km</translation>
    </message>
    <message>
        <source>Maximum depth</source>
        <translation>Profondeur maximale</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>Partout</translation>
    </message>
    <message>
        <source>Within a radius of my position</source>
        <translation>Dans un rayon autour de ma position</translation>
    </message>
    <message>
        <source>Within a radius of a point</source>
        <translation>Dans un rayon autour d’un point</translation>
    </message>
    <message>
        <source>Within a box</source>
        <translation>Dans un rectangle</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Earthquakes only</source>
        <translation>Séismes seulement</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Tous les événements</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Plus récents d’abord</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Plus anciens d’abord</translation>
    </message>
    <message>
        <source>Largest first</source>
        <translation>Plus forts d’abord</translation>
    </message>
    <message>
        <source>Smallest first</source>
        <translation>Plus faibles d’abord</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Où</translation>
    </message>
    <message>
        <source>Latitude, longitude, radius</source>
        <translation>Latitude, longitude, rayon</translation>
    </message>
    <message>
        <source>South, north, west, east</source>
        <translation>Sud, nord, ouest, est</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Type d’événement</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>%1 earthquakes match, more than the limit of %2.</source>
        <translation>%1 séismes correspondent, plus que la limite de %2.</translation>
    </message>
    <message>
        <source>The First %1</source>
        <translation>Les %1 premiers</translation>
    </message>
    <message>
        <source>All %1</source>
        <translation>Les %1</translation>
    </message>
    <message>
        <source>M%1 to %2</source>
        <translation>M%1 à %2</translation>
    </message>
    <message>
        <source>M%1+</source>
        <translation>M%1+</translation>
    </message>
    <message>
        <source>up to M%1</source>
        <translation>jusqu’à M%1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 au %2</translation>
    </message>
    <message>
        <source>1 earthquake</source>
        <translation>1 séisme</translation>
    </message>
    <message numerus="yes">
        <source>%n earthquakes</source>
        <translation>
            <numerusform>%n séisme</numerusform>
            <numerusform>%n séismes</numerusform>
        </translation>
    </message>
    <message>
        <source>The search starts after it ends.</source>
        <translation>La recherche commence après sa fin.</translation>
    </message>
    <message>
        <source>Your position is not known.</source>
        <translation>Votre position est inconnue.</translation>
    </message>
    <message>
        <source>%1 of %2 · %3 kB</source>
        <translation>%1 sur %2 · %3 ko</translation>
    </message>
    <message>
        <source>Counting…</source>
        <translation>Décompte…</translation>
    </message>
    <message>
        <source>No earthquake matches.</source>
        <translation>Aucun séisme ne correspond.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>The service answered: %1
%2</source>
        <translation>Le service a répondu : %1
%2</translation>
    </message>
    <message>
        <source>The answer could not be read: %1</source>
        <translation>La réponse n’a pas pu être lue : %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln earthquakes match.</source>
        <translation>
            <numerusform>%Ln séisme correspond.</numerusform>
            <numerusform>%Ln séismes correspondent.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopNotifications</name>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>DisplayPreferencesGroup</name>
    <message>
        <source>Units and clock</source>
        <translation>Unités et horloge</translation>
    </message>
    <message>
        <source>Kilometres (km)</source>
        <translation>Kilomètres (km)</translation>
    </message>
    <message>
        <source>Miles (mi)</source>
        <translation>Milles (mi)</translation>
    </message>
    <message>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <source>Your clock</source>
        <translation>Votre horloge</translation>
    </message>
    <message>
        <source>Local time at the epicentre</source>
        <translation>Heure locale à l’épicentre</translation>
    </message>
    <message>
        <source>How long ago</source>
        <translation>Il y a combien de temps</translation>
    </message>
    <message>
        <source>Distances in</source>
        <translation>Distances en</translation>
    </message>
    <message>
        <source>Times of the list</source>
        <translation>Heures de la liste</translation>
    </message>
    <message>
        <source>Distances in:</source>
        <translation>Distances en :</translation>
    </message>
    <message>
        <source>Times of the list:</source>
        <translation>Heures de la liste :</translation>
    </message>
</context>
<context>
    <name>DistanceSourceMenu</name>
    <message>
        <source>Distance from My Position</source>
        <translation>Distance depuis ma position</translation>
    </message>
    <message>
        <source>Distance from %1</source>
        <translation>Distance depuis %1</translation>
    </message>
</context>
<context>
    <name>EarthquakeTableModel</name>
    <message>
        <source>Time (UTC)</source>
        <translation>Heure (UTC)</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Magnitude</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>New since the previous download</source>
        <translation>Nouveau depuis le téléchargement précédent</translation>
    </message>
    <message>
        <source>Distance from %1</source>
        <translation>Distance depuis %1</translation>
    </message>
    <message>
        <source>Position unknown: %1</source>
        <translation>Position inconnue : %1</translation>
    </message>
    <message>
        <source>Magnitude type</source>
        <translation>Type de magnitude</translation>
    </message>
    <message>
        <source>Review status</source>
        <translation>Statut de révision</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Type d’événement</translation>
    </message>
    <message>
        <source>Felt reports</source>
        <translation>Témoignages</translation>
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
        <translation>Alerte PAGER</translation>
    </message>
    <message>
        <source>Significance</source>
        <translation>Importance</translation>
    </message>
    <message>
        <source>Updated (UTC)</source>
        <translation>Mis à jour (UTC)</translation>
    </message>
    <message>
        <source>Local time at the epicentre</source>
        <translation>Heure locale à l’épicentre</translation>
    </message>
    <message>
        <source>Tsunami</source>
        <translation>Tsunami</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Not an earthquake: %1</source>
        <translation>Pas un séisme : %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Ancienneté</translation>
    </message>
</context>
<context>
    <name>EpicentreZone</name>
    <message>
        <source>%1, the offset the feed gives</source>
        <translation>%1, le décalage donné par le flux</translation>
    </message>
    <message>
        <source>%1 (nautical zone)</source>
        <translation>%1 (fuseau nautique)</translation>
    </message>
    <message>
        <source>%1 at that time</source>
        <translation>%1 à ce moment</translation>
    </message>
    <message>
        <source>nearest land: %1, %2 km, %3</source>
        <translation>terre la plus proche : %1, %2 km, %3</translation>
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
        <translation>Exporter les séismes affichés</translation>
    </message>
    <message>
        <source>The earthquakes could not be exported.</source>
        <translation>Les séismes n’ont pas pu être exportés.</translation>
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
        <translation>1 séisme enregistré dans %1</translation>
    </message>
    <message>
        <source>Saved %1 earthquakes to %2</source>
        <translation>%1 séismes enregistrés dans %2</translation>
    </message>
</context>
<context>
    <name>FeedDetailRows</name>
    <message>
        <source>Magnitude type:</source>
        <translation>Type de magnitude :</translation>
    </message>
    <message>
        <source>Review status:</source>
        <translation>Statut de révision :</translation>
    </message>
    <message>
        <source>Event type:</source>
        <translation>Type d’événement :</translation>
    </message>
    <message>
        <source>Felt reports:</source>
        <translation>Témoignages :</translation>
    </message>
    <message>
        <source>Intensities:</source>
        <translation>Intensités :</translation>
    </message>
    <message>
        <source>PAGER alert level:</source>
        <translation>Niveau d’alerte PAGER :</translation>
    </message>
    <message>
        <source>Check tsunami.gov for warnings</source>
        <translation>Consultez les alertes sur tsunami.gov</translation>
    </message>
    <message>
        <source>The feed&apos;s tsunami flag is no warning: the tsunami warning centres give those</source>
        <translation>L’indicateur de tsunami du flux n’est pas une alerte : ce sont les centres d’alerte aux tsunamis qui les donnent</translation>
    </message>
</context>
<context>
    <name>FeedParser</name>
    <message>
        <source>1 earthquake found</source>
        <translation>1 séisme trouvé</translation>
    </message>
    <message numerus="yes">
        <source>%n earthquakes found</source>
        <translation>
            <numerusform>%n séisme trouvé</numerusform>
            <numerusform>%n séismes trouvés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeepWatchingGroup</name>
    <message>
        <source>Keep watching</source>
        <translation>Continuer à surveiller</translation>
    </message>
    <message>
        <source>Keep running in the background</source>
        <translation>Continuer en arrière-plan</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Démarrer à l’ouverture de session</translation>
    </message>
    <message>
        <source>Keep the last list when a download fails</source>
        <translation>Garder la dernière liste si un téléchargement échoue</translation>
    </message>
    <message>
        <source>Keep the selection on the same earthquake</source>
        <translation>Garder la sélection sur le même séisme</translation>
    </message>
    <message>
        <source>Start Tremla in the background when you log in</source>
        <translation>Démarrer Tremla en arrière-plan à l’ouverture de session</translation>
    </message>
    <message>
        <source>Closing the main window leaves Tremla running in the tray</source>
        <translation>Fermer la fenêtre principale laisse Tremla tourner dans la zone de notification</translation>
    </message>
    <message>
        <source>No tray on this desktop: closing the main window quits</source>
        <translation>Pas de zone de notification sur ce bureau : fermer la fenêtre principale quitte Tremla</translation>
    </message>
</context>
<context>
    <name>ListCellHints</name>
    <message>
        <source>less than a minute ago</source>
        <translation>il y a moins d’une minute</translation>
    </message>
    <message>
        <source>long ago</source>
        <translation>il y a longtemps</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>il y a %1 min</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <translation>il y a %1 h</translation>
    </message>
    <message>
        <source>%1 h %2 min ago</source>
        <translation>il y a %1 h %2 min</translation>
    </message>
    <message>
        <source>%1 d ago</source>
        <translation>il y a %1 j</translation>
    </message>
    <message>
        <source>%1 d %2 h ago</source>
        <translation>il y a %1 j %2 h</translation>
    </message>
    <message>
        <source>%1%2 on your clock
%3</source>
        <translation>%1%2 à votre horloge
%3</translation>
    </message>
    <message>
        <source>Magnitude revised from %1 to %2 at %3</source>
        <translation>Magnitude révisée de %1 à %2 à %3</translation>
    </message>
    <message>
        <source>Alert level revised from %1 to %2 at %3</source>
        <translation>Niveau d’alerte révisé de %1 à %2 à %3</translation>
    </message>
    <message>
        <source>Tsunami flag set at %1</source>
        <translation>Indicateur de tsunami posé à %1</translation>
    </message>
</context>
<context>
    <name>ListColumnsMenu</name>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Colonnes</translation>
    </message>
</context>
<context>
    <name>LocationServiceProbe</name>
    <message>
        <source>There is no location service on this desktop.</source>
        <translation>Ce bureau n’a pas de service de localisation.</translation>
    </message>
    <message>
        <source>The position source is off.</source>
        <translation>La source de position est désactivée.</translation>
    </message>
    <message>
        <source>The position log %1 cannot be read.</source>
        <translation>Le journal de positions %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Access to your location was refused.</source>
        <translation>L’accès à votre position a été refusé.</translation>
    </message>
    <message>
        <source>The location service stopped after an error.</source>
        <translation>Le service de localisation s’est arrêté après une erreur.</translation>
    </message>
    <message>
        <source>No position fix has come yet.</source>
        <translation>Aucune position n’a encore été déterminée.</translation>
    </message>
</context>
<context>
    <name>LoginAutostart</name>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>Impossible de supprimer %1 : %2</translation>
    </message>
    <message>
        <source>Cannot make the folder of %1</source>
        <translation>Impossible de créer le dossier de %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>MagnitudeScale</name>
    <message>
        <source>Colour by magnitude, as on the map:</source>
        <translation>Couleur selon la magnitude, comme sur la carte :</translation>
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
        <translation>Le flux affiché ; les préférences le choisissent</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>Reload the feed now</source>
        <translation>Recharger le flux maintenant</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Automatic Reload</source>
        <translation>Rechargement &amp;automatique</translation>
    </message>
    <message>
        <source>Enable automatic reload</source>
        <translation>Activer le rechargement automatique</translation>
    </message>
    <message>
        <source>&amp;Notifications</source>
        <translation>&amp;Notifications</translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <translation>&amp;Carte</translation>
    </message>
    <message>
        <source>Show all listed earthquakes on a map</source>
        <translation>Afficher tous les séismes listés sur une carte</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Show &amp;Details</source>
        <translation>Afficher les &amp;détails</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Préférences…</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>&amp;Search Past Earthquakes…</source>
        <translation>Rechercher des séismes &amp;passés…</translation>
    </message>
    <message>
        <source>&amp;Export Shown Earthquakes…</source>
        <translation>&amp;Exporter les séismes affichés…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation>&amp;Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>Envoyer un &amp;avis…</translation>
    </message>
    <message>
        <source>Tremla in the &amp;Software Centre</source>
        <translation>Tremla dans la &amp;logithèque</translation>
    </message>
    <message>
        <source>&amp;About Tremla</source>
        <translation>À &amp;propos de Tremla</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Open the earthquake&apos;s details</source>
        <translation>Ouvrir les détails du séisme</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Made with Natural Earth</source>
        <translation>Made with Natural Earth</translation>
    </message>
    <message>
        <source>Plate boundaries: P. Bird (2003), PB2002; conversion H. Ahlenius, Nordpil (ODC-By 1.0)</source>
        <translation>Limites des plaques : P. Bird (2003), PB2002 ; conversion H. Ahlenius, Nordpil (ODC-By 1.0)</translation>
    </message>
    <message>
        <source>© OpenStreetMap contributors</source>
        <translation>© contributeurs d’OpenStreetMap</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Magnitude</translation>
    </message>
    <message>
        <source>Tsunami flag</source>
        <translation>Indicateur de tsunami</translation>
    </message>
    <message>
        <source>the map data&apos;s copyright page</source>
        <translation>la page des droits des données de la carte</translation>
    </message>
</context>
<context>
    <name>NotificationTexts</name>
    <message>
        <source>%1 from here</source>
        <translation>à %1 d’ici</translation>
    </message>
    <message>
        <source>Alert level %1</source>
        <translation>Niveau d’alerte %1</translation>
    </message>
    <message>
        <source>Tsunami flag</source>
        <translation>Indicateur de tsunami</translation>
    </message>
    <message numerus="yes">
        <source>%n more new earthquakes above M%1, the strongest %2</source>
        <translation>
            <numerusform>%n autre nouveau séisme au-dessus de M%1, le plus fort %2</numerusform>
            <numerusform>%n autres nouveaux séismes au-dessus de M%1, le plus fort %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new earthquakes above M%1</source>
        <translation>
            <numerusform>%n nouveau séisme au-dessus de M%1</numerusform>
            <numerusform>%n nouveaux séismes au-dessus de M%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1, auparavant %2</translation>
    </message>
    <message>
        <source>alert level %1</source>
        <translation>niveau d’alerte %1</translation>
    </message>
    <message>
        <source>, was %1</source>
        <translation>, auparavant %1</translation>
    </message>
    <message>
        <source>tsunami flag set</source>
        <translation>indicateur de tsunami posé</translation>
    </message>
    <message>
        <source>Revised: %1</source>
        <translation>Révisé : %1</translation>
    </message>
</context>
<context>
    <name>PlateBoundaries</name>
    <message>
        <source>Subduction zone</source>
        <translation>Zone de subduction</translation>
    </message>
    <message>
        <source>Ridge or rift</source>
        <translation>Dorsale ou rift</translation>
    </message>
    <message>
        <source>Transform fault</source>
        <translation>Faille transformante</translation>
    </message>
    <message>
        <source>Other boundary</source>
        <translation>Autre limite</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Rechargement</translation>
    </message>
    <message>
        <source>Automatic reload:</source>
        <translation>Rechargement automatique :</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Every (minutes):</source>
        <translation>Toutes les (minutes) :</translation>
    </message>
    <message>
        <source>Minutes between automatic reloads</source>
        <translation>Minutes entre les rechargements automatiques</translation>
    </message>
    <message>
        <source>Earthquakes listed</source>
        <translation>Séismes listés</translation>
    </message>
    <message>
        <source>Time period:</source>
        <translation>Période :</translation>
    </message>
    <message>
        <source>Past hour</source>
        <translation>Dernière heure</translation>
    </message>
    <message>
        <source>Past day</source>
        <translation>Dernier jour</translation>
    </message>
    <message>
        <source>Past week</source>
        <translation>Dernière semaine</translation>
    </message>
    <message>
        <source>Past month</source>
        <translation>Dernier mois</translation>
    </message>
    <message>
        <source>Magnitude filter:</source>
        <translation>Filtre de magnitude :</translation>
    </message>
    <message>
        <source>Minimum magnitude:</source>
        <translation>Magnitude minimale :</translation>
    </message>
    <message>
        <source>Minimum magnitude</source>
        <translation>Magnitude minimale</translation>
    </message>
    <message>
        <source>Alternating row backgrounds</source>
        <translation>Fonds de lignes alternés</translation>
    </message>
    <message>
        <source>Warnings in the details</source>
        <translation>Alertes dans les détails</translation>
    </message>
    <message>
        <source>From magnitude:</source>
        <translation>À partir de la magnitude :</translation>
    </message>
    <message>
        <source>Magnitude from which to warn</source>
        <translation>Magnitude à partir de laquelle alerter</translation>
    </message>
    <message>
        <source>Within (km):</source>
        <translation>Dans un rayon de (km) :</translation>
    </message>
    <message>
        <source>Distance in kilometres within which to warn</source>
        <translation>Distance en kilomètres dans laquelle alerter</translation>
    </message>
    <message>
        <source>Your position</source>
        <translation>Votre position</translation>
    </message>
    <message>
        <source>From the desktop&apos;s location service</source>
        <translation>Par le service de localisation du bureau</translation>
    </message>
    <message>
        <source>Fixed:</source>
        <translation>Fixe :</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>-90 to 90</source>
        <translation>-90 à 90</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>-180 to 180</source>
        <translation>-180 à 180</translation>
    </message>
    <message>
        <source>Off: no distances</source>
        <translation>Désactivée : pas de distances</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Valeurs par défaut</translation>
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
        <translation>Relecture des positions enregistrées de %1.</translation>
    </message>
    <message>
        <source>For this run the position comes from the command line or TREMLA_POSITION_SOURCE; the choice here applies from the next start.</source>
        <translation>Pour cette exécution, la position vient de la ligne de commande ou de TREMLA_POSITION_SOURCE ; le choix fait ici s’applique au prochain démarrage.</translation>
    </message>
    <message>
        <source>Enter the latitude and longitude in degrees.</source>
        <translation>Saisissez la latitude et la longitude en degrés.</translation>
    </message>
    <message>
        <source>Within (mi):</source>
        <translation>Dans un rayon de (mi) :</translation>
    </message>
    <message>
        <source>Distance in miles within which to warn</source>
        <translation>Distance en milles dans laquelle alerter</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Turn off notifications of new earthquakes</source>
        <translation>Désactiver les notifications de nouveaux séismes</translation>
    </message>
    <message>
        <source>Turn on notifications of new earthquakes</source>
        <translation>Activer les notifications de nouveaux séismes</translation>
    </message>
</context>
<context>
    <name>SearchAssist</name>
    <message>
        <source>No earthquakes match</source>
        <translation>Aucun séisme ne correspond</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The running Tremla did not answer: %1</source>
        <translation>Le Tremla en cours n’a pas répondu : %1</translation>
    </message>
    <message>
        <source>The running Tremla did not answer: %1 is locked</source>
        <translation>Le Tremla en cours n’a pas répondu : %1 est verrouillé</translation>
    </message>
    <message>
        <source>Cannot listen on %1: %2</source>
        <translation>Impossible d’écouter sur %1 : %2</translation>
    </message>
</context>
<context>
    <name>SortByMenu</name>
    <message>
        <source>Sort &amp;By</source>
        <translation>&amp;Trier par</translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation>&amp;Croissant</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>&amp;Décroissant</translation>
    </message>
</context>
<context>
    <name>StatusModel</name>
    <message>
        <source>Not loaded yet</source>
        <translation>Pas encore chargé</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Updated at %1</source>
        <translation>Mis à jour à %1</translation>
    </message>
    <message>
        <source>Checked at %1 (no change)</source>
        <translation>Vérifié à %1 (aucun changement)</translation>
    </message>
    <message>
        <source>Download failed at %1</source>
        <translation>Échec du téléchargement à %1</translation>
    </message>
    <message>
        <source> · showing the list from %1</source>
        <translation> · liste de %1 affichée</translation>
    </message>
    <message>
        <source>Saved list from %1 · updating…</source>
        <translation>Liste enregistrée de %1 · mise à jour…</translation>
    </message>
    <message>
        <source> · paused while the alert is open</source>
        <translation> · en pause tant que l’alerte est ouverte</translation>
    </message>
    <message numerus="yes">
        <source> · next in %n min</source>
        <translation>
            <numerusform> · prochain dans %n min</numerusform>
            <numerusform> · prochain dans %n min</numerusform>
        </translation>
    </message>
    <message>
        <source> · Position unknown</source>
        <translation> · Position inconnue</translation>
    </message>
    <message>
        <source>past hour</source>
        <translation>dernière heure</translation>
    </message>
    <message>
        <source>past day</source>
        <translation>dernier jour</translation>
    </message>
    <message>
        <source>past week</source>
        <translation>dernière semaine</translation>
    </message>
    <message>
        <source>past month</source>
        <translation>dernier mois</translation>
    </message>
    <message>
        <source>M%1+</source>
        <translation>M%1+</translation>
    </message>
    <message>
        <source>All magnitudes</source>
        <translation>Toutes magnitudes</translation>
    </message>
</context>
<context>
    <name>Stepper</name>
    <message>
        <source>Increase</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>%1 h ago</source>
        <translation>il y a %1 h</translation>
    </message>
    <message>
        <source>%1 d ago</source>
        <translation>il y a %1 j</translation>
    </message>
    <message>
        <source>Show Tremla</source>
        <translation>Afficher Tremla</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>New earthquakes over your notification thresholds</source>
        <translation>Nouveaux séismes au-dessus de vos seuils de notification</translation>
    </message>
    <message>
        <source>The window shows what went wrong</source>
        <translation>La fenêtre montre ce qui n’a pas marché</translation>
    </message>
    <message>
        <source>Tremla keeps running</source>
        <translation>Tremla continue de tourner</translation>
    </message>
    <message>
        <source>It watches the feed in the background. Its icon in the tray shows the window again; Quit in the icon&apos;s menu ends it.</source>
        <translation>Il surveille le flux en arrière-plan. Son icône dans la zone de notification rouvre la fenêtre ; Quitter dans le menu de l’icône l’arrête.</translation>
    </message>
</context>
<context>
    <name>TremlaAppDelegate</name>
    <message>
        <source>Search places</source>
        <translation>Rechercher des lieux</translation>
    </message>
    <message>
        <source>Earthquakes</source>
        <translation>Séismes</translation>
    </message>
    <message>
        <source>Disable automatic reload</source>
        <translation>Désactiver le rechargement automatique</translation>
    </message>
    <message>
        <source>Enable automatic reload</source>
        <translation>Activer le rechargement automatique</translation>
    </message>
    <message>
        <source>1 earthquake found in the map&apos;s view</source>
        <translation>1 séisme trouvé dans la vue de la carte</translation>
    </message>
    <message numerus="yes">
        <source>%n earthquakes found in the map&apos;s view</source>
        <translation>
            <numerusform>%n séisme trouvé dans la vue de la carte</numerusform>
            <numerusform>%n séismes trouvés dans la vue de la carte</numerusform>
        </translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Erreur réseau</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Version %1 (%2)</translation>
    </message>
    <message>
        <source>the feedback mail</source>
        <translation>le courriel d’avis</translation>
    </message>
    <message>
        <source>Tremla&apos;s page in the software centre</source>
        <translation>la page de Tremla dans la logithèque</translation>
    </message>
    <message>
        <source>All Earthquakes Map</source>
        <translation>Carte de tous les séismes</translation>
    </message>
    <message>
        <source>Settings cannot be saved: %1</source>
        <translation>Les réglages ne peuvent pas être enregistrés : %1</translation>
    </message>
    <message>
        <source>Tremla works as before, but the changes you make last only until it quits. The settings file is left as it is.</source>
        <translation>Tremla fonctionne comme avant, mais vos modifications ne durent que jusqu’à sa fermeture. Le fichier de réglages reste tel quel.</translation>
    </message>
    <message>
        <source>The settings file could not be read</source>
        <translation>Le fichier de réglages n’a pas pu être lu</translation>
    </message>
    <message>
        <source>It is kept as %1. A new settings file holds the settings that could be read and saves your changes again.</source>
        <translation>Il est conservé sous %1. Un nouveau fichier contient les réglages lisibles et enregistre de nouveau vos modifications.</translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1.</source>
        <translation>Le serveur a répondu avec le statut HTTP %1.</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>Le serveur a répondu %1 %2.</translation>
    </message>
    <message>
        <source>

No automatic reload before %1.</source>
        <translation>

Pas de rechargement automatique avant %1.</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>Erreur de téléchargement : %1</translation>
    </message>
    <message>
        <source>Error parsing data</source>
        <translation>Erreur de lecture des données</translation>
    </message>
</context>
<context>
    <name>TremlaInfo</name>
    <message>
        <source>Earthquake Details</source>
        <translation>Détails du séisme</translation>
    </message>
    <message>
        <source>Event ID:</source>
        <translation>ID de l’événement :</translation>
    </message>
    <message>
        <source>Magnitude:</source>
        <translation>Magnitude :</translation>
    </message>
    <message>
        <source>Strong earthquake: at or above the magnitude warning</source>
        <translation>Séisme fort : au niveau de l’alerte de magnitude ou au-dessus</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Lieu :</translation>
    </message>
    <message>
        <source>Coordinates:</source>
        <translation>Coordonnées :</translation>
    </message>
    <message>
        <source>Depth:</source>
        <translation>Profondeur :</translation>
    </message>
    <message>
        <source>Time (UTC):</source>
        <translation>Heure (UTC) :</translation>
    </message>
    <message>
        <source>Local time:</source>
        <translation>Heure locale :</translation>
    </message>
    <message>
        <source>Updated (UTC):</source>
        <translation>Mis à jour (UTC) :</translation>
    </message>
    <message>
        <source>Tsunami:</source>
        <translation>Tsunami :</translation>
    </message>
    <message>
        <source>Distance from here:</source>
        <translation>Distance d’ici :</translation>
    </message>
    <message>
        <source>Near: within the distance warning</source>
        <translation>Proche : dans l’alerte de distance</translation>
    </message>
    <message>
        <source>Show in &amp;Browser</source>
        <translation>Afficher dans le &amp;navigateur</translation>
    </message>
    <message>
        <source>Open the earthquake&apos;s USGS event page</source>
        <translation>Ouvrir la page de l’événement à l’USGS</translation>
    </message>
    <message>
        <source>Show &amp;Map</source>
        <translation>Afficher la &amp;carte</translation>
    </message>
    <message>
        <source>Show this earthquake on a map</source>
        <translation>Afficher ce séisme sur une carte</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation>&amp;Fermer la fenêtre</translation>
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
        <translation>Séisme : %1</translation>
    </message>
    <message>
        <source>Revised:</source>
        <translation>Révisé :</translation>
    </message>
    <message>
        <source>Tsunami Alert</source>
        <translation>Alerte au tsunami</translation>
    </message>
    <message>
        <source>Distance from %1:</source>
        <translation>Distance depuis %1 :</translation>
    </message>
    <message>
        <source>Current Location Unknown</source>
        <translation>Position actuelle inconnue</translation>
    </message>
    <message>
        <source>Tsunami hazard sign</source>
        <translation>Panneau de danger de tsunami</translation>
    </message>
    <message>
        <source>the event page</source>
        <translation>la page de l’événement</translation>
    </message>
</context>
<context>
    <name>TremlaMapController</name>
    <message>
        <source>Earthquakes Map</source>
        <translation>Carte des séismes</translation>
    </message>
    <message>
        <source>magnitude: </source>
        <translation>magnitude : </translation>
    </message>
    <message>
        <source>
Tsunami Alert</source>
        <translation>
Alerte au tsunami</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>&amp;Plate Boundaries</source>
        <translation>&amp;Limites des plaques</translation>
    </message>
    <message>
        <source>Draw the boundaries of the tectonic plates</source>
        <translation>Dessiner les limites des plaques tectoniques</translation>
    </message>
    <message>
        <source>&amp;List Only What the Map Shows</source>
        <translation>Ne lister que ce que montre la &amp;carte</translation>
    </message>
    <message>
        <source>The main list shows only the earthquakes in the map&apos;s view</source>
        <translation>La liste principale ne montre que les séismes de la vue de la carte</translation>
    </message>
</context>
<context>
    <name>TremlaTextField</name>
    <message>
        <source>this link</source>
        <translation>ce lien</translation>
    </message>
</context>
<context>
    <name>UrlConnection</name>
    <message>
        <source>The request timed out.</source>
        <translation>La requête a expiré.</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>The feed is too large (more than %1)</source>
        <translation>Le flux est trop volumineux (plus de %1)</translation>
    </message>
    <message>
        <source>The server declared two different lengths for the document.</source>
        <translation>Le serveur a annoncé deux longueurs différentes pour le document.</translation>
    </message>
    <message>
        <source>The server&apos;s chunked answer could not be read (no chunk of it has a readable size).</source>
        <translation>La réponse par morceaux du serveur n’a pas pu être lue (aucun morceau n’a une taille lisible).</translation>
    </message>
    <message>
        <source>The connection closed before the whole document arrived (%1 of %2 bytes).</source>
        <translation>La connexion s’est fermée avant l’arrivée du document entier (%1 sur %2 octets).</translation>
    </message>
    <message>
        <source>The server sent compressed data that cannot be decompressed.</source>
        <translation>Le serveur a envoyé des données compressées impossibles à décompresser.</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 est un dossier</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 est en lecture seule</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n’est pas un dossier</translation>
    </message>
</context>
<context>
    <name>WatchedPlaceAlerts</name>
    <message>
        <source>%1 from %2</source>
        <translation>à %1 de %2</translation>
    </message>
</context>
<context>
    <name>WatchedPlaceMapPicker</name>
    <message>
        <source>Pick a Place</source>
        <translation>Choisir un lieu</translation>
    </message>
    <message>
        <source>Click the map where the place is; drag to move the map, scroll to zoom.</source>
        <translation>Cliquez sur la carte à l’endroit du lieu ; faites glisser pour déplacer la carte, défilez pour zoomer.</translation>
    </message>
</context>
<context>
    <name>WatchedPlaces</name>
    <message>
        <source>My position</source>
        <translation>Ma position</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>No program on this desktop can open %1.</source>
        <translation>Aucun programme de ce bureau ne peut ouvrir %1.</translation>
    </message>
</context>
<context>
    <name>notify::NotificationConditions</name>
    <message>
        <source>No notification service on this desktop</source>
        <translation>Aucun service de notifications sur ce bureau</translation>
    </message>
</context>
<context>
    <name>notify::NotificationsGroup</name>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Desktop notifications of the earthquakes that were not in the previous download and that meet one of the checked rules</source>
        <translation>Notifications de bureau des séismes absents du téléchargement précédent qui remplissent une des règles cochées</translation>
    </message>
    <message>
        <source>Only while your position is known</source>
        <translation>Seulement quand votre position est connue</translation>
    </message>
    <message>
        <source>A tsunami flag</source>
        <translation>Un indicateur de tsunami</translation>
    </message>
    <message>
        <source>PAGER alert level at least:</source>
        <translation>Niveau d’alerte PAGER au moins :</translation>
    </message>
    <message>
        <source>The impact alert of the USGS PAGER system, which often comes some time after the first report; none: no alert level counts</source>
        <translation>L’alerte d’impact du système PAGER de l’USGS, qui arrive souvent un peu après le premier rapport ; aucun : aucun niveau d’alerte ne compte</translation>
    </message>
    <message>
        <source>Position Settings…</source>
        <translation>Réglages de position…</translation>
    </message>
    <message>
        <source>Play a sound with each notification</source>
        <translation>Jouer un son à chaque notification</translation>
    </message>
    <message>
        <source>A warning sound for a tsunami flag, a message sound for the rest, where the notification service plays sounds</source>
        <translation>Un son d’alerte pour un indicateur de tsunami, un son de message pour le reste, si le service de notifications joue des sons</translation>
    </message>
    <message>
        <source>My position is inactive while your position is unknown; the other watched places count. %1</source>
        <translation>Ma position est inactive tant que votre position est inconnue ; les autres lieux surveillés comptent. %1</translation>
    </message>
    <message>
        <source>Inactive while your position is unknown. %1</source>
        <translation>Inactif tant que votre position est inconnue. %1</translation>
    </message>
    <message>
        <source>Inactive: %1</source>
        <translation>Inactif : %1</translation>
    </message>
    <message>
        <source>Each checked watched place within its radius; My position only while your position is known</source>
        <translation>Chaque lieu surveillé coché dans son rayon ; Ma position seulement quand votre position est connue</translation>
    </message>
    <message>
        <source>Magnitude %1 or more</source>
        <translation>Magnitude %1 ou plus</translation>
    </message>
    <message>
        <source>Within %1 of your position</source>
        <translation>À moins de %1 de votre position</translation>
    </message>
    <message>
        <source>Within the radius of a watched place</source>
        <translation>Dans le rayon d’un lieu surveillé</translation>
    </message>
</context>
<context>
    <name>notify::WatchedPlaceDialog</name>
    <message>
        <source>My Position</source>
        <translation>Ma position</translation>
    </message>
    <message>
        <source>Add Watched Place</source>
        <translation>Ajouter un lieu surveillé</translation>
    </message>
    <message>
        <source>Edit Watched Place</source>
        <translation>Modifier le lieu surveillé</translation>
    </message>
    <message>
        <source>Home, Family, Office…</source>
        <translation>Maison, famille, bureau…</translation>
    </message>
    <message>
        <source>Degrees north; south is negative</source>
        <translation>Degrés nord ; le sud est négatif</translation>
    </message>
    <message>
        <source>Degrees east; west is negative</source>
        <translation>Degrés est ; l’ouest est négatif</translation>
    </message>
    <message>
        <source>Pick on Map…</source>
        <translation>Choisir sur la carte…</translation>
    </message>
    <message>
        <source>Choose the position with a click on a map</source>
        <translation>Choisir la position d’un clic sur une carte</translation>
    </message>
    <message>
        <source>Same as the warning distance</source>
        <translation>Comme la distance d’alerte</translation>
    </message>
    <message>
        <source>Notify of earthquakes within the radius</source>
        <translation>Notifier les séismes dans le rayon</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Latitude, longitude:</source>
        <translation>Latitude, longitude :</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Rayon :</translation>
    </message>
    <message>
        <source>Remove Place</source>
        <translation>Retirer le lieu</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
</context>
<context>
    <name>notify::WatchedPlacesEditor</name>
    <message>
        <source>Where you are</source>
        <translation>Là où vous êtes</translation>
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
        <translation>%1 (alerte)</translation>
    </message>
    <message>
        <source>Watched place</source>
        <translation>Lieu surveillé</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>A new earthquake within the radius of a checked place is notified, naming the nearest one</source>
        <translation>Un nouveau séisme dans le rayon d’un lieu coché est notifié, avec le nom du plus proche</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Ajouter…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>The warning distance of the details, until you give your position a radius of its own</source>
        <translation>La distance d’alerte des détails, jusqu’à ce que vous donniez un rayon propre à votre position</translation>
    </message>
    <message>
        <source>Watched places</source>
        <translation>Lieux surveillés</translation>
    </message>
</context>
</TS>
