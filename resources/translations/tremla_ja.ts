<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutPanel</name>
    <message>
        <source>About Tremla</source>
        <translation>Tremla について</translation>
    </message>
    <message>
        <source>Tremla</source>
        <translation>Tremla</translation>
    </message>
    <message>
        <source>The latest earthquakes reported by the USGS</source>
        <translation>USGS が報告した最新の地震</translation>
    </message>
    <message>
        <source>Earth imagery: NASA Visible Earth</source>
        <translation>地球の画像: NASA Visible Earth</translation>
    </message>
    <message>
        <source>Earthquake data: U.S. Geological Survey</source>
        <translation>地震データ: アメリカ地質調査所 (USGS)</translation>
    </message>
    <message>
        <source>Time zone boundaries © timezone-boundary-builder contributors, ODbL</source>
        <translation>タイムゾーン境界 © timezone-boundary-builder の貢献者, ODbL</translation>
    </message>
    <message>
        <source>Map outlines: Made with Natural Earth (public domain)</source>
        <translation>地図の輪郭: Made with Natural Earth (パブリックドメイン)</translation>
    </message>
    <message>
        <source>Map tiles: © OpenStreetMap contributors, ODbL</source>
        <translation>地図タイル: © OpenStreetMap の貢献者, ODbL</translation>
    </message>
    <message>
        <source>Plate boundaries: P. Bird (2003), PB2002; conversion H. Ahlenius, Nordpil (ODC-By 1.0)</source>
        <translation>プレート境界: P. Bird (2003), PB2002; 変換 H. Ahlenius, Nordpil (ODC-By 1.0)</translation>
    </message>
    <message>
        <source>© 2026 The Tremla developers. MIT License.</source>
        <translation>© 2026 Tremla 開発者. MIT ライセンス.</translation>
    </message>
</context>
<context>
    <name>AlertLevel</name>
    <message>
        <source>green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Demo feed</source>
        <translation>デモフィード</translation>
    </message>
</context>
<context>
    <name>CatalogResultsWindow</name>
    <message>
        <source>Map</source>
        <translation>地図</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>エクスポート…</translation>
    </message>
    <message>
        <source>Search places</source>
        <translation>場所を検索</translation>
    </message>
    <message>
        <source>Earthquakes found</source>
        <translation>見つかった地震</translation>
    </message>
</context>
<context>
    <name>CatalogSearch</name>
    <message>
        <source>No request can be made for the address</source>
        <translation>このアドレスにはリクエストを送れません</translation>
    </message>
    <message>
        <source>The service&apos;s count is no number</source>
        <translation>サービスの件数が数値ではありません</translation>
    </message>
    <message>
        <source>The service answered %1</source>
        <translation>サービスの応答: %1</translation>
    </message>
</context>
<context>
    <name>CatalogSearchWindow</name>
    <message>
        <source>Search Past Earthquakes</source>
        <translation>過去の地震を検索</translation>
    </message>
    <message>
        <source>Minimum magnitude</source>
        <translation>最小マグニチュード</translation>
    </message>
    <message>
        <source>Maximum magnitude</source>
        <translation>最大マグニチュード</translation>
    </message>
    <message>
        <source>Minimum depth</source>
        <translation>最小の深さ</translation>
    </message>
    <message>
        <source> km</source>
        <translation> km</translation>
    </message>
    <message>
        <source>Maximum depth</source>
        <translation>最大の深さ</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>すべての場所</translation>
    </message>
    <message>
        <source>Within a radius of my position</source>
        <translation>現在地から半径内</translation>
    </message>
    <message>
        <source>Within a radius of a point</source>
        <translation>地点から半径内</translation>
    </message>
    <message>
        <source>Within a box</source>
        <translation>範囲内</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Earthquakes only</source>
        <translation>地震のみ</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>すべてのイベント</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>新しい順</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>古い順</translation>
    </message>
    <message>
        <source>Largest first</source>
        <translation>大きい順</translation>
    </message>
    <message>
        <source>Smallest first</source>
        <translation>小さい順</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>From</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Latitude, longitude, radius</source>
        <translation>緯度、経度、半径</translation>
    </message>
    <message>
        <source>South, north, west, east</source>
        <translation>南、北、西、東</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>イベントの種類</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>並び順</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>上限</translation>
    </message>
    <message>
        <source>%1 earthquakes match, more than the limit of %2.</source>
        <translation>%1 件の地震が該当し、上限の %2 件を超えています。</translation>
    </message>
    <message>
        <source>The First %1</source>
        <translation>最初の %1 件</translation>
    </message>
    <message>
        <source>All %1</source>
        <translation>%1 件すべて</translation>
    </message>
    <message>
        <source>M%1 to %2</source>
        <translation>M%1〜%2</translation>
    </message>
    <message>
        <source>M%1+</source>
        <translation>M%1+</translation>
    </message>
    <message>
        <source>up to M%1</source>
        <translation>M%1 まで</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1〜%2</translation>
    </message>
    <message>
        <source>1 earthquake</source>
        <translation>地震 1 件</translation>
    </message>
    <message numerus="yes">
        <source>%n earthquakes</source>
        <translation>
            <numerusform>地震 %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>The search starts after it ends.</source>
        <translation>検索の開始が終了より後になっています。</translation>
    </message>
    <message>
        <source>Your position is not known.</source>
        <translation>現在地が不明です。</translation>
    </message>
    <message>
        <source>%1 of %2 · %3 kB</source>
        <translation>%1 / %2 · %3 kB</translation>
    </message>
    <message>
        <source>Counting…</source>
        <translation>件数を数えています…</translation>
    </message>
    <message>
        <source>No earthquake matches.</source>
        <translation>該当する地震はありません。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <source>The service answered: %1
%2</source>
        <translation>サービスの応答: %1
%2</translation>
    </message>
    <message>
        <source>The answer could not be read: %1</source>
        <translation>応答を読み取れませんでした: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln earthquakes match.</source>
        <translation>
            <numerusform>%Ln 件の地震が該当します。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopNotifications</name>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
</context>
<context>
    <name>DisplayPreferencesGroup</name>
    <message>
        <source>Units and clock</source>
        <translation>単位と時計</translation>
    </message>
    <message>
        <source>Kilometres (km)</source>
        <translation>キロメートル (km)</translation>
    </message>
    <message>
        <source>Miles (mi)</source>
        <translation>マイル (mi)</translation>
    </message>
    <message>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <source>Your clock</source>
        <translation>お使いの時計</translation>
    </message>
    <message>
        <source>Local time at the epicentre</source>
        <translation>震央の現地時刻</translation>
    </message>
    <message>
        <source>How long ago</source>
        <translation>経過時間</translation>
    </message>
    <message>
        <source>Distances in</source>
        <translation>距離の単位</translation>
    </message>
    <message>
        <source>Times of the list</source>
        <translation>一覧の時刻</translation>
    </message>
    <message>
        <source>Distances in:</source>
        <translation>距離の単位:</translation>
    </message>
    <message>
        <source>Times of the list:</source>
        <translation>一覧の時刻:</translation>
    </message>
</context>
<context>
    <name>DistanceSourceMenu</name>
    <message>
        <source>Distance from My Position</source>
        <translation>現在地からの距離</translation>
    </message>
    <message>
        <source>Distance from %1</source>
        <translation>%1 からの距離</translation>
    </message>
</context>
<context>
    <name>EarthquakeTableModel</name>
    <message>
        <source>Time (UTC)</source>
        <translation>日時 (UTC)</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>マグニチュード</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深さ</translation>
    </message>
    <message>
        <source>New since the previous download</source>
        <translation>前回のダウンロード以降の新着</translation>
    </message>
    <message>
        <source>Distance from %1</source>
        <translation>%1 からの距離</translation>
    </message>
    <message>
        <source>Position unknown: %1</source>
        <translation>現在地不明: %1</translation>
    </message>
    <message>
        <source>Magnitude type</source>
        <translation>マグニチュードの種類</translation>
    </message>
    <message>
        <source>Review status</source>
        <translation>確認状況</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>イベントの種類</translation>
    </message>
    <message>
        <source>Felt reports</source>
        <translation>有感報告</translation>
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
        <translation>PAGER警報</translation>
    </message>
    <message>
        <source>Significance</source>
        <translation>重要度</translation>
    </message>
    <message>
        <source>Updated (UTC)</source>
        <translation>更新 (UTC)</translation>
    </message>
    <message>
        <source>Local time at the epicentre</source>
        <translation>震央の現地時刻</translation>
    </message>
    <message>
        <source>Tsunami</source>
        <translation>津波</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>あり</translation>
    </message>
    <message>
        <source>Not an earthquake: %1</source>
        <translation>地震ではありません: %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>経過</translation>
    </message>
</context>
<context>
    <name>EpicentreZone</name>
    <message>
        <source>%1, the offset the feed gives</source>
        <translation>%1 (フィードの時差)</translation>
    </message>
    <message>
        <source>%1 (nautical zone)</source>
        <translation>%1 (航海時間帯)</translation>
    </message>
    <message>
        <source>%1 at that time</source>
        <translation>当時の %1</translation>
    </message>
    <message>
        <source>nearest land: %1, %2 km, %3</source>
        <translation>最寄りの陸地: %1、%2 km、%3</translation>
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
        <translation>表示中の地震をエクスポート</translation>
    </message>
    <message>
        <source>The earthquakes could not be exported.</source>
        <translation>地震をエクスポートできませんでした。</translation>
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
        <translation>1 件の地震を %1 に保存しました</translation>
    </message>
    <message>
        <source>Saved %1 earthquakes to %2</source>
        <translation>%1 件の地震を %2 に保存しました</translation>
    </message>
</context>
<context>
    <name>FeedDetailRows</name>
    <message>
        <source>Magnitude type:</source>
        <translation>マグニチュードの種類:</translation>
    </message>
    <message>
        <source>Review status:</source>
        <translation>確認状況:</translation>
    </message>
    <message>
        <source>Event type:</source>
        <translation>イベントの種類:</translation>
    </message>
    <message>
        <source>Felt reports:</source>
        <translation>有感報告:</translation>
    </message>
    <message>
        <source>Intensities:</source>
        <translation>震度:</translation>
    </message>
    <message>
        <source>PAGER alert level:</source>
        <translation>PAGER警報レベル:</translation>
    </message>
    <message>
        <source>Check tsunami.gov for warnings</source>
        <translation>警報は tsunami.gov で確認してください</translation>
    </message>
    <message>
        <source>The feed&apos;s tsunami flag is no warning: the tsunami warning centres give those</source>
        <translation>フィードの津波フラグは警報ではありません。警報は津波警報センターが出します</translation>
    </message>
</context>
<context>
    <name>FeedParser</name>
    <message>
        <source>1 earthquake found</source>
        <translation>1 件の地震</translation>
    </message>
    <message numerus="yes">
        <source>%n earthquakes found</source>
        <translation>
            <numerusform>%n 件の地震</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeepWatchingGroup</name>
    <message>
        <source>Keep watching</source>
        <translation>監視を続ける</translation>
    </message>
    <message>
        <source>Keep running in the background</source>
        <translation>バックグラウンドで動作を続ける</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Keep the last list when a download fails</source>
        <translation>ダウンロードに失敗したら前回の一覧を残す</translation>
    </message>
    <message>
        <source>Keep the selection on the same earthquake</source>
        <translation>同じ地震を選択したままにする</translation>
    </message>
    <message>
        <source>Start Tremla in the background when you log in</source>
        <translation>ログイン時に Tremla をバックグラウンドで起動</translation>
    </message>
    <message>
        <source>Closing the main window leaves Tremla running in the tray</source>
        <translation>メインウィンドウを閉じても Tremla はトレイで動作を続けます</translation>
    </message>
    <message>
        <source>No tray on this desktop: closing the main window quits</source>
        <translation>このデスクトップにはトレイがありません。メインウィンドウを閉じると終了します</translation>
    </message>
</context>
<context>
    <name>ListCellHints</name>
    <message>
        <source>less than a minute ago</source>
        <translation>1 分以内</translation>
    </message>
    <message>
        <source>long ago</source>
        <translation>ずっと前</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 分前</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <translation>%1 時間前</translation>
    </message>
    <message>
        <source>%1 h %2 min ago</source>
        <translation>%1 時間 %2 分前</translation>
    </message>
    <message>
        <source>%1 d ago</source>
        <translation>%1 日前</translation>
    </message>
    <message>
        <source>%1 d %2 h ago</source>
        <translation>%1 日 %2 時間前</translation>
    </message>
    <message>
        <source>%1%2 on your clock
%3</source>
        <translation>お使いの時計で %1%2
%3</translation>
    </message>
    <message>
        <source>Magnitude revised from %1 to %2 at %3</source>
        <translation>%3 にマグニチュードが %1 から %2 に改訂</translation>
    </message>
    <message>
        <source>Alert level revised from %1 to %2 at %3</source>
        <translation>%3 に警報レベルが %1 から %2 に改訂</translation>
    </message>
    <message>
        <source>Tsunami flag set at %1</source>
        <translation>%1 に津波フラグが設定</translation>
    </message>
</context>
<context>
    <name>ListColumnsMenu</name>
    <message>
        <source>&amp;Columns</source>
        <translation>列(&amp;C)</translation>
    </message>
</context>
<context>
    <name>LocationServiceProbe</name>
    <message>
        <source>There is no location service on this desktop.</source>
        <translation>このデスクトップには位置情報サービスがありません。</translation>
    </message>
    <message>
        <source>The position source is off.</source>
        <translation>位置情報の取得元はオフです。</translation>
    </message>
    <message>
        <source>The position log %1 cannot be read.</source>
        <translation>位置ログ %1 を読み取れません。</translation>
    </message>
    <message>
        <source>Access to your location was refused.</source>
        <translation>位置情報へのアクセスが拒否されました。</translation>
    </message>
    <message>
        <source>The location service stopped after an error.</source>
        <translation>位置情報サービスがエラーで停止しました。</translation>
    </message>
    <message>
        <source>No position fix has come yet.</source>
        <translation>まだ位置が確定していません。</translation>
    </message>
</context>
<context>
    <name>LoginAutostart</name>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>%1 を削除できません: %2</translation>
    </message>
    <message>
        <source>Cannot make the folder of %1</source>
        <translation>%1 のフォルダーを作成できません</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>MagnitudeScale</name>
    <message>
        <source>Colour by magnitude, as on the map:</source>
        <translation>マグニチュード別の色 (地図と同じ):</translation>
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
        <translation>一覧のフィード (設定で選択)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>再読み込み(&amp;R)</translation>
    </message>
    <message>
        <source>Reload the feed now</source>
        <translation>今すぐフィードを再読み込み</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Automatic Reload</source>
        <translation>自動再読み込み(&amp;A)</translation>
    </message>
    <message>
        <source>Enable automatic reload</source>
        <translation>自動再読み込みを有効にする</translation>
    </message>
    <message>
        <source>&amp;Notifications</source>
        <translation>通知(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <translation>地図(&amp;M)</translation>
    </message>
    <message>
        <source>Show all listed earthquakes on a map</source>
        <translation>一覧のすべての地震を地図に表示</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Show &amp;Details</source>
        <translation>詳細を表示(&amp;D)</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>検索(&amp;F)</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>設定(&amp;P)…</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>&amp;Search Past Earthquakes…</source>
        <translation>過去の地震を検索(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Export Shown Earthquakes…</source>
        <translation>表示中の地震をエクスポート(&amp;E)…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation>ウィンドウを閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>フィードバックを送信(&amp;F)…</translation>
    </message>
    <message>
        <source>Tremla in the &amp;Software Centre</source>
        <translation>ソフトウェアセンターの Tremla(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;About Tremla</source>
        <translation>Tremla について(&amp;A)</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Open the earthquake&apos;s details</source>
        <translation>地震の詳細を開く</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>地図</translation>
    </message>
    <message>
        <source>Made with Natural Earth</source>
        <translation>Made with Natural Earth</translation>
    </message>
    <message>
        <source>Plate boundaries: P. Bird (2003), PB2002; conversion H. Ahlenius, Nordpil (ODC-By 1.0)</source>
        <translation>プレート境界: P. Bird (2003), PB2002; 変換 H. Ahlenius, Nordpil (ODC-By 1.0)</translation>
    </message>
    <message>
        <source>© OpenStreetMap contributors</source>
        <translation>© OpenStreetMap の貢献者</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>マグニチュード</translation>
    </message>
    <message>
        <source>Tsunami flag</source>
        <translation>津波フラグ</translation>
    </message>
    <message>
        <source>the map data&apos;s copyright page</source>
        <translation>地図データの著作権ページ</translation>
    </message>
</context>
<context>
    <name>NotificationTexts</name>
    <message>
        <source>%1 from here</source>
        <translation>ここから %1</translation>
    </message>
    <message>
        <source>Alert level %1</source>
        <translation>警報レベル %1</translation>
    </message>
    <message>
        <source>Tsunami flag</source>
        <translation>津波フラグ</translation>
    </message>
    <message numerus="yes">
        <source>%n more new earthquakes above M%1, the strongest %2</source>
        <translation>
            <numerusform>ほかに M%1 を超える新しい地震 %n 件、最大は %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new earthquakes above M%1</source>
        <translation>
            <numerusform>M%1 を超える新しい地震 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <translation>%1 (以前は %2)</translation>
    </message>
    <message>
        <source>alert level %1</source>
        <translation>警報レベル %1</translation>
    </message>
    <message>
        <source>, was %1</source>
        <translation>(以前は %1)</translation>
    </message>
    <message>
        <source>tsunami flag set</source>
        <translation>津波フラグ設定</translation>
    </message>
    <message>
        <source>Revised: %1</source>
        <translation>改訂: %1</translation>
    </message>
</context>
<context>
    <name>PlateBoundaries</name>
    <message>
        <source>Subduction zone</source>
        <translation>沈み込み帯</translation>
    </message>
    <message>
        <source>Ridge or rift</source>
        <translation>海嶺または地溝</translation>
    </message>
    <message>
        <source>Transform fault</source>
        <translation>トランスフォーム断層</translation>
    </message>
    <message>
        <source>Other boundary</source>
        <translation>その他の境界</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>Automatic reload:</source>
        <translation>自動再読み込み:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Every (minutes):</source>
        <translation>間隔 (分):</translation>
    </message>
    <message>
        <source>Minutes between automatic reloads</source>
        <translation>自動再読み込みの間隔 (分)</translation>
    </message>
    <message>
        <source>Earthquakes listed</source>
        <translation>一覧の地震</translation>
    </message>
    <message>
        <source>Time period:</source>
        <translation>期間:</translation>
    </message>
    <message>
        <source>Past hour</source>
        <translation>過去 1 時間</translation>
    </message>
    <message>
        <source>Past day</source>
        <translation>過去 1 日</translation>
    </message>
    <message>
        <source>Past week</source>
        <translation>過去 1 週間</translation>
    </message>
    <message>
        <source>Past month</source>
        <translation>過去 1 か月</translation>
    </message>
    <message>
        <source>Magnitude filter:</source>
        <translation>マグニチュードで絞り込み:</translation>
    </message>
    <message>
        <source>Minimum magnitude:</source>
        <translation>最小マグニチュード:</translation>
    </message>
    <message>
        <source>Minimum magnitude</source>
        <translation>最小マグニチュード</translation>
    </message>
    <message>
        <source>Alternating row backgrounds</source>
        <translation>行の背景を交互にする</translation>
    </message>
    <message>
        <source>Warnings in the details</source>
        <translation>詳細の警告</translation>
    </message>
    <message>
        <source>From magnitude:</source>
        <translation>マグニチュード:</translation>
    </message>
    <message>
        <source>Magnitude from which to warn</source>
        <translation>警告するマグニチュード</translation>
    </message>
    <message>
        <source>Within (km):</source>
        <translation>距離 (km):</translation>
    </message>
    <message>
        <source>Distance in kilometres within which to warn</source>
        <translation>警告する距離 (km)</translation>
    </message>
    <message>
        <source>Your position</source>
        <translation>現在地</translation>
    </message>
    <message>
        <source>From the desktop&apos;s location service</source>
        <translation>デスクトップの位置情報サービスから</translation>
    </message>
    <message>
        <source>Fixed:</source>
        <translation>固定:</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>緯度</translation>
    </message>
    <message>
        <source>-90 to 90</source>
        <translation>-90〜90</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>経度</translation>
    </message>
    <message>
        <source>-180 to 180</source>
        <translation>-180〜180</translation>
    </message>
    <message>
        <source>Off: no distances</source>
        <translation>オフ: 距離なし</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>既定値に戻す</translation>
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
        <translation>%1 に記録された位置を再生しています。</translation>
    </message>
    <message>
        <source>For this run the position comes from the command line or TREMLA_POSITION_SOURCE; the choice here applies from the next start.</source>
        <translation>今回はコマンドラインまたは TREMLA_POSITION_SOURCE の位置を使います。ここでの選択は次回の起動から有効です。</translation>
    </message>
    <message>
        <source>Enter the latitude and longitude in degrees.</source>
        <translation>緯度と経度を度で入力してください。</translation>
    </message>
    <message>
        <source>Within (mi):</source>
        <translation>距離 (mi):</translation>
    </message>
    <message>
        <source>Distance in miles within which to warn</source>
        <translation>警告する距離 (マイル)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Turn off notifications of new earthquakes</source>
        <translation>新しい地震の通知をオフにする</translation>
    </message>
    <message>
        <source>Turn on notifications of new earthquakes</source>
        <translation>新しい地震の通知をオンにする</translation>
    </message>
</context>
<context>
    <name>SearchAssist</name>
    <message>
        <source>No earthquakes match</source>
        <translation>該当する地震はありません</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The running Tremla did not answer: %1</source>
        <translation>実行中の Tremla が応答しませんでした: %1</translation>
    </message>
    <message>
        <source>The running Tremla did not answer: %1 is locked</source>
        <translation>実行中の Tremla が応答しませんでした: %1 はロックされています</translation>
    </message>
    <message>
        <source>Cannot listen on %1: %2</source>
        <translation>%1 で待ち受けできません: %2</translation>
    </message>
</context>
<context>
    <name>SortByMenu</name>
    <message>
        <source>Sort &amp;By</source>
        <translation>並べ替え(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation>昇順(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>降順(&amp;D)</translation>
    </message>
</context>
<context>
    <name>StatusModel</name>
    <message>
        <source>Not loaded yet</source>
        <translation>未読み込み</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>Updated at %1</source>
        <translation>%1 に更新</translation>
    </message>
    <message>
        <source>Checked at %1 (no change)</source>
        <translation>%1 に確認 (変更なし)</translation>
    </message>
    <message>
        <source>Download failed at %1</source>
        <translation>%1 にダウンロード失敗</translation>
    </message>
    <message>
        <source> · showing the list from %1</source>
        <translation> · %1 の一覧を表示中</translation>
    </message>
    <message>
        <source>Saved list from %1 · updating…</source>
        <translation>%1 の保存済み一覧 · 更新中…</translation>
    </message>
    <message>
        <source> · paused while the alert is open</source>
        <translation> · 警告を表示中は一時停止</translation>
    </message>
    <message numerus="yes">
        <source> · next in %n min</source>
        <translation>
            <numerusform> · 次回は %n 分後</numerusform>
        </translation>
    </message>
    <message>
        <source> · Position unknown</source>
        <translation> · 現在地不明</translation>
    </message>
    <message>
        <source>past hour</source>
        <translation>過去 1 時間</translation>
    </message>
    <message>
        <source>past day</source>
        <translation>過去 1 日</translation>
    </message>
    <message>
        <source>past week</source>
        <translation>過去 1 週間</translation>
    </message>
    <message>
        <source>past month</source>
        <translation>過去 1 か月</translation>
    </message>
    <message>
        <source>M%1+</source>
        <translation>M%1+</translation>
    </message>
    <message>
        <source>All magnitudes</source>
        <translation>すべてのマグニチュード</translation>
    </message>
</context>
<context>
    <name>Stepper</name>
    <message>
        <source>Increase</source>
        <translation>増やす</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>減らす</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>%1 h ago</source>
        <translation>%1 時間前</translation>
    </message>
    <message>
        <source>%1 d ago</source>
        <translation>%1 日前</translation>
    </message>
    <message>
        <source>Show Tremla</source>
        <translation>Tremla を表示</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>New earthquakes over your notification thresholds</source>
        <translation>通知のしきい値を超えた新しい地震</translation>
    </message>
    <message>
        <source>The window shows what went wrong</source>
        <translation>ウィンドウに問題の内容が表示されています</translation>
    </message>
    <message>
        <source>Tremla keeps running</source>
        <translation>Tremla は動作を続けます</translation>
    </message>
    <message>
        <source>It watches the feed in the background. Its icon in the tray shows the window again; Quit in the icon&apos;s menu ends it.</source>
        <translation>バックグラウンドでフィードを監視します。トレイのアイコンでウィンドウを再表示し、アイコンのメニューの「終了」で終了します。</translation>
    </message>
</context>
<context>
    <name>TremlaAppDelegate</name>
    <message>
        <source>Search places</source>
        <translation>場所を検索</translation>
    </message>
    <message>
        <source>Earthquakes</source>
        <translation>地震</translation>
    </message>
    <message>
        <source>Disable automatic reload</source>
        <translation>自動再読み込みを無効にする</translation>
    </message>
    <message>
        <source>Enable automatic reload</source>
        <translation>自動再読み込みを有効にする</translation>
    </message>
    <message>
        <source>1 earthquake found in the map&apos;s view</source>
        <translation>地図の表示範囲に 1 件の地震</translation>
    </message>
    <message numerus="yes">
        <source>%n earthquakes found in the map&apos;s view</source>
        <translation>
            <numerusform>地図の表示範囲に %n 件の地震</numerusform>
        </translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>ネットワークエラー</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>バージョン %1 (%2)</translation>
    </message>
    <message>
        <source>the feedback mail</source>
        <translation>フィードバックのメール</translation>
    </message>
    <message>
        <source>Tremla&apos;s page in the software centre</source>
        <translation>ソフトウェアセンターの Tremla のページ</translation>
    </message>
    <message>
        <source>All Earthquakes Map</source>
        <translation>すべての地震の地図</translation>
    </message>
    <message>
        <source>Settings cannot be saved: %1</source>
        <translation>設定を保存できません: %1</translation>
    </message>
    <message>
        <source>Tremla works as before, but the changes you make last only until it quits. The settings file is left as it is.</source>
        <translation>Tremla はこれまでどおり動きますが、変更は終了するまでしか保たれません。設定ファイルはそのままです。</translation>
    </message>
    <message>
        <source>The settings file could not be read</source>
        <translation>設定ファイルを読み取れませんでした</translation>
    </message>
    <message>
        <source>It is kept as %1. A new settings file holds the settings that could be read and saves your changes again.</source>
        <translation>%1 として保管しました。読み取れた設定は新しい設定ファイルに入り、変更は再び保存されます。</translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1.</source>
        <translation>サーバーは HTTP ステータス %1 を返しました。</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>サーバーの応答: %1 %2。</translation>
    </message>
    <message>
        <source>

No automatic reload before %1.</source>
        <translation>

%1 までは自動再読み込みしません。</translation>
    </message>
    <message>
        <source>Download error: %1</source>
        <translation>ダウンロードエラー: %1</translation>
    </message>
    <message>
        <source>Error parsing data</source>
        <translation>データの読み取りエラー</translation>
    </message>
</context>
<context>
    <name>TremlaInfo</name>
    <message>
        <source>Earthquake Details</source>
        <translation>地震の詳細</translation>
    </message>
    <message>
        <source>Event ID:</source>
        <translation>イベント ID:</translation>
    </message>
    <message>
        <source>Magnitude:</source>
        <translation>マグニチュード:</translation>
    </message>
    <message>
        <source>Strong earthquake: at or above the magnitude warning</source>
        <translation>強い地震: 警告マグニチュード以上</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>場所:</translation>
    </message>
    <message>
        <source>Coordinates:</source>
        <translation>座標:</translation>
    </message>
    <message>
        <source>Depth:</source>
        <translation>深さ:</translation>
    </message>
    <message>
        <source>Time (UTC):</source>
        <translation>日時 (UTC):</translation>
    </message>
    <message>
        <source>Local time:</source>
        <translation>現地時刻:</translation>
    </message>
    <message>
        <source>Updated (UTC):</source>
        <translation>更新 (UTC):</translation>
    </message>
    <message>
        <source>Tsunami:</source>
        <translation>津波:</translation>
    </message>
    <message>
        <source>Distance from here:</source>
        <translation>ここからの距離:</translation>
    </message>
    <message>
        <source>Near: within the distance warning</source>
        <translation>近い: 警告距離内</translation>
    </message>
    <message>
        <source>Show in &amp;Browser</source>
        <translation>ブラウザで表示(&amp;B)</translation>
    </message>
    <message>
        <source>Open the earthquake&apos;s USGS event page</source>
        <translation>この地震の USGS イベントページを開く</translation>
    </message>
    <message>
        <source>Show &amp;Map</source>
        <translation>地図を表示(&amp;M)</translation>
    </message>
    <message>
        <source>Show this earthquake on a map</source>
        <translation>この地震を地図に表示</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation>ウィンドウを閉じる(&amp;C)</translation>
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
        <translation>地震: %1</translation>
    </message>
    <message>
        <source>Revised:</source>
        <translation>改訂:</translation>
    </message>
    <message>
        <source>Tsunami Alert</source>
        <translation>津波警報</translation>
    </message>
    <message>
        <source>Distance from %1:</source>
        <translation>%1 からの距離:</translation>
    </message>
    <message>
        <source>Current Location Unknown</source>
        <translation>現在地不明</translation>
    </message>
    <message>
        <source>Tsunami hazard sign</source>
        <translation>津波注意の標識</translation>
    </message>
    <message>
        <source>the event page</source>
        <translation>イベントページ</translation>
    </message>
</context>
<context>
    <name>TremlaMapController</name>
    <message>
        <source>Earthquakes Map</source>
        <translation>地震の地図</translation>
    </message>
    <message>
        <source>magnitude: </source>
        <translation>マグニチュード: </translation>
    </message>
    <message>
        <source>
Tsunami Alert</source>
        <translation>
津波警報</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>地図</translation>
    </message>
    <message>
        <source>&amp;Plate Boundaries</source>
        <translation>プレート境界(&amp;P)</translation>
    </message>
    <message>
        <source>Draw the boundaries of the tectonic plates</source>
        <translation>プレートの境界を描く</translation>
    </message>
    <message>
        <source>&amp;List Only What the Map Shows</source>
        <translation>地図の表示範囲のみ一覧(&amp;L)</translation>
    </message>
    <message>
        <source>The main list shows only the earthquakes in the map&apos;s view</source>
        <translation>メインの一覧に地図の表示範囲の地震だけを表示</translation>
    </message>
</context>
<context>
    <name>TremlaTextField</name>
    <message>
        <source>this link</source>
        <translation>このリンク</translation>
    </message>
</context>
<context>
    <name>UrlConnection</name>
    <message>
        <source>The request timed out.</source>
        <translation>リクエストがタイムアウトしました。</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>The feed is too large (more than %1)</source>
        <translation>フィードが大きすぎます (%1 超)</translation>
    </message>
    <message>
        <source>The server declared two different lengths for the document.</source>
        <translation>サーバーが文書に 2 つの異なる長さを示しました。</translation>
    </message>
    <message>
        <source>The server&apos;s chunked answer could not be read (no chunk of it has a readable size).</source>
        <translation>サーバーのチャンク形式の応答を読み取れませんでした (読み取れるサイズのチャンクがありません)。</translation>
    </message>
    <message>
        <source>The connection closed before the whole document arrived (%1 of %2 bytes).</source>
        <translation>文書全体が届く前に接続が閉じました (%2 バイト中 %1 バイト)。</translation>
    </message>
    <message>
        <source>The server sent compressed data that cannot be decompressed.</source>
        <translation>サーバーが展開できない圧縮データを送りました。</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 はフォルダーです</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 は読み取り専用です</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 はフォルダーではありません</translation>
    </message>
</context>
<context>
    <name>WatchedPlaceAlerts</name>
    <message>
        <source>%1 from %2</source>
        <translation>%2 から %1</translation>
    </message>
</context>
<context>
    <name>WatchedPlaceMapPicker</name>
    <message>
        <source>Pick a Place</source>
        <translation>場所を選ぶ</translation>
    </message>
    <message>
        <source>Click the map where the place is; drag to move the map, scroll to zoom.</source>
        <translation>地図上の場所をクリックしてください。ドラッグで移動、スクロールで拡大縮小します。</translation>
    </message>
</context>
<context>
    <name>WatchedPlaces</name>
    <message>
        <source>My position</source>
        <translation>現在地</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>No program on this desktop can open %1.</source>
        <translation>このデスクトップには %1 を開けるプログラムがありません。</translation>
    </message>
</context>
<context>
    <name>notify::NotificationConditions</name>
    <message>
        <source>No notification service on this desktop</source>
        <translation>このデスクトップには通知サービスがありません</translation>
    </message>
</context>
<context>
    <name>notify::NotificationsGroup</name>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Desktop notifications of the earthquakes that were not in the previous download and that meet one of the checked rules</source>
        <translation>前回のダウンロードになく、チェックした条件のどれかに合う地震をデスクトップに通知</translation>
    </message>
    <message>
        <source>Only while your position is known</source>
        <translation>現在地がわかっているときのみ</translation>
    </message>
    <message>
        <source>A tsunami flag</source>
        <translation>津波フラグ</translation>
    </message>
    <message>
        <source>PAGER alert level at least:</source>
        <translation>PAGER警報レベルが次以上:</translation>
    </message>
    <message>
        <source>The impact alert of the USGS PAGER system, which often comes some time after the first report; none: no alert level counts</source>
        <translation>USGS の PAGER システムによる被害警報。最初の報告より遅れて出ることがよくあります。なし: 警報レベルは条件になりません</translation>
    </message>
    <message>
        <source>Position Settings…</source>
        <translation>位置の設定…</translation>
    </message>
    <message>
        <source>Play a sound with each notification</source>
        <translation>通知ごとに音を鳴らす</translation>
    </message>
    <message>
        <source>A warning sound for a tsunami flag, a message sound for the rest, where the notification service plays sounds</source>
        <translation>通知サービスが音を鳴らせる場合、津波フラグには警告音、それ以外にはメッセージ音</translation>
    </message>
    <message>
        <source>My position is inactive while your position is unknown; the other watched places count. %1</source>
        <translation>現在地が不明な間は「現在地」は無効で、ほかの見守る場所は有効です。%1</translation>
    </message>
    <message>
        <source>Inactive while your position is unknown. %1</source>
        <translation>現在地が不明な間は無効です。%1</translation>
    </message>
    <message>
        <source>Inactive: %1</source>
        <translation>無効: %1</translation>
    </message>
    <message>
        <source>Each checked watched place within its radius; My position only while your position is known</source>
        <translation>チェックした見守る場所ごとに半径内。「現在地」は現在地がわかっているときのみ</translation>
    </message>
    <message>
        <source>Magnitude %1 or more</source>
        <translation>マグニチュード %1 以上</translation>
    </message>
    <message>
        <source>Within %1 of your position</source>
        <translation>現在地から %1 以内</translation>
    </message>
    <message>
        <source>Within the radius of a watched place</source>
        <translation>見守る場所の半径内</translation>
    </message>
</context>
<context>
    <name>notify::WatchedPlaceDialog</name>
    <message>
        <source>My Position</source>
        <translation>現在地</translation>
    </message>
    <message>
        <source>Add Watched Place</source>
        <translation>見守る場所を追加</translation>
    </message>
    <message>
        <source>Edit Watched Place</source>
        <translation>見守る場所を編集</translation>
    </message>
    <message>
        <source>Home, Family, Office…</source>
        <translation>自宅、家族、職場…</translation>
    </message>
    <message>
        <source>Degrees north; south is negative</source>
        <translation>北緯 (度)。南は負の値</translation>
    </message>
    <message>
        <source>Degrees east; west is negative</source>
        <translation>東経 (度)。西は負の値</translation>
    </message>
    <message>
        <source>Pick on Map…</source>
        <translation>地図で選ぶ…</translation>
    </message>
    <message>
        <source>Choose the position with a click on a map</source>
        <translation>地図をクリックして位置を選ぶ</translation>
    </message>
    <message>
        <source>Same as the warning distance</source>
        <translation>警告距離と同じ</translation>
    </message>
    <message>
        <source>Notify of earthquakes within the radius</source>
        <translation>半径内の地震を通知</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Latitude, longitude:</source>
        <translation>緯度、経度:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>半径:</translation>
    </message>
    <message>
        <source>Remove Place</source>
        <translation>場所を削除</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>緯度</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>経度</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
</context>
<context>
    <name>notify::WatchedPlacesEditor</name>
    <message>
        <source>Where you are</source>
        <translation>あなたのいる場所</translation>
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
        <translation>W</translation>
    </message>
    <message>
        <source>%1 (warning)</source>
        <translation>%1 (警告)</translation>
    </message>
    <message>
        <source>Watched place</source>
        <translation>見守る場所</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>A new earthquake within the radius of a checked place is notified, naming the nearest one</source>
        <translation>チェックした場所の半径内の新しい地震を、最も近い場所の名前とともに通知します</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>追加…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>編集…</translation>
    </message>
    <message>
        <source>The warning distance of the details, until you give your position a radius of its own</source>
        <translation>現在地に独自の半径を設定するまでは、詳細の警告距離</translation>
    </message>
    <message>
        <source>Watched places</source>
        <translation>見守る場所</translation>
    </message>
</context>
</TS>
