<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>ChartExport</name>
    <message>
        <location filename="../chart_export.cpp" line="28"/>
        <source>PDF 文書 (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <location filename="../chart_export.cpp" line="29"/>
        <source>SVG 画像 (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <location filename="../chart_export.cpp" line="30"/>
        <source>CSV 表 (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <location filename="../chart_export.cpp" line="31"/>
        <source>JSON データ (*.json)</source>
        <translation>JSON data (*.json)</translation>
    </message>
    <message>
        <location filename="../chart_export.cpp" line="65"/>
        <source>表のエクスポート</source>
        <translation>Export Chart</translation>
    </message>
    <message>
        <location filename="../chart_export.cpp" line="77"/>
        <source>表を書き出せませんでした。
%1</source>
        <translation>The chart could not be written.
%1</translation>
    </message>
</context>
<context>
    <name>ChartMainWindow</name>
    <message>
        <location filename="../chart_main_window.cpp" line="36"/>
        <source>旋盤ファイル</source>
        <translation>Lathe files</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="37"/>
        <source>すべてのファイル</source>
        <translation>All files</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="64"/>
        <source>ねじの表(&amp;V)</source>
        <translation>Threads (&amp;V)</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="65"/>
        <source>買うとよい歯車(&amp;Z)</source>
        <translation>Gears to buy (&amp;Z)</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="109"/>
        <source>&lt;b&gt;旋盤&lt;/b&gt;</source>
        <translation>&lt;b&gt;Lathe&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="112"/>
        <source>&lt;b&gt;ねじ&lt;/b&gt;</source>
        <translation>&lt;b&gt;Threads&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="124"/>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="125"/>
        <source>新規(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="129"/>
        <source>開く(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="130"/>
        <source>最近のファイル(&amp;R)</source>
        <translation>&amp;Recent Files</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="132"/>
        <location filename="../chart_main_window.cpp" line="346"/>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="133"/>
        <location filename="../chart_main_window.cpp" line="242"/>
        <source>名前を付けて保存(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="138"/>
        <source>印刷(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="142"/>
        <source>エクスポート(&amp;E)...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="142"/>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="148"/>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="149"/>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="150"/>
        <source>選んだ行を CSV でコピー(&amp;C)</source>
        <translation>&amp;Copy Selected Rows as CSV</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="159"/>
        <source>買う歯車の組 %p%</source>
        <translation>Pairs to buy %p%</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="162"/>
        <source>中止 (Esc)</source>
        <translation>Stop (Esc)</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="199"/>
        <source>%1 は保存済みです。</source>
        <translation>%1 is already saved.</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="216"/>
        <source>%1 は、開いたあとで別のプログラムが書き換えました。</source>
        <translation>Another program has changed %1 since it was opened here.</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="220"/>
        <source>この画面の内容で上書きすると、その変更は失われます。</source>
        <translation>Overwriting it with this window&apos;s lathe loses that change.</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="221"/>
        <source>この画面の内容で上書き(&amp;O)</source>
        <translation>&amp;Overwrite with this window&apos;s lathe</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="222"/>
        <source>ファイルの内容を読み込む(&amp;R)</source>
        <translation>&amp;Read the file again</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="237"/>
        <source>%1 は読み取り専用です。別の名前で保存しますか?</source>
        <translation>%1 is read-only. Save it under another name?</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="252"/>
        <source>%1 を読み込みました。</source>
        <translation>Read %1 again.</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="258"/>
        <source>%1 が別のプログラムで書き換えられたので、読み直しました。</source>
        <translation>Another program changed %1, so it was read again.</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="259"/>
        <source>%1 が別のプログラムで書き換えられました。この画面の変更は残っています。保存するときにどちらを取るか尋ねます。</source>
        <translation>Another program changed %1. The changes in this window are kept; saving will ask which to keep.</translation>
    </message>
    <message numerus="yes">
        <location filename="../chart_main_window.cpp" line="307"/>
        <source>%n 行(買う歯車の組は中止)</source>
        <translation>
            <numerusform>%n row (pairs to buy stopped)</numerusform>
            <numerusform>%n rows (pairs to buy stopped)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="210"/>
        <source>%1 に保存しました。</source>
        <translation>Saved to %1.</translation>
    </message>
    <message numerus="yes">
        <location filename="../chart_main_window.cpp" line="298"/>
        <source>%n 行</source>
        <translation>
            <numerusform>%n row</numerusform>
            <numerusform>%n rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../chart_main_window.cpp" line="299"/>
        <source>%n 行(買う歯車の組を計算中)</source>
        <translation>
            <numerusform>%n row (working out the pairs to buy)</numerusform>
            <numerusform>%n rows (working out the pairs to buy)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="319"/>
        <source>換え歯車表 — %1[*]</source>
        <translation>Change Gear Chart — %1[*]</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="322"/>
        <source>読めない値: %1(表は最後に読めた旋盤のまま)</source>
        <translation>A value does not read: %1 (the chart stays that of the last lathe that read)</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="343"/>
        <source>%1 の変更を保存しますか?</source>
        <translation>Save the changes to %1?</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="347"/>
        <source>保存しない(&amp;N)</source>
        <translation>Do&amp;n&apos;t Save</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="223"/>
        <location filename="../chart_main_window.cpp" line="243"/>
        <location filename="../chart_main_window.cpp" line="348"/>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="366"/>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <location filename="../chart_main_window.cpp" line="374"/>
        <source>開く</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>ChartPrinter</name>
    <message>
        <location filename="../chart_printer.cpp" line="70"/>
        <source>表の印刷</source>
        <translation>Print Chart</translation>
    </message>
    <message>
        <location filename="../chart_printer.cpp" line="80"/>
        <source>印刷できませんでした。
%1</source>
        <translation>The chart could not be printed.
%1</translation>
    </message>
</context>
<context>
    <name>ChartTableView</name>
    <message>
        <location filename="../chart_table_view.cpp" line="18"/>
        <source>ねじの表</source>
        <translation>Threads</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <location filename="../file_messages.cpp" line="21"/>
        <source>ファイルがありません</source>
        <translation>no such file</translation>
    </message>
    <message>
        <location filename="../file_messages.cpp" line="24"/>
        <source>権限がありません</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <location filename="../file_messages.cpp" line="26"/>
        <source>読み取り専用のファイルシステムです</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <location filename="../file_messages.cpp" line="29"/>
        <source>ディスクに空きがありません</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <location filename="../file_messages.cpp" line="31"/>
        <source>フォルダです</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <location filename="../file_messages.cpp" line="33"/>
        <source>途中の名前がフォルダではありません</source>
        <translation>a name on the way is not a folder</translation>
    </message>
    <message>
        <location filename="../file_messages.cpp" line="35"/>
        <source>名前が長すぎます</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <location filename="../file_messages.cpp" line="37"/>
        <source>シンボリックリンクが多すぎます</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <location filename="../file_messages.cpp" line="39"/>
        <source>入出力エラーです</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <location filename="../file_messages.cpp" line="52"/>
        <source>%1 は名前付きパイプで、ファイルではありません。</source>
        <translation>%1 is a named pipe, not a file.</translation>
    </message>
    <message>
        <location filename="../file_messages.cpp" line="54"/>
        <source>%1 はデバイスで、ファイルではありません。</source>
        <translation>%1 is a device, not a file.</translation>
    </message>
    <message>
        <location filename="../file_messages.cpp" line="56"/>
        <source>%1 はソケットで、ファイルではありません。</source>
        <translation>%1 is a socket, not a file.</translation>
    </message>
    <message>
        <location filename="../file_messages.cpp" line="58"/>
        <source>%1 はフォルダで、ファイルではありません。</source>
        <translation>%1 is a folder, not a file.</translation>
    </message>
    <message>
        <location filename="../file_messages.cpp" line="60"/>
        <source>%1 は 16 MB を超えます。旋盤ファイルではありません。</source>
        <translation>%1 is larger than 16 MB: it is no lathe file.</translation>
    </message>
    <message>
        <location filename="../file_messages.cpp" line="64"/>
        <source>%1 を開けません: %2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
    <message>
        <location filename="../file_messages.cpp" line="68"/>
        <source>%1 に書き込めません: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
</context>
<context>
    <name>GearsToBuyList</name>
    <message>
        <location filename="../gears_to_buy_list.cpp" line="26"/>
        <source>買うとよい歯車</source>
        <translation>Gears to buy</translation>
    </message>
    <message numerus="yes">
        <location filename="../gears_to_buy_list.cpp" line="42"/>
        <source>%1 — %n 行</source>
        <translation>
            <numerusform>%1 — %n row</numerusform>
            <numerusform>%1 — %n rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../gears_to_buy_list.cpp" line="45"/>
        <source>%1 と %2 — %n 行</source>
        <translation>
            <numerusform>%1 and %2 — %n row</numerusform>
            <numerusform>%1 and %2 — %n rows</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LatheEditor</name>
    <message>
        <location filename="../lathe_editor.cpp" line="23"/>
        <source>換え歯車から(&amp;C)</source>
        <translation>From the &amp;change gears</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="24"/>
        <source>親ねじ側の歯車は機械のもの(&amp;X)</source>
        <translation>The lead-screw-side gear is the lathe&apos;s own (&amp;X)</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="27"/>
        <source>名前(&amp;N)</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="31"/>
        <source>単位(&amp;U)</source>
        <translation>&amp;Unit</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="34"/>
        <source>既存の歯車対(&amp;P)</source>
        <translation>Existing &amp;pair</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="36"/>
        <source>手持ちの換え歯車(&amp;G)</source>
        <translation>&amp;Gears on hand</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="38"/>
        <source>親ねじ(&amp;L)</source>
        <translation>&amp;Lead screw</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="40"/>
        <source>ギアボックスの設定(&amp;B)</source>
        <translation>Gear&amp;box settings</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="42"/>
        <source>スピンドル側の歯車(&amp;I)</source>
        <translation>Sp&amp;indle-side gears</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="48"/>
        <source>モジュール(&amp;M)</source>
        <translation>&amp;Module</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="49"/>
        <source>ダイヤメトラルピッチ(&amp;D)</source>
        <translation>&amp;Diametral pitch</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="51"/>
        <source>スタッドと親ねじの距離(&amp;S)</source>
        <translation>&amp;Stud to lead screw</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="53"/>
        <source>バンジョーの溝(&amp;J)</source>
        <translation>Ban&amp;jo slot</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="55"/>
        <source>スタッドの逃げ(&amp;T)</source>
        <translation>S&amp;tud clearance</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="57"/>
        <source>親ねじの逃げ(&amp;R)</source>
        <translation>Lead sc&amp;rew clearance</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="59"/>
        <source>バックラッシ(&amp;K)</source>
        <translation>Bac&amp;klash</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="60"/>
        <source>中間軸の数</source>
        <translation>Intermediate studs</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="61"/>
        <source>第2中間軸の届く範囲</source>
        <translation>Second stud&apos;s reach</translation>
    </message>
    <message>
        <location filename="../lathe_editor.cpp" line="63"/>
        <source>中間軸の逃げ</source>
        <translation>Intermediate stud clearance</translation>
    </message>
</context>
<context>
    <name>OpenLathe</name>
    <message>
        <location filename="../open_lathe.cpp" line="43"/>
        <source>設計値</source>
        <translation>Design values</translation>
    </message>
    <message>
        <location filename="../open_lathe.cpp" line="74"/>
        <source>保存しません: %1</source>
        <translation>Not saved: %1</translation>
    </message>
</context>
<context>
    <name>ThreadsPanel</name>
    <message>
        <location filename="../threads_panel.cpp" line="32"/>
        <source>掛かる歯車列だけ(&amp;Y)</source>
        <translation>Only trains that fit (&amp;Y)</translation>
    </message>
    <message>
        <location filename="../threads_panel.cpp" line="34"/>
        <source>ねじの系列</source>
        <translation>Thread series</translation>
    </message>
    <message>
        <location filename="../threads_panel.cpp" line="47"/>
        <source>空欄: 25 mm(インチの旋盤は 1 in)</source>
        <translation>blank: 25 mm (1 in on an inch lathe)</translation>
    </message>
    <message>
        <location filename="../threads_panel.cpp" line="54"/>
        <source>ねじの系列(&amp;Q)</source>
        <translation>Thread series (&amp;Q)</translation>
    </message>
    <message>
        <location filename="../threads_panel.cpp" line="56"/>
        <source>自分のピッチ(&amp;W)</source>
        <translation>Your pitches (&amp;W)</translation>
    </message>
    <message>
        <location filename="../threads_panel.cpp" line="57"/>
        <source>許容差(&amp;O)</source>
        <translation>T&amp;olerance</translation>
    </message>
    <message>
        <location filename="../threads_panel.cpp" line="59"/>
        <source>かみ合い長さ(&amp;1)</source>
        <translation>Engagement length (&amp;1)</translation>
    </message>
    <message>
        <location filename="../threads_panel.cpp" line="60"/>
        <source>条数(&amp;A)</source>
        <translation>St&amp;arts</translation>
    </message>
</context>
<context>
    <name>TrainPicture</name>
    <message>
        <location filename="../train_picture.cpp" line="8"/>
        <source>歯車列の図</source>
        <translation>Drawing of the train</translation>
    </message>
</context>
<context>
    <name>TrainView</name>
    <message>
        <location filename="../train_view.cpp" line="46"/>
        <source>この行の歯車列</source>
        <translation>This row&apos;s trains</translation>
    </message>
    <message>
        <location filename="../train_view.cpp" line="47"/>
        <source>この行の歯車列(&amp;H)</source>
        <translation>This row&apos;s trains (&amp;H)</translation>
    </message>
    <message>
        <location filename="../train_view.cpp" line="70"/>
        <source>%1 — 設定 %2、切れるピッチ %3、誤差 %4</source>
        <translation>%1 — setting %2, pitch cut %3, error %4</translation>
    </message>
    <message>
        <location filename="../train_view.cpp" line="76"/>
        <source>(掛からない)</source>
        <translation> (does not fit)</translation>
    </message>
    <message>
        <location filename="../train_view.cpp" line="91"/>
        <source>表の行を選ぶと、その歯車列をここに描きます。</source>
        <translation>Choose a row of the table to draw its train here.</translation>
    </message>
    <message>
        <location filename="../train_view.cpp" line="101"/>
        <source>歯車: %1。旋盤の寸法(モジュールまたはダイヤメトラルピッチと、スタッドと親ねじの距離)がないので、図は描けません。</source>
        <translation>Gears: %1. The lathe&apos;s geometry (module or diametral pitch, and the stud&apos;s distance from the lead screw) is not given, so the train cannot be drawn.</translation>
    </message>
    <message>
        <location filename="../train_view.cpp" line="115"/>
        <source>歯車: %1。中間軸は親ねじから %2 %3、スタッドから %4 %3。バンジョーの角度は %5°(親ねじからスタッドへの線から)。</source>
        <translation>Gears: %1. The intermediate stud %2 %3 from the lead screw, %4 %3 from the stud. The banjo at %5° (from the line from the lead screw to the stud).</translation>
    </message>
</context>
</TS>
