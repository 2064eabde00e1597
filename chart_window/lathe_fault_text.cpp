#include "chart_window/lathe_fault_text.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "chart_window/lathe_editor.h"

namespace {

// The context of these texts in the window's translation.
struct LatheFaultText {
    Q_DECLARE_TR_FUNCTIONS(LatheFaultText)
};

using lathe::FaultKind;
using lathe::LatheField;

// As the runner's messages cut a value.
constexpr int kShownCharacters = 60;

QString label(LatheField field) {
    return withoutAccessKey(LatheEditor::fieldLabel(field));
}

// What `field` takes, as a sentence.
QString whatItTakes(LatheField field) {
    switch (field) {
    case LatheField::Name:
        return LatheFaultText::tr("UTF-8 の文字で書きます。");
    case LatheField::Unit:
        return LatheFaultText::tr("mm か in です。");
    case LatheField::ExistingPair:
        return LatheFaultText::tr("歯数を 2 つ、「40, 80」のように書きます。");
    case LatheField::Gears:
        return LatheFaultText::tr(
            "歯数をカンマで区切り、同じ歯車が 2 枚以上あれば「25x2」のように枚数を付けます。");
    case LatheField::LeadScrew:
        return LatheFaultText::tr("ピッチを 1 つ、「8tpi」や「1.5mm」のように書きます。");
    case LatheField::Gearbox:
        return LatheFaultText::tr(
            "ピッチをカンマで区切り、「0.5mm, 0.75mm, 14tpi」のように書きます。");
    case LatheField::SpindleGears:
        return LatheFaultText::tr("歯数をカンマで区切って書きます。");
    case LatheField::FixedGear:
        return LatheFaultText::tr("0 か 1 です。");
    case LatheField::Module:
    case LatheField::DiametralPitch:
        return LatheFaultText::tr("0 より大きい数です。");
    case LatheField::StudDistance:
        return LatheFaultText::tr("0 より大きい長さか、「100..120」のような範囲です。");
    case LatheField::BanjoSlot:
        return LatheFaultText::tr("「45..95」のような範囲で、0 以上、小さい方が先です。");
    case LatheField::StudClearance:
    case LatheField::LeadScrewClearance:
    case LatheField::Backlash:
        return LatheFaultText::tr("0 以上の長さです。");
    }
    return {};
}

QString unreadable(LatheField field, const QString& value) {
    if (value.isEmpty())
        return LatheFaultText::tr("%1: 値がありません。%2").arg(label(field), whatItTakes(field));
    return LatheFaultText::tr("%1: %2 は読めません。%3")
        .arg(label(field), quotedValue(value), whatItTakes(field));
}

} // namespace

QString latheFaultText(const lathe::FieldFault& fault) {
    const QString value = QString::fromStdString(fault.value);
    if (!fault.field)
        return LatheFaultText::tr("ファイルの %1 行目 %2 は読めません。")
            .arg(fault.line)
            .arg(quotedValue(value));
    const LatheField field = *fault.field;
    switch (fault.kind) {
    case FaultKind::Unreadable:
    case FaultKind::Line:
        break;
    case FaultKind::TooMany:
        return LatheFaultText::tr("%1: %2 個までです。").arg(label(field)).arg(fault.limit);
    case FaultKind::NotAPair:
        return LatheFaultText::tr("%1: 歯数をちょうど 2 つ書きます。").arg(label(field));
    case FaultKind::ToothSizeTwice:
        return LatheFaultText::tr("%1: %2 と %3 は、どちらか一方だけを書きます。")
            .arg(label(field), label(LatheField::Module), label(LatheField::DiametralPitch));
    case FaultKind::NeedsToothSize:
        return LatheFaultText::tr("%1: 歯車が掛かるかを見るには、%2 か %3 も要ります。")
            .arg(label(field), label(LatheField::Module), label(LatheField::DiametralPitch));
    case FaultKind::NeedsStudDistance:
        return LatheFaultText::tr("%1: 歯車が掛かるかを見るには、%2 も要ります。")
            .arg(label(field), label(LatheField::StudDistance));
    }
    return unreadable(field, value);
}

QString withoutAccessKey(QString label) {
    // A Japanese label carries its key in brackets at its end; an English one marks a letter.
    static const QRegularExpression bracketed(QStringLiteral("\\(&.\\)$"));
    label.remove(bracketed);
    return label.remove(QLatin1Char('&')).trimmed();
}

QString quotedValue(const QString& value) {
    const QString shown = value.size() > kShownCharacters
                              ? value.left(kShownCharacters) + QStringLiteral("…")
                              : value;
    return LatheFaultText::tr("「%1」").arg(shown);
}
