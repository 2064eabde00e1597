#include "chart_window/notes_text.h"

#include <QStringList>

#include "chart/row_notes.h"

QString notesText(const chart::ChartRow& row, output::Language language) {
    if (language == output::Language::English)
        return QString::fromStdString(chart::joinedNotes(row.notes));
    QStringList labels;
    for (const chart::RowNote& note : row.notes)
        labels << QString::fromStdString(note.printed.japanese);
    return labels.join(QStringLiteral("、"));
}
