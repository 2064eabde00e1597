#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The report box's text, kept exactly as written (CR LF line ends included, so that copying gives
// the report as it is), with the start of every line indexed: showing, measuring and moving
// through a long report then only touches the lines concerned.
class ReportText {
public:
    ReportText();

    // Replaces the text by `text`, whose first `unchangedPrefix` code units are the same as the
    // current text's; only what follows them is copied and indexed. Returns the first line whose
    // text may have changed.
    int assign(QStringView text, qsizetype unchangedPrefix);

    const QString& text() const { return m_text; }
    // Lines are separated by LF, CR LF or a lone CR; a text ending in a line end has an empty
    // last line, and the empty text has one empty line.
    int lineCount() const { return static_cast<int>(m_lineStarts.size()); }
    // Line `line` without its line end.
    QStringView line(int line) const;
    qsizetype lineStart(int line) const { return m_lineStarts[line]; }
    qsizetype lineEnd(int line) const;
    // The line holding text position `position` (a line's end counts as inside it).
    int lineAt(qsizetype position) const;

private:
    void indexFrom(int line);

    QString m_text;
    QList<qsizetype> m_lineStarts;
};
