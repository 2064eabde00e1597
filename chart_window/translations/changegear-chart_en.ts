<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>ChartExport</name>
    <message>
        <location filename="../chart_export.cpp" line="26"/>
        <source>PDF 文書 (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <location filename="../chart_export.cpp" line="27"/>
        <source>SVG 画像 (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <location filename="../chart_export.cpp" line="28"/>
        <source>CSV 表 (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <location filename="../chart_export.cpp" line="29"/>
        <source>JSON データ (*.json)</source>
        <translation>JSON data (*.json)</translation>
    </message>
    <message>
        <location filename="../chart_export.cpp" line="60"/>
        <source>表のエクスポート</source>
        <translation>Export Chart</translation>
    </message>
    <message>
        <location filename="../chart_export.cpp" line="73"/>
        <source>表を書き出せませんでした。
%1</source>
        <translation>The chart could not be written.
%1</translation>
    </message>
</context>
<context>
    <name>ChartPrinter</name>
    <message>
        <location filename="../chart_printer.cpp" line="56"/>
        <source>表の印刷</source>
        <translation>Print Chart</translation>
    </message>
    <message>
        <location filename="../chart_printer.cpp" line="65"/>
        <source>印刷できませんでした。
%1</source>
        <translation>The chart could not be printed.
%1</translation>
    </message>
</context>
</TS>
