<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>chart_window::ChartExport</name>
    <message>
        <location filename="../chart_export.cpp" line="32"/>
        <source>PDF 文書 (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <location filename="../chart_export.cpp" line="34"/>
        <source>SVG 画像 (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <location filename="../chart_export.cpp" line="36"/>
        <source>CSV 表 (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <location filename="../chart_export.cpp" line="38"/>
        <source>JSON データ (*.json)</source>
        <translation>JSON data (*.json)</translation>
    </message>
    <message>
        <location filename="../chart_export.cpp" line="72"/>
        <source>表のエクスポート</source>
        <translation>Export Chart</translation>
    </message>
</context>
<context>
    <name>chart_window::ChartMainWindow</name>
    <message>
        <location filename="../chart_main_window.cpp" line="57"/>
        <source>旋盤ファイル</source>
        <translation>Lathe files</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="58"/>
        <source>すべてのファイル</source>
        <translation>All files</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="98"/>
        <source>ねじの表(&amp;V)</source>
        <translation>Threads (&amp;V)</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="99"/>
        <source>買うとよい歯車(&amp;Z)</source>
        <translation>Gears to buy (&amp;Z)</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="115"/>
        <source>ねじの表</source>
        <translation>Threads</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="116"/>
        <source>歯車列</source>
        <translation>Train</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="170"/>
        <source>&lt;b&gt;旋盤&lt;/b&gt;</source>
        <translation>&lt;b&gt;Lathe&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="173"/>
        <source>&lt;b&gt;ねじ&lt;/b&gt;</source>
        <translation>&lt;b&gt;Threads&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="183"/>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="184"/>
        <source>新規(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="188"/>
        <source>開く(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="189"/>
        <source>最近のファイル(&amp;R)</source>
        <translation>&amp;Recent Files</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="191"/>
        <location filename="../chart_main_window.cpp" line="412"/>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="192"/>
        <location filename="../chart_main_window.cpp" line="303"/>
        <source>名前を付けて保存(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="197"/>
        <source>印刷(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="201"/>
        <source>エクスポート(&amp;E)...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="201"/>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="207"/>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="208"/>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="209"/>
        <source>選んだ行を CSV でコピー(&amp;C)</source>
        <translation>&amp;Copy Selected Rows as CSV</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="218"/>
        <source>買う歯車の組 %p%</source>
        <translation>Pairs to buy %p%</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="221"/>
        <source>中止 (Esc)</source>
        <translation>Stop (Esc)</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="283"/>
        <source>この画面の内容で上書き(&amp;O)</source>
        <translation>&amp;Overwrite with this window&apos;s lathe</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="284"/>
        <source>ファイルの内容を読み込む(&amp;R)</source>
        <translation>&amp;Read the file again</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="385"/>
        <source>換え歯車表 — %1[*]</source>
        <translation>Change Gear Chart — %1[*]</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="413"/>
        <source>保存しない(&amp;N)</source>
        <translation>Do&amp;n&apos;t Save</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="285"/>
        <location filename="../chart_main_window.cpp" line="304"/>
        <location filename="../chart_main_window.cpp" line="414"/>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="432"/>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="440"/>
        <source>開く</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>chart_window::ChartPrinter</name>
    <message>
        <location filename="../chart_printer.cpp" line="62"/>
        <source>表の印刷</source>
        <translation>Print Chart</translation>
    </message>
</context>
<context>
    <name>chart_window::ChartTableView</name>
    <message>
        <location filename="../chart_table_view.cpp" line="20"/>
        <source>ねじの表</source>
        <translation>Threads</translation>
    </message>
</context>
<context>
    <name>chart_window::GearsToBuyList</name>
    <message>
        <location filename="../gears_to_buy_list.cpp" line="28"/>
        <source>買うとよい歯車</source>
        <translation>Gears to buy</translation>
    </message>
</context>
<context>
    <name>chart_window::LatheEditor</name>
    <message>
        <location filename="../lathe_editor.cpp" line="26"/>
        <source>換え歯車から(&amp;C)</source>
        <translation>From the &amp;change gears</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="95"/>
        <source>親ねじ側の歯車は機械のもの(&amp;X)</source>
        <translation>The lead-screw-side gear is the lathe&apos;s own (&amp;X)</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="81"/>
        <source>名前(&amp;N)</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="83"/>
        <source>単位(&amp;U)</source>
        <translation>&amp;Unit</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="85"/>
        <source>既存の歯車対(&amp;P)</source>
        <translation>Existing &amp;pair</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="87"/>
        <source>手持ちの換え歯車(&amp;G)</source>
        <translation>&amp;Gears on hand</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="89"/>
        <source>親ねじ(&amp;L)</source>
        <translation>&amp;Lead screw</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="91"/>
        <source>ギアボックスの設定(&amp;B)</source>
        <translation>Gear&amp;box settings</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="93"/>
        <source>スピンドル側の歯車(&amp;I)</source>
        <translation>Sp&amp;indle-side gears</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="97"/>
        <source>モジュール(&amp;M)</source>
        <translation>&amp;Module</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="99"/>
        <source>ダイヤメトラルピッチ(&amp;D)</source>
        <translation>&amp;Diametral pitch</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="101"/>
        <source>スタッドと親ねじの距離(&amp;S)</source>
        <translation>&amp;Stud to lead screw</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="103"/>
        <source>バンジョーの溝(&amp;J)</source>
        <translation>Ban&amp;jo slot</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="105"/>
        <source>スタッドの逃げ(&amp;T)</source>
        <translation>S&amp;tud clearance</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="107"/>
        <source>親ねじの逃げ(&amp;R)</source>
        <translation>Lead sc&amp;rew clearance</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="109"/>
        <source>バックラッシ(&amp;K)</source>
        <translation>Bac&amp;klash</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="111"/>
        <source>中間軸の数</source>
        <translation>Intermediate studs</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="113"/>
        <source>第2中間軸の届く範囲</source>
        <translation>Second stud&apos;s reach</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="115"/>
        <source>中間軸の逃げ</source>
        <translation>Intermediate stud clearance</translation>
    </message>
</context>
<context>
    <name>chart_window::OpenLathe</name>
    <message>
        <location filename="../open_lathe.cpp" line="48"/>
        <source>設計値</source>
        <translation>Design values</translation>
    </message>
</context>
<context>
    <name>chart_window::ThreadsPanel</name>
    <message>
        <location filename="../threads_panel.cpp" line="38"/>
        <source>掛かる歯車列だけ(&amp;Y)</source>
        <translation>Only trains that fit (&amp;Y)</translation>
    </message>
    <message>
        <location filename="../threads_panel.cpp" line="40"/>
        <source>ねじの系列</source>
        <translation>Thread series</translation>
    </message>
    <message>
        <location filename="../threads_panel.cpp" line="53"/>
        <source>空欄: 25 mm(インチの旋盤は 1 in)</source>
        <translation>blank: 25 mm (1 in on an inch lathe)</translation>
    </message>
    <message>
        <location filename="../threads_panel.cpp" line="61"/>
        <source>ねじの系列(&amp;Q)</source>
        <translation>Thread series (&amp;Q)</translation>
    </message>
    <message>
        <location filename="../threads_panel.cpp" line="78"/>
        <source>自分のピッチ(&amp;W)</source>
        <translation>Your pitches (&amp;W)</translation>
    </message>
    <message>
        <location filename="../threads_panel.cpp" line="82"/>
        <source>許容差(&amp;O)</source>
        <translation>T&amp;olerance</translation>
    </message>
    <message>
        <location filename="../threads_panel.cpp" line="87"/>
        <source>かみ合い長さ(&amp;1)</source>
        <translation>Engagement length (&amp;1)</translation>
    </message>
    <message>
        <location filename="../threads_panel.cpp" line="66"/>
        <source>条数(&amp;A)</source>
        <translation>St&amp;arts</translation>
    </message>
</context>
<context>
    <name>chart_window::TrainPicture</name>
    <message>
        <location filename="../train_picture.cpp" line="10"/>
        <source>歯車列の図</source>
        <translation>Drawing of the train</translation>
    </message>
</context>
<context>
    <name>chart_window::TrainView</name>
    <message>
        <location filename="../train_view.cpp" line="74"/>
        <source>この行の歯車列</source>
        <translation>This row&apos;s trains</translation>
    </message>
    <message>
        <location filename="../train_view.cpp" line="75"/>
        <source>この行の歯車列(&amp;H)</source>
        <translation>This row&apos;s trains (&amp;H)</translation>
    </message>
</context>
</TS>
