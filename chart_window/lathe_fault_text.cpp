#include "chart_window/lathe_fault_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include "chart_window/lathe_editor.h"
#include "form/shortest_number.h"
#include "lathe/lathe_keys.h"

namespace chart_window {

namespace {

// The context of these texts in the window's translation.
struct LatheFaultText {
    Q_DECLARE_TR_FUNCTIONS(chart_window::LatheFaultText)
};

using lathe::LatheField;
using lathe::Reason;
using lathe::ReasonKind;

// As the runner's messages cut a value.
constexpr int kShownCharacters = 60;

QString label(LatheField field) {
    return withoutAccessKey(LatheEditor::fieldLabel(field));
}

// A key of the file by its field's label; one the editor does not show, a box line or a key of no
// lathe file, as the file writes it.
QString keyName(const std::string& key) {
    const std::optional<std::size_t> index = lathe::keyIndex(key);
    if (index && lathe::kLatheKeys[*index].field)
        return label(*lathe::kLatheKeys[*index].field);
    return quotedValue(QString::fromStdString(key) + QLatin1Char('='));
}

// "a or b", of keys the reader lists so: "lead_screw or lead_screw_pitch".
QString keyNames(const std::string& keys) {
    const QStringList names = QString::fromStdString(keys).split(QStringLiteral(" or "));
    QString named = keyName(names.front().toStdString());
    for (qsizetype i = 1; i < names.size(); ++i)
        named = LatheFaultText::tr("%1 か %2").arg(named, keyName(names[i].toStdString()));
    return named;
}

// What the field of `key` takes, as a sentence; empty for a key of no lathe file.
QString whatItTakes(const std::string& key) {
    const std::optional<std::size_t> index = lathe::keyIndex(key);
    if (!index)
        return {};
    const std::optional<LatheField> field = lathe::kLatheKeys[*index].field;
    if (!field) {
        if (key == "version")
            return LatheFaultText::tr("1 です。");
        if (key == "lead_screw_pitch")
            return LatheFaultText::tr("ピッチを 1 つ、「8tpi」や「1.5mm」のように書きます。");
        if (key == "dial_marks")
            return LatheFaultText::tr("目盛りの数で、1 から 9999 までです。");
        if (key == "new_gears")
            return LatheFaultText::tr(
                "「20..127」のような歯数の範囲で、10 から 400 まで、小さい方が先です。");
        return LatheFaultText::tr("歯数をカンマで区切って書きます。");
    }
    switch (*field) {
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
    case LatheField::Studs:
        return LatheFaultText::tr("1 か 2 です。");
    case LatheField::Module:
    case LatheField::DiametralPitch:
        return LatheFaultText::tr("0 より大きい数です。");
    case LatheField::StudDistance:
        return LatheFaultText::tr("0 より大きい長さか、「100..120」のような範囲です。");
    case LatheField::BanjoSlot:
    case LatheField::SecondStudSlot:
        return LatheFaultText::tr("「45..95」のような範囲で、0 以上、小さい方が先です。");
    case LatheField::StudClearance:
    case LatheField::LeadScrewClearance:
    case LatheField::Backlash:
    case LatheField::IntermediateStudClearance:
        return LatheFaultText::tr("0 以上の長さです。");
    }
    return {};
}

QString notTaken(const Reason& reason) {
    if (reason.value.empty())
        return LatheFaultText::tr("値がありません。%1").arg(whatItTakes(reason.key));
    return LatheFaultText::tr("%1 は読めません。%2")
        .arg(quotedValue(QString::fromStdString(reason.value)), whatItTakes(reason.key));
}

QString toothCount(const Reason& reason) {
    return LatheFaultText::tr("%1 は歯数になりません。歯数は %2 から %3 までです。")
        .arg(quotedValue(QString::fromStdString(reason.value)))
        .arg(lathe::kFewestTeeth)
        .arg(lathe::kMostTeeth);
}

// A length as the file gives it: "84 in".
QString length(const std::string& number, const std::string& unit) {
    return QString::fromStdString(number + " " + unit);
}

// The reason after the field's label.
QString reasonText(const Reason& reason) {
    switch (reason.kind) {
    case ReasonKind::NotTaken:
        return notTaken(reason);
    case ReasonKind::ToothCount:
        return toothCount(reason);
    case ReasonKind::SwappedCount:
        return LatheFaultText::tr("%1%2 のことですか?")
            .arg(toothCount(reason), quotedValue(QString::fromStdString(reason.other)));
    case ReasonKind::TooMany:
        return LatheFaultText::tr("%1 個までです。").arg(lathe::boxGroup(*reason.group).count);
    case ReasonKind::NoToothSize:
        return LatheFaultText::tr("%1 では歯の大きさになりません。")
            .arg(quotedValue(QString::fromStdString(reason.value)));
    case ReasonKind::Excluded:
    case ReasonKind::BothGive:
        return LatheFaultText::tr("%1 と %2 は、どちらか一方だけを書きます。")
            .arg(keyName(reason.other), keyName(reason.key));
    case ReasonKind::OtherUnit: {
        const lathe::LengthUnit written = *lathe::parseLengthUnit(reason.other);
        const std::string other(lathe::unitName(lathe::otherUnit(written)));
        return LatheFaultText::tr("%1 は旋盤の長さになりません。%2 のことですか?")
            .arg(quotedValue(length(reason.value, reason.other)),
                 quotedValue(length(reason.value, other)));
    }
    case ReasonKind::OutOfReach: {
        const lathe::BanjoReach reach = lathe::banjoReach(*lathe::parseLengthUnit(reason.other));
        return LatheFaultText::tr("%1 は旋盤の長さになりません。長さは %2 から %3 までです。")
            .arg(quotedValue(length(reason.value, reason.other)),
                 length(form::shortestNumber(reach.shortest), reason.other),
                 length(form::shortestNumber(reach.longest), reason.other));
    }
    case ReasonKind::UnknownKey:
        return LatheFaultText::tr("旋盤のファイルにない項目です。");
    case ReasonKind::RepeatedKey:
        return LatheFaultText::tr("ファイルに 2 度書かれています。");
    case ReasonKind::GeometryNeeds:
        if (reason.key == "module")
            return LatheFaultText::tr("歯車が掛かるかを見るには、%1 か %2 も要ります。")
                .arg(label(LatheField::Module), label(LatheField::DiametralPitch));
        return LatheFaultText::tr("歯車が掛かるかを見るには、%1 も要ります。")
            .arg(keyName(reason.key));
    case ReasonKind::KeyNeeds:
        return LatheFaultText::tr("%1 も要ります。").arg(keyNames(reason.other));
    case ReasonKind::LatheNeeds:
        if (reason.key == "gears")
            return notTaken(reason);
        return LatheFaultText::tr("値がありません。%1 か %2 のどちらかを書きます。")
            .arg(label(LatheField::LeadScrew), label(LatheField::Gearbox));
    case ReasonKind::BoxLine:
        return LatheFaultText::tr("この行は読めません。%1").arg(whatItTakes(reason.key));
    }
    return {};
}

} // namespace

QString latheFaultText(const lathe::FieldError& error) {
    const Reason& reason = error.error.reason;
    const QString subject = error.field ? label(*error.field) : keyName(reason.key);
    return LatheFaultText::tr("%1: %2").arg(subject, reasonText(reason).trimmed());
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

} // namespace chart_window
