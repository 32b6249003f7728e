<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AboutPanel</name>
    <message>
        <source>About Tremla</source>
        <translation>Tremla Hakkında</translation>
    </message>
    <message>
        <source>Tremla</source>
        <translation>Tremla</translation>
    </message>
    <message>
        <source>The latest earthquakes reported by the USGS</source>
        <translation>USGS tarafından bildirilen en son depremler</translation>
    </message>
    <message>
        <source>Earth imagery: NASA Visible Earth</source>
        <translation>Dünya görüntüleri: NASA Visible Earth</translation>
    </message>
    <message>
        <source>Earthquake data: U.S. Geological Survey</source>
        <translation>Deprem verileri: U.S. Geological Survey</translation>
    </message>
    <message>
        <source>Time zone boundaries © timezone-boundary-builder contributors, ODbL</source>
        <translation>Saat dilimi sınırları © timezone-boundary-builder katkıcıları, ODbL</translation>
    </message>
    <message>
        <source>Map outlines: Made with Natural Earth (public domain)</source>
        <translation>Harita ana hatları: Made with Natural Earth (kamu malı)</translation>
    </message>
    <message>
        <source>Map tiles: © OpenStreetMap contributors, ODbL</source>
        <translation>Harita döşemeleri: © OpenStreetMap katkıcıları, ODbL</translation>
    </message>
    <message>
        <source>Plate boundaries: P. Bird (2003), PB2002; conversion H. Ahlenius, Nordpil (ODC-By 1.0)</source>
        <translation>Levha sınırları: P. Bird (2003), PB2002; dönüştürme H. Ahlenius, Nordpil (ODC-By 1.0)</translation>
    </message>
    <message>
        <source>© 2026 The Tremla developers. MIT License.</source>
        <translation>© 2026 Tremla geliştiricileri. MIT Lisansı.</translation>
    </message>
</context>
<context>
    <name>AlertLevel</name>
    <message>
        <source>green</source>
        <translation>yeşil</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>sarı</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>turuncu</translation>
    </message>
    <message>
        <source>red</source>
        <translation>kırmızı</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Demo feed</source>
        <translation>Tanıtım akışı</translation>
    </message>
</context>
<context>
    <name>CatalogResultsWindow</name>
    <message>
        <source>Map</source>
        <translation>Harita</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Dışa aktar…</translation>
    </message>
    <message>
        <source>Search places</source>
        <translation>Yerlerde ara</translation>
    </message>
    <message>
        <source>Earthquakes found</source>
        <translation>Bulunan depremler</translation>
    </message>
</context>
<context>
    <name>CatalogSearch</name>
    <message>
        <source>No request can be made for the address</source>
        <translation>Bu adres için istek yapılamıyor</translation>
    </message>
    <message>
        <source>The service&apos;s count is no number</source>
        <translation>Hizmetin verdiği sayı bir sayı değil</translation>
    </message>
    <message>
        <source>The service answered %1</source>
        <translation>Hizmet %1 yanıtını verdi</translation>
    </message>
</context>
<context>
    <name>CatalogSearchWindow</name>
    <message>
        <source>Search Past Earthquakes</source>
        <translation>Geçmiş Depremleri Ara</translation>
    </message>
    <message>
        <source>Minimum magnitude</source>
        <translation>En küçük büyüklük</translation>
    </message>
    <message>
        <source>Maximum magnitude</source>
        <translation>En büyük büyüklük</translation>
    </message>
    <message>
        <source>Minimum depth</source>
        <translation>En az derinlik</translation>
    </message>
    <message>
        <source> km</source>
        <translation> km</translation>
    </message>
    <message>
        <source>Maximum depth</source>
        <translation>En çok derinlik</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>Her yerde</translation>
    </message>
    <message>
        <source>Within a radius of my position</source>
        <translation>Konumumun çevresinde bir yarıçap içinde</translation>
    </message>
    <message>
        <source>Within a radius of a point</source>
        <translation>Bir noktanın çevresinde bir yarıçap içinde</translation>
    </message>
    <message>
        <source>Within a box</source>
        <translation>Bir dikdörtgen içinde</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Earthquakes only</source>
        <translation>Yalnızca depremler</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Tüm olaylar</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Önce en yeni</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Önce en eski</translation>
    </message>
    <message>
        <source>Largest first</source>
        <translation>Önce en büyük</translation>
    </message>
    <message>
        <source>Smallest first</source>
        <translation>Önce en küçük</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Nerede</translation>
    </message>
    <message>
        <source>Latitude, longitude, radius</source>
        <translation>Enlem, boylam, yarıçap</translation>
    </message>
    <message>
        <source>South, north, west, east</source>
        <translation>Güney, kuzey, batı, doğu</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Olay türü</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Sıra</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Sınır</translation>
    </message>
    <message>
        <source>%1 earthquakes match, more than the limit of %2.</source>
        <translation>%1 deprem eşleşiyor, %2 sınırından fazla.</translation>
    </message>
    <message>
        <source>The First %1</source>
        <translation>İlk %1</translation>
    </message>
    <message>
        <source>All %1</source>
        <translation>Tümü (%1)</translation>
    </message>
    <message>
        <source>M%1 to %2</source>
        <translation>M%1 – %2</translation>
    </message>
    <message>
        <source>M%1+</source>
        <translation>M%1+</translation>
    </message>
    <message>
        <source>up to M%1</source>
        <translation>en çok M%1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>1 earthquake</source>
        <translation>1 deprem</translation>
    </message>
    <message numerus="yes">
        <source>%n earthquakes</source>
        <translation>
            <numerusform>%n deprem</numerusform>
        </translation>
    </message>
    <message>
        <source>The search starts after it ends.</source>
        <translation>Arama, bitişinden sonra başlıyor.</translation>
    </message>
    <message>
        <source>Your position is not known.</source>
        <translation>Konumunuz bilinmiyor.</translation>
    </message>
    <message>
        <source>%1 of %2 · %3 kB</source>
        <translation>%1 / %2 · %3 kB</translation>
    </message>
    <message>
        <source>Counting…</source>
        <translation>Sayılıyor…</translation>
    </message>
    <message>
        <source>No earthquake matches.</source>
        <translation>Eşleşen deprem yok.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>İptal edildi.</translation>
    </message>
    <message>
        <source>The service answered: %1
%2</source>
        <translation>Hizmetin yanıtı: %1
%2</translation>
    </message>
    <message>
        <source>The answer could not be read: %1</source>
        <translation>Yanıt okunamadı: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln earthquakes match.</source>
        <translation>
            <numerusform>%Ln deprem eşleşiyor.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopNotifications</name>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
</context>
<context>
    <name>DisplayPreferencesGroup</name>
    <message>
        <source>Units and clock</source>
        <translation>Birimler ve saat</translation>
    </message>
    <message>
        <source>Kilometres (km)</source>
        <translation>Kilometre (km)</translation>
    </message>
    <message>
        <source>Miles (mi)</source>
        <translation>Mil (mi)</translation>
    </message>
    <message>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <source>Your clock</source>
        <translation>Saatiniz</translation>
    </message>
    <message>
        <source>Local time at the epicentre</source>
        <translation>Merkez üssündeki yerel saat</translation>
    </message>
    <message>
        <source>How long ago</source>
        <translation>Ne kadar önce</translation>
    </message>
    <message>
        <source>Distances in</source>
        <translation>Uzaklık birimi</translation>
    </message>
    <message>
        <source>Times of the list</source>
        <translation>Listedeki zamanlar</translation>
    </message>
    <message>
        <source>Distances in:</source>
        <translation>Uzaklık birimi:</translation>
    </message>
    <message>
        <source>Times of the list:</source>
        <translation>Listedeki zamanlar:</translation>
    </message>
</context>
<context>
    <name>DistanceSourceMenu</name>
    <message>
        <source>Distance from My Position</source>
        <translation>Konumuma Uzaklık</translation>
    </message>
    <message>
        <source>Distance from %1</source>
        <translation>%1 noktasına uzaklık</translation>
    </message>
</context>
<context>
    <name>EarthquakeTableModel</name>
    <message>
        <source>Time (UTC)</source>
        <translation>Zaman (UTC)</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Büyüklük</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Yer</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Uzaklık</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Derinlik</translation>
    </message>
    <message>
        <source>New since the previous download</source>
        <translation>Önceki indirmeden beri yeni</translation>
    </message>
    <message>
        <source>Distance from %1</source>
        <translation>%1 noktasına uzaklık</translation>
    </message>
    <message>
        <source>Position unknown: %1</source>
        <translation>Konum bilinmiyor: %1</translation>
    </message>
    <message>
        <source>Magnitude type</source>
        <translation>Büyüklük türü</translation>
    </message>
    <message>
        <source>Review status</source>
        <translation>İnceleme durumu</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Olay türü</translation>
    </message>
    <message>
        <source>Felt reports</source>
        <translation>Hissedilme bildirimleri</translation>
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
        <translation>PAGER uyarısı</translation>
    </message>
    <message>
        <source>Significance</source>
        <translation>Önem</translation>
    </message>
    <message>
        <source>Updated (UTC)</source>
        <translation>Güncelleme (UTC)</translation>
    </message>
    <message>
        <source>Local time at the epicentre</source>
        <translation>Merkez üssündeki yerel saat</translation>
    </message>
    <message>
        <source>Tsunami</source>
        <translation>Tsunami</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>Not an earthquake: %1</source>
        <translation>Deprem değil: %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zaman</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Geçen süre</translation>
    </message>
</context>
<context>
    <name>EpicentreZone</name>
    <message>
        <source>%1, the offset the feed gives</source>
        <translation>%1, akışın verdiği fark</translation>
    </message>
    <message>
        <source>%1 (nautical zone)</source>
        <translation>%1 (deniz saat dilimi)</translation>
    </message>
    <message>
        <source>%1 at that time</source>
        <translation>o sırada %1</translation>
    </message>
    <message>
        <source>nearest land: %1, %2 km, %3</source>
        <translation>en yakın kara: %1, %2 km, %3</translation>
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
        <translation>Gösterilen Depremleri Dışa Aktar</translation>
    </message>
    <message>
        <source>The earthquakes could not be exported.</source>
        <translation>Depremler dışa aktarılamadı.</translation>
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
        <translation>1 deprem %1 dosyasına kaydedildi</translation>
    </message>
    <message>
        <source>Saved %1 earthquakes to %2</source>
        <translation>%1 deprem %2 dosyasına kaydedildi</translation>
    </message>
</context>
<context>
    <name>FeedDetailRows</name>
    <message>
        <source>Magnitude type:</source>
        <translation>Büyüklük türü:</translation>
    </message>
    <message>
        <source>Review status:</source>
        <translation>İnceleme durumu:</translation>
    </message>
    <message>
        <source>Event type:</source>
        <translation>Olay türü:</translation>
    </message>
    <message>
        <source>Felt reports:</source>
        <translation>Hissedilme bildirimleri:</translation>
    </message>
    <message>
        <source>Intensities:</source>
        <translation>Şiddetler:</translation>
    </message>
    <message>
        <source>PAGER alert level:</source>
        <translation>PAGER uyarı düzeyi:</translation>
    </message>
    <message>
        <source>Check tsunami.gov for warnings</source>
        <translation>Uyarılar için tsunami.gov sitesine bakın</translation>
    </message>
    <message>
        <source>The feed&apos;s tsunami flag is no warning: the tsunami warning centres give those</source>
        <translation>Akışın tsunami işareti bir uyarı değildir: uyarıları tsunami uyarı merkezleri verir</translation>
    </message>
</context>
<context>
    <name>FeedParser</name>
    <message>
        <source>1 earthquake found</source>
        <translation>1 deprem bulundu</translation>
    </message>
    <message numerus="yes">
        <source>%n earthquakes found</source>
        <translation>
            <numerusform>%n deprem bulundu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeepWatchingGroup</name>
    <message>
        <source>Keep watching</source>
        <translation>İzlemeyi sürdür</translation>
    </message>
    <message>
        <source>Keep running in the background</source>
        <translation>Arka planda çalışmayı sürdür</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Oturum açılınca başlat</translation>
    </message>
    <message>
        <source>Keep the last list when a download fails</source>
        <translation>İndirme başarısız olunca son listeyi koru</translation>
    </message>
    <message>
        <source>Keep the selection on the same earthquake</source>
        <translation>Seçimi aynı depremde tut</translation>
    </message>
    <message>
        <source>Start Tremla in the background when you log in</source>
        <translation>Oturum açtığınızda Tremla’yı arka planda başlat</translation>
    </message>
    <message>
        <source>Closing the main window leaves Tremla running in the tray</source>
        <translation>Ana pencereyi kapatmak Tremla’yı sistem tepsisinde çalışır bırakır</translation>
    </message>
    <message>
        <source>No tray on this desktop: closing the main window quits</source>
        <translation>Bu masaüstünde sistem tepsisi yok: ana pencereyi kapatmak programdan çıkar</translation>
    </message>
</context>
<context>
    <name>ListCellHints</name>
    <message>
        <source>less than a minute ago</source>
        <translation>bir dakikadan kısa süre önce</translation>
    </message>
    <message>
        <source>long ago</source>
        <translation>uzun süre önce</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 dk önce</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <translation>%1 sa önce</translation>
    </message>
    <message>
        <source>%1 h %2 min ago</source>
        <translation>%1 sa %2 dk önce</translation>
    </message>
    <message>
        <source>%1 d ago</source>
        <translation>%1 gün önce</translation>
    </message>
    <message>
        <source>%1 d %2 h ago</source>
        <translation>%1 gün %2 sa önce</translation>
    </message>
    <message>
        <source>%1%2 on your clock
%3</source>
        <translation>Saatinize göre %1%2
%3</translation>
    </message>
    <message>
        <source>Magnitude revised from %1 to %2 at %3</source>
        <translation>Büyüklük %3 saatinde %1 değerinden %2 değerine revize edildi</translation>
    </message>
    <message>
        <source>Alert level revised from %1 to %2 at %3</source>
        <translation>Uyarı düzeyi %3 saatinde %1 düzeyinden %2 düzeyine revize edildi</translation>
    </message>
    <message>
        <source>Tsunami flag set at %1</source>
        <translation>Tsunami işareti %1 saatinde kondu</translation>
    </message>
</context>
<context>
    <name>ListColumnsMenu</name>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Sütunlar</translation>
    </message>
</context>
<context>
    <name>LocationServiceProbe</name>
    <message>
        <source>There is no location service on this desktop.</source>
        <translation>Bu masaüstünde konum hizmeti yok.</translation>
    </message>
    <message>
        <source>The position source is off.</source>
        <translation>Konum kaynağı kapalı.</translation>
    </message>
    <message>
        <source>The position log %1 cannot be read.</source>
        <translation>%1 konum kaydı okunamıyor.</translation>
    </message>
    <message>
        <source>Access to your location was refused.</source>
        <translation>Konumunuza erişim reddedildi.</translation>
    </message>
    <message>
        <source>The location service stopped after an error.</source>
        <translation>Konum hizmeti bir hatadan sonra durdu.</translation>
    </message>
    <message>
        <source>No position fix has come yet.</source>
        <translation>Henüz konum belirlenmedi.</translation>
    </message>
</context>
<context>
    <name>LoginAutostart</name>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>%1 kaldırılamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot make the folder of %1</source>
        <translation>%1 için klasör oluşturulamıyor</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
</context>
<context>
    <name>MagnitudeScale</name>
    <message>
        <source>Colour by magnitude, as on the map:</source>
        <translation>Büyüklüğe göre renk, haritadaki gibi:</translation>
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
        <translation>Listelenen akış; tercihlerden seçilir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Araç çubuğu</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Yeniden Yükle</translation>
    </message>
    <message>
        <source>Reload the feed now</source>
        <translation>Akışı şimdi yeniden yükle</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Automatic Reload</source>
        <translation>&amp;Otomatik Yeniden Yükleme</translation>
    </message>
    <message>
        <source>Enable automatic reload</source>
        <translation>Otomatik yeniden yüklemeyi aç</translation>
    </message>
    <message>
        <source>&amp;Notifications</source>
        <translation>&amp;Bildirimler</translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <translation>&amp;Harita</translation>
    </message>
    <message>
        <source>Show all listed earthquakes on a map</source>
        <translation>Listelenen tüm depremleri haritada göster</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Show &amp;Details</source>
        <translation>&amp;Ayrıntıları Göster</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Bul</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Tercihler…</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>&amp;Search Past Earthquakes…</source>
        <translation>&amp;Geçmiş Depremleri Ara…</translation>
    </message>
    <message>
        <source>&amp;Export Shown Earthquakes…</source>
        <translation>Gösterilen Depremleri &amp;Dışa Aktar…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation>Pencereyi &amp;Kapat</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Çık</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>&amp;Geri Bildirim Gönder…</translation>
    </message>
    <message>
        <source>Tremla in the &amp;Software Centre</source>
        <translation>&amp;Yazılım Merkezinde Tremla</translation>
    </message>
    <message>
        <source>&amp;About Tremla</source>
        <translation>Tremla &amp;Hakkında</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Open the earthquake&apos;s details</source>
        <translation>Depremin ayrıntılarını aç</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Harita</translation>
    </message>
    <message>
        <source>Made with Natural Earth</source>
        <translation>Made with Natural Earth</translation>
    </message>
    <message>
        <source>Plate boundaries: P. Bird (2003), PB2002; conversion H. Ahlenius, Nordpil (ODC-By 1.0)</source>
        <translation>Levha sınırları: P. Bird (2003), PB2002; dönüştürme H. Ahlenius, Nordpil (ODC-By 1.0)</translation>
    </message>
    <message>
        <source>© OpenStreetMap contributors</source>
        <translation>© OpenStreetMap katkıcıları</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Büyüklük</translation>
    </message>
    <message>
        <source>Tsunami flag</source>
        <translation>Tsunami işareti</translation>
    </message>
    <message>
        <source>the map data&apos;s copyright page</source>
        <translation>harita verilerinin telif hakkı sayfası</translation>
    </message>
</context>
<context>
    <name>NotificationTexts</name>
    <message>
        <source>%1 from here</source>
        <translation>buraya %1</translation>
    </message>
    <message>
        <source>Alert level %1</source>
        <translation>Uyarı düzeyi %1</translation>
    </message>
    <message>
        <source>Tsunami flag</source>
        <translation>Tsunami işareti</translation>
    </message>
    <message numerus="yes">
        <source>%n more new earthquakes above M%1, the strongest %2</source>
        <translation>
            <numerusform>M%1 üstünde %n yeni deprem daha, en güçlüsü %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new earthquakes above M%1</source>
        <translation>
            <numerusform>M%1 üstünde %n yeni deprem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ve %n tane daha</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1, önceden %2</translation>
    </message>
    <message>
        <source>alert level %1</source>
        <translation>uyarı düzeyi %1</translation>
    </message>
    <message>
        <source>, was %1</source>
        <translation>, önceden %1</translation>
    </message>
    <message>
        <source>tsunami flag set</source>
        <translation>tsunami işareti kondu</translation>
    </message>
    <message>
        <source>Revised: %1</source>
        <translation>Revize edildi: %1</translation>
    </message>
</context>
<context>
    <name>PlateBoundaries</name>
    <message>
        <source>Subduction zone</source>
        <translation>Dalma-batma zonu</translation>
    </message>
    <message>
        <source>Ridge or rift</source>
        <translation>Sırt veya rift</translation>
    </message>
    <message>
        <source>Transform fault</source>
        <translation>Dönüşüm fayı</translation>
    </message>
    <message>
        <source>Other boundary</source>
        <translation>Diğer sınır</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Yeniden yükleme</translation>
    </message>
    <message>
        <source>Automatic reload:</source>
        <translation>Otomatik yeniden yükleme:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Every (minutes):</source>
        <translation>Her (dakika):</translation>
    </message>
    <message>
        <source>Minutes between automatic reloads</source>
        <translation>Otomatik yeniden yüklemeler arasındaki dakika</translation>
    </message>
    <message>
        <source>Earthquakes listed</source>
        <translation>Listelenen depremler</translation>
    </message>
    <message>
        <source>Time period:</source>
        <translation>Zaman aralığı:</translation>
    </message>
    <message>
        <source>Past hour</source>
        <translation>Son saat</translation>
    </message>
    <message>
        <source>Past day</source>
        <translation>Son gün</translation>
    </message>
    <message>
        <source>Past week</source>
        <translation>Son hafta</translation>
    </message>
    <message>
        <source>Past month</source>
        <translation>Son ay</translation>
    </message>
    <message>
        <source>Magnitude filter:</source>
        <translation>Büyüklük süzgeci:</translation>
    </message>
    <message>
        <source>Minimum magnitude:</source>
        <translation>En küçük büyüklük:</translation>
    </message>
    <message>
        <source>Minimum magnitude</source>
        <translation>En küçük büyüklük</translation>
    </message>
    <message>
        <source>Alternating row backgrounds</source>
        <translation>Dönüşümlü satır arka planları</translation>
    </message>
    <message>
        <source>Warnings in the details</source>
        <translation>Ayrıntılardaki uyarılar</translation>
    </message>
    <message>
        <source>From magnitude:</source>
        <translation>Şu büyüklükten:</translation>
    </message>
    <message>
        <source>Magnitude from which to warn</source>
        <translation>Uyarının başladığı büyüklük</translation>
    </message>
    <message>
        <source>Within (km):</source>
        <translation>Uzaklık içinde (km):</translation>
    </message>
    <message>
        <source>Distance in kilometres within which to warn</source>
        <translation>Uyarı verilecek uzaklık, kilometre</translation>
    </message>
    <message>
        <source>Your position</source>
        <translation>Konumunuz</translation>
    </message>
    <message>
        <source>From the desktop&apos;s location service</source>
        <translation>Masaüstünün konum hizmetinden</translation>
    </message>
    <message>
        <source>Fixed:</source>
        <translation>Sabit:</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Enlem</translation>
    </message>
    <message>
        <source>-90 to 90</source>
        <translation>-90 ile 90 arası</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Boylam</translation>
    </message>
    <message>
        <source>-180 to 180</source>
        <translation>-180 ile 180 arası</translation>
    </message>
    <message>
        <source>Off: no distances</source>
        <translation>Kapalı: uzaklık yok</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Varsayılanlara Dön</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>PreferencesController</name>
    <message>
        <source>Replaying the recorded positions of %1.</source>
        <translation>%1 içindeki kayıtlı konumlar oynatılıyor.</translation>
    </message>
    <message>
        <source>For this run the position comes from the command line or TREMLA_POSITION_SOURCE; the choice here applies from the next start.</source>
        <translation>Bu çalıştırmada konum komut satırından veya TREMLA_POSITION_SOURCE değişkeninden geliyor; buradaki seçim bir sonraki başlatmadan itibaren geçerli olur.</translation>
    </message>
    <message>
        <source>Enter the latitude and longitude in degrees.</source>
        <translation>Enlemi ve boylamı derece olarak girin.</translation>
    </message>
    <message>
        <source>Within (mi):</source>
        <translation>Uzaklık içinde (mi):</translation>
    </message>
    <message>
        <source>Distance in miles within which to warn</source>
        <translation>Uyarı verilecek uzaklık, mil</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Turn off notifications of new earthquakes</source>
        <translation>Yeni deprem bildirimlerini kapat</translation>
    </message>
    <message>
        <source>Turn on notifications of new earthquakes</source>
        <translation>Yeni deprem bildirimlerini aç</translation>
    </message>
</context>
<context>
    <name>SearchAssist</name>
    <message>
        <source>No earthquakes match</source>
        <translation>Eşleşen deprem yok</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The running Tremla did not answer: %1</source>
        <translation>Çalışan Tremla yanıt vermedi: %1</translation>
    </message>
    <message>
        <source>The running Tremla did not answer: %1 is locked</source>
        <translation>Çalışan Tremla yanıt vermedi: %1 kilitli</translation>
    </message>
    <message>
        <source>Cannot listen on %1: %2</source>
        <translation>%1 üzerinde dinlenemiyor: %2</translation>
    </message>
</context>
<context>
    <name>SortByMenu</name>
    <message>
        <source>Sort &amp;By</source>
        <translation>&amp;Sırala</translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation>&amp;Artan</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>A&amp;zalan</translation>
    </message>
</context>
<context>
    <name>StatusModel</name>
    <message>
        <source>Not loaded yet</source>
        <translation>Henüz yüklenmedi</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Yükleniyor…</translation>
    </message>
    <message>
        <source>Updated at %1</source>
        <translation>%1 saatinde güncellendi</translation>
    </message>
    <message>
        <source>Checked at %1 (no change)</source>
        <translation>%1 saatinde denetlendi (değişiklik yok)</translation>
    </message>
    <message>
        <source>Download failed at %1</source>
        <translation>%1 saatinde indirme başarısız</translation>
    </message>
    <message>
        <source> · showing the list from %1</source>
        <translation> · %1 saatindeki liste gösteriliyor</translation>
    </message>
    <message>
        <source>Saved list from %1 · updating…</source>
        <translation>%1 saatinden kayıtlı liste · güncelleniyor…</translation>
    </message>
    <message>
        <source> · paused while the alert is open</source>
        <translation> · uyarı açıkken duraklatıldı</translation>
    </message>
    <message numerus="yes">
        <source> · next in %n min</source>
        <translation>
            <numerusform> · sonraki %n dk sonra</numerusform>
        </translation>
    </message>
    <message>
        <source> · Position unknown</source>
        <translation> · Konum bilinmiyor</translation>
    </message>
    <message>
        <source>past hour</source>
        <translation>son saat</translation>
    </message>
    <message>
        <source>past day</source>
        <translation>son gün</translation>
    </message>
    <message>
        <source>past week</source>
        <translation>son hafta</translation>
    </message>
    <message>
        <source>past month</source>
        <translation>son ay</translation>
    </message>
    <message>
        <source>M%1+</source>
        <translation>M%1+</translation>
    </message>
    <message>
        <source>All magnitudes</source>
        <translation>Tüm büyüklükler</translation>
    </message>
</context>
<context>
    <name>Stepper</name>
    <message>
        <source>Increase</source>
        <translation>Artır</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Azalt</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>%1 h ago</source>
        <translation>%1 sa önce</translation>
    </message>
    <message>
        <source>%1 d ago</source>
        <translation>%1 gün önce</translation>
    </message>
    <message>
        <source>Show Tremla</source>
        <translation>Tremla’yı Göster</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Yeniden Yükle</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Bildirimler</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>New earthquakes over your notification thresholds</source>
        <translation>Bildirim eşiklerinizin üstünde yeni depremler</translation>
    </message>
    <message>
        <source>The window shows what went wrong</source>
        <translation>Pencere neyin ters gittiğini gösteriyor</translation>
    </message>
    <message>
        <source>Tremla keeps running</source>
        <translation>Tremla çalışmayı sürdürüyor</translation>
    </message>
    <message>
        <source>It watches the feed in the background. Its icon in the tray shows the window again; Quit in the icon&apos;s menu ends it.</source>
        <translation>Akışı arka planda izler. Sistem tepsisindeki simgesi pencereyi yeniden gösterir; simgenin menüsündeki Çık onu kapatır.</translation>
    </message>
</context>
<context>
    <name>TremlaAppDelegate</name>
    <message>
        <source>Search places</source>
        <translation>Yerlerde ara</translation>
    </message>
    <message>
        <source>Earthquakes</source>
        <translation>Depremler</translation>
    </message>
    <message>
        <source>Disable automatic reload</source>
        <translation>Otomatik yeniden yüklemeyi kapat</translation>
    </message>
    <message>
        <source>Enable automatic reload</source>
        <translation>Otomatik yeniden yüklemeyi aç</translation>
    </message>
    <message>
        <source>1 earthquake found in the map&apos;s view</source>
        <translation>Harita görünümünde 1 deprem bulundu</translation>
    </message>
    <message numerus="yes">
        <source>%n earthquakes found in the map&apos;s view</source>
        <translation>
            <numerusform>Harita görünümünde %n deprem bulundu</numerusform>
        </translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>Ağ Hatası</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Sürüm %1 (%2)</translation>
    </message>
    <message>
        <source>the feedback mail</source>
        <translation>geri bildirim e-postası</translation>
    </message>
    <message>
        <source>Tremla&apos;s page in the software centre</source>
        <translation>Tremla’nın yazılım merkezindeki sayfası</translation>
    </message>
    <message>
        <source>All Earthquakes Map</source>
        <translation>Tüm Depremler Haritası</translation>
    </message>
    <message>
        <source>Settings cannot be saved: %1</source>
        <translation>Ayarlar kaydedilemiyor: %1</translation>
    </message>
    <message>
        <source>Tremla works as before, but the changes you make last only until it quits. The settings file is left as it is.</source>
        <translation>Tremla eskisi gibi çalışır, ancak yaptığınız değişiklikler yalnızca kapanana kadar sürer. Ayar dosyasına dokunulmaz.</translation>
    </message>
    <message>
        <source>The settings file could not be read</source>
        <translation>Ayar dosyası okunamadı</translation>
    </message>
    <message>
        <source>It is kept as %1. A new settings file holds the settings that could be read and saves your changes again.</source>
        <translation>Dosya %1 olarak saklandı. Yeni bir ayar dosyası okunabilen ayarları tutar ve değişikliklerinizi yeniden kaydeder.</translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1.</source>
        <translation>Sunucu HTTP %1 durumuyla yanıt verdi.</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>Sunucu %1 %2 yanıtını verdi.</translation>
    </message>
    <message>
        <source>

No automatic reload before %1.</source>
        <translation>

%1 saatinden önce otomatik yeniden yükleme yok.</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>İndirme hatası: %1</translation>
    </message>
    <message>
        <source>Error parsing data</source>
        <translation>Veri okuma hatası</translation>
    </message>
</context>
<context>
    <name>TremlaInfo</name>
    <message>
        <source>Earthquake Details</source>
        <translation>Deprem Ayrıntıları</translation>
    </message>
    <message>
        <source>Event ID:</source>
        <translation>Olay kimliği:</translation>
    </message>
    <message>
        <source>Magnitude:</source>
        <translation>Büyüklük:</translation>
    </message>
    <message>
        <source>Strong earthquake: at or above the magnitude warning</source>
        <translation>Güçlü deprem: büyüklük uyarısında ya da üstünde</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Yer:</translation>
    </message>
    <message>
        <source>Coordinates:</source>
        <translation>Koordinatlar:</translation>
    </message>
    <message>
        <source>Depth:</source>
        <translation>Derinlik:</translation>
    </message>
    <message>
        <source>Time (UTC):</source>
        <translation>Zaman (UTC):</translation>
    </message>
    <message>
        <source>Local time:</source>
        <translation>Yerel saat:</translation>
    </message>
    <message>
        <source>Updated (UTC):</source>
        <translation>Güncelleme (UTC):</translation>
    </message>
    <message>
        <source>Tsunami:</source>
        <translation>Tsunami:</translation>
    </message>
    <message>
        <source>Distance from here:</source>
        <translation>Buraya uzaklık:</translation>
    </message>
    <message>
        <source>Near: within the distance warning</source>
        <translation>Yakın: uzaklık uyarısı içinde</translation>
    </message>
    <message>
        <source>Show in &amp;Browser</source>
        <translation>&amp;Tarayıcıda Göster</translation>
    </message>
    <message>
        <source>Open the earthquake&apos;s USGS event page</source>
        <translation>Depremin USGS olay sayfasını aç</translation>
    </message>
    <message>
        <source>Show &amp;Map</source>
        <translation>&amp;Haritayı Göster</translation>
    </message>
    <message>
        <source>Show this earthquake on a map</source>
        <translation>Bu depremi haritada göster</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation>Pencereyi &amp;Kapat</translation>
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
        <translation>Deprem: %1</translation>
    </message>
    <message>
        <source>Revised:</source>
        <translation>Revize edildi:</translation>
    </message>
    <message>
        <source>Tsunami Alert</source>
        <translation>Tsunami Uyarısı</translation>
    </message>
    <message>
        <source>Distance from %1:</source>
        <translation>%1 noktasına uzaklık:</translation>
    </message>
    <message>
        <source>Current Location Unknown</source>
        <translation>Şu Anki Konum Bilinmiyor</translation>
    </message>
    <message>
        <source>Tsunami hazard sign</source>
        <translation>Tsunami tehlike işareti</translation>
    </message>
    <message>
        <source>the event page</source>
        <translation>olay sayfası</translation>
    </message>
</context>
<context>
    <name>TremlaMapController</name>
    <message>
        <source>Earthquakes Map</source>
        <translation>Depremler Haritası</translation>
    </message>
    <message>
        <source>magnitude: </source>
        <translation>büyüklük: </translation>
    </message>
    <message>
        <source>
Tsunami Alert</source>
        <translation>
Tsunami Uyarısı</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Harita</translation>
    </message>
    <message>
        <source>&amp;Plate Boundaries</source>
        <translation>&amp;Levha Sınırları</translation>
    </message>
    <message>
        <source>Draw the boundaries of the tectonic plates</source>
        <translation>Tektonik levhaların sınırlarını çiz</translation>
    </message>
    <message>
        <source>&amp;List Only What the Map Shows</source>
        <translation>Yalnızca Haritada Görüneni &amp;Listele</translation>
    </message>
    <message>
        <source>The main list shows only the earthquakes in the map&apos;s view</source>
        <translation>Ana liste yalnızca harita görünümündeki depremleri gösterir</translation>
    </message>
</context>
<context>
    <name>TremlaTextField</name>
    <message>
        <source>this link</source>
        <translation>bu bağlantı</translation>
    </message>
</context>
<context>
    <name>UrlConnection</name>
    <message>
        <source>The request timed out.</source>
        <translation>İstek zaman aşımına uğradı.</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bayt</translation>
    </message>
    <message>
        <source>The feed is too large (more than %1)</source>
        <translation>Akış çok büyük (%1 üstünde)</translation>
    </message>
    <message>
        <source>The server declared two different lengths for the document.</source>
        <translation>Sunucu belge için iki farklı uzunluk bildirdi.</translation>
    </message>
    <message>
        <source>The server&apos;s chunked answer could not be read (no chunk of it has a readable size).</source>
        <translation>Sunucunun parçalı yanıtı okunamadı (hiçbir parçanın okunabilir bir boyutu yok).</translation>
    </message>
    <message>
        <source>The connection closed before the whole document arrived (%1 of %2 bytes).</source>
        <translation>Belgenin tamamı gelmeden bağlantı kapandı (%2 baytın %1 baytı).</translation>
    </message>
    <message>
        <source>The server sent compressed data that cannot be decompressed.</source>
        <translation>Sunucu açılamayan sıkıştırılmış veri gönderdi.</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 bir klasör</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 salt okunur</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 bir klasör değil</translation>
    </message>
</context>
<context>
    <name>WatchedPlaceAlerts</name>
    <message>
        <source>%1 from %2</source>
        <translation>%2 noktasına %1</translation>
    </message>
</context>
<context>
    <name>WatchedPlaceMapPicker</name>
    <message>
        <source>Pick a Place</source>
        <translation>Bir Yer Seçin</translation>
    </message>
    <message>
        <source>Click the map where the place is; drag to move the map, scroll to zoom.</source>
        <translation>Haritada yerin olduğu noktaya tıklayın; haritayı taşımak için sürükleyin, yakınlaştırmak için kaydırın.</translation>
    </message>
</context>
<context>
    <name>WatchedPlaces</name>
    <message>
        <source>My position</source>
        <translation>Konumum</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>No program on this desktop can open %1.</source>
        <translation>Bu masaüstündeki hiçbir program %1 açamıyor.</translation>
    </message>
</context>
<context>
    <name>notify::NotificationConditions</name>
    <message>
        <source>No notification service on this desktop</source>
        <translation>Bu masaüstünde bildirim hizmeti yok</translation>
    </message>
</context>
<context>
    <name>notify::NotificationsGroup</name>
    <message>
        <source>Notifications</source>
        <translation>Bildirimler</translation>
    </message>
    <message>
        <source>Desktop notifications of the earthquakes that were not in the previous download and that meet one of the checked rules</source>
        <translation>Önceki indirmede olmayan ve işaretli kurallardan birine uyan depremler için masaüstü bildirimleri</translation>
    </message>
    <message>
        <source>Only while your position is known</source>
        <translation>Yalnızca konumunuz biliniyorken</translation>
    </message>
    <message>
        <source>A tsunami flag</source>
        <translation>Tsunami işareti</translation>
    </message>
    <message>
        <source>PAGER alert level at least:</source>
        <translation>En az PAGER uyarı düzeyi:</translation>
    </message>
    <message>
        <source>The impact alert of the USGS PAGER system, which often comes some time after the first report; none: no alert level counts</source>
        <translation>USGS PAGER sisteminin etki uyarısı; çoğu zaman ilk bildirimden bir süre sonra gelir; yok: hiçbir uyarı düzeyi sayılmaz</translation>
    </message>
    <message>
        <source>Position Settings…</source>
        <translation>Konum Ayarları…</translation>
    </message>
    <message>
        <source>Play a sound with each notification</source>
        <translation>Her bildirimde ses çal</translation>
    </message>
    <message>
        <source>A warning sound for a tsunami flag, a message sound for the rest, where the notification service plays sounds</source>
        <translation>Bildirim hizmeti ses çalıyorsa tsunami işareti için uyarı sesi, diğerleri için ileti sesi</translation>
    </message>
    <message>
        <source>My position is inactive while your position is unknown; the other watched places count. %1</source>
        <translation>Konumunuz bilinmediği sürece Konumum etkin değil; diğer izlenen yerler sayılır. %1</translation>
    </message>
    <message>
        <source>Inactive while your position is unknown. %1</source>
        <translation>Konumunuz bilinmediği sürece etkin değil. %1</translation>
    </message>
    <message>
        <source>Inactive: %1</source>
        <translation>Etkin değil: %1</translation>
    </message>
    <message>
        <source>Each checked watched place within its radius; My position only while your position is known</source>
        <translation>Her işaretli izlenen yer kendi yarıçapı içinde; Konumum yalnızca konumunuz biliniyorken</translation>
    </message>
    <message>
        <source>Magnitude %1 or more</source>
        <translation>Büyüklük %1 veya daha fazla</translation>
    </message>
    <message>
        <source>Within %1 of your position</source>
        <translation>Konumunuzun %1 yakınında</translation>
    </message>
    <message>
        <source>Within the radius of a watched place</source>
        <translation>İzlenen bir yerin yarıçapı içinde</translation>
    </message>
</context>
<context>
    <name>notify::WatchedPlaceDialog</name>
    <message>
        <source>My Position</source>
        <translation>Konumum</translation>
    </message>
    <message>
        <source>Add Watched Place</source>
        <translation>İzlenen Yer Ekle</translation>
    </message>
    <message>
        <source>Edit Watched Place</source>
        <translation>İzlenen Yeri Düzenle</translation>
    </message>
    <message>
        <source>Home, Family, Office…</source>
        <translation>Ev, Aile, İş…</translation>
    </message>
    <message>
        <source>Degrees north; south is negative</source>
        <translation>Kuzey derece; güney negatiftir</translation>
    </message>
    <message>
        <source>Degrees east; west is negative</source>
        <translation>Doğu derece; batı negatiftir</translation>
    </message>
    <message>
        <source>Pick on Map…</source>
        <translation>Haritada Seç…</translation>
    </message>
    <message>
        <source>Choose the position with a click on a map</source>
        <translation>Konumu haritaya tıklayarak seçin</translation>
    </message>
    <message>
        <source>Same as the warning distance</source>
        <translation>Uyarı uzaklığıyla aynı</translation>
    </message>
    <message>
        <source>Notify of earthquakes within the radius</source>
        <translation>Yarıçap içindeki depremleri bildir</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Latitude, longitude:</source>
        <translation>Enlem, boylam:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Yarıçap:</translation>
    </message>
    <message>
        <source>Remove Place</source>
        <translation>Yeri Kaldır</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Enlem</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Boylam</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Yarıçap</translation>
    </message>
</context>
<context>
    <name>notify::WatchedPlacesEditor</name>
    <message>
        <source>Where you are</source>
        <translation>Bulunduğunuz yer</translation>
    </message>
    <message>
        <source>N</source>
        <translation>K</translation>
    </message>
    <message>
        <source>S</source>
        <translation>G</translation>
    </message>
    <message>
        <source>E</source>
        <translation>D</translation>
    </message>
    <message>
        <source>W</source>
        <translation>B</translation>
    </message>
    <message>
        <source>%1 (warning)</source>
        <translation>%1 (uyarı)</translation>
    </message>
    <message>
        <source>Watched place</source>
        <translation>İzlenen yer</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Yarıçap</translation>
    </message>
    <message>
        <source>A new earthquake within the radius of a checked place is notified, naming the nearest one</source>
        <translation>İşaretli bir yerin yarıçapı içindeki yeni deprem, en yakın yerin adıyla bildirilir</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Ekle…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Düzenle…</translation>
    </message>
    <message>
        <source>The warning distance of the details, until you give your position a radius of its own</source>
        <translation>Konumunuza kendi yarıçapını verene kadar ayrıntıların uyarı uzaklığı</translation>
    </message>
    <message>
        <source>Watched places</source>
        <translation>İzlenen yerler</translation>
    </message>
</context>
</TS>
