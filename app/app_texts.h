#pragma once

#include <QString>

// The window's own texts, word for word (the calculation's texts live in calc/texts.h).

// The window caption, with its one trailing blank.
inline const QString kWindowCaption = QStringLiteral("ケルザ 換え歯車計算プロクラム ");
// The application's title, which message boxes carry as their caption.
inline const QString kApplicationTitle = kWindowCaption;

inline const QString kNoDefaultPrinterMessage =
    QStringLiteral("既定のプリンターが設定されていません。印刷できません。");
inline const QString kPrintFailedMessage = QStringLiteral("印刷できませんでした。");

// The report box's context menu, worded as Qt's Japanese translation words the boxes' menus.
inline const QString kCopyAction = QStringLiteral("コピー(&C)");
inline const QString kSelectAllAction = QStringLiteral("すべてを選択(&A)");

// A lathe file given at start-up that cannot be used: %1 the file name, %2 the line, and the
// reason (in English, as the runner gives it) last.
inline const QString kLatheBadLineMessage =
    QStringLiteral("旋盤ファイル %1 の %2 行目を読み込めません。\n%3\n\n設計時の値で起動します。");
inline const QString kLatheUnreadableMessage =
    QStringLiteral("旋盤ファイル %1 を開けません。\n%2\n\n設計時の値で起動します。");
