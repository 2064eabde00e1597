/*
 * Turns a lathe reader's FieldError into the sentence shown under a field. latheFaultText names
 * the subject by the field's label without its access key, or by its key as written when the error
 * has no field, and joins it with reasonText, which chooses a phrase for each ReasonKind. Keys are
 * named through keyName and keyNames, and what a field takes comes from takenBy, which looks the
 * key up in kLatheKeys. Every value quoted in a message passes through quotedValue, which cuts it
 * at 60 characters.
 */
#include "chart_window/lathe_fault_text.h"

#include <optional>
#include <string>

#include <QRegularExpression>
#include <QStringList>

#include "chart_window/lathe_editor.h"
#include "chart_window/phrase_text.h"
#include "form/shortest_number.h"
#include "lathe/lathe_keys.h"

namespace chart_window {

namespace {

using lathe::LatheField;
using lathe::Reason;
using lathe::ReasonKind;
using output::Language;
using phrases::Phrase;

// As the runner's messages cut a value.
constexpr int kShownCharacters = 60;

// Labels come from the editor, so a message names a field as the form shows it.
QString label(LatheField field) {
    return withoutAccessKey(LatheEditor::fieldLabel(field));
}

// A key of the file by its field's label; one the editor does not show, a box line or a key of no
// lathe file, as the file writes it.
QString keyName(const std::string& key, Language language) {
    // A key in the table with no field falls through to the written form, so "lead_screw_pitch" is
    // named as the quoted "lead_screw_pitch=".
    const std::optional<std::size_t> index = lathe::keyIndex(key);
    if (index && lathe::kLatheKeys[*index].field)
        return label(*lathe::kLatheKeys[*index].field);
    return quotedValue(QString::fromStdString(key) + QLatin1Char('='), language);
}

// "a or b", of keys the reader lists so: "lead_screw or lead_screw_pitch".
QString keyNames(const std::string& keys, Language language) {
    // split never returns an empty list, so front() is defined. The loop folds from the left:
    // three keys a, b, c give EitherField(EitherField(a, b), c).
    const QStringList names = QString::fromStdString(keys).split(QStringLiteral(" or "));
    QString named = keyName(names.front().toStdString(), language);
    for (qsizetype i = 1; i < names.size(); ++i)
        named = phraseText(language, Phrase::EitherField, named,
                           keyName(names[i].toStdString(), language));
    return named;
}

// What the field of `key` takes; none for a key of no lathe file.
std::optional<Phrase> takenBy(const std::string& key) {
    const std::optional<std::size_t> index = lathe::keyIndex(key);
    if (!index)
        return std::nullopt;
    const std::optional<LatheField> field = lathe::kLatheKeys[*index].field;
    // Of the known keys with no field, four get their own phrase; every other one is taken as a
    // list of tooth counts.
    if (!field) {
        if (key == "version")
            return Phrase::TakesVersion;
        if (key == "lead_screw_pitch")
            return Phrase::TakesOnePitch;
        if (key == "dial_marks")
            return Phrase::TakesDialMarks;
        if (key == "new_gears")
            return Phrase::TakesNewGears;
        return Phrase::TakesToothCounts;
    }
    switch (*field) {
    case LatheField::Name:
        return Phrase::TakesText;
    case LatheField::Unit:
        return Phrase::TakesUnit;
    case LatheField::ExistingPair:
        return Phrase::TakesTwoToothCounts;
    case LatheField::Gears:
        return Phrase::TakesGears;
    case LatheField::LeadScrew:
        return Phrase::TakesOnePitch;
    case LatheField::Gearbox:
        return Phrase::TakesPitches;
    case LatheField::SpindleGears:
        return Phrase::TakesToothCounts;
    case LatheField::FixedGear:
        return Phrase::TakesZeroOrOne;
    case LatheField::Studs:
        return Phrase::TakesOneOrTwo;
    case LatheField::Module:
    case LatheField::DiametralPitch:
        return Phrase::TakesPositiveNumber;
    case LatheField::StudDistance:
        return Phrase::TakesStudDistance;
    case LatheField::BanjoSlot:
    case LatheField::SecondStudSlot:
        return Phrase::TakesSlot;
    case LatheField::StudClearance:
    case LatheField::LeadScrewClearance:
    case LatheField::Backlash:
    case LatheField::IntermediateStudClearance:
        return Phrase::TakesClearance;
    }
    // Reached only for a field value outside the listed cases.
    return std::nullopt;
}

// What the field of `key` takes, as a sentence; empty for a key of no lathe file.
QString whatItTakes(const std::string& key, Language language) {
    const std::optional<Phrase> taken = takenBy(key);
    return taken ? phraseText(language, *taken) : QString();
}

QString notTaken(const Reason& reason, Language language) {
    // An empty value says the field has none, rather than quoting an empty pair of marks.
    if (reason.value.empty())
        return phraseText(language, Phrase::FieldHasNoValue, whatItTakes(reason.key, language));
    return phraseText(language, Phrase::ValueDoesNotRead,
                      quotedValue(QString::fromStdString(reason.value), language),
                      whatItTakes(reason.key, language));
}

QString toothCount(const Reason& reason, Language language) {
    // The bounds come from kFewestTeeth and kMostTeeth, so the message keeps the reader's limits.
    return phraseText(language, Phrase::NotAToothCount,
                      quotedValue(QString::fromStdString(reason.value), language),
                      QString::number(lathe::kFewestTeeth), QString::number(lathe::kMostTeeth));
}

// A length as the file gives it: "84 in".
QString length(const std::string& number, const std::string& unit) {
    return QString::fromStdString(number + " " + unit);
}

// The reason after the field's label.
QString reasonText(const Reason& reason, Language language) {
    const auto quoted = [language](const QString& value) { return quotedValue(value, language); };
    switch (reason.kind) {
    case ReasonKind::NotTaken:
        return notTaken(reason, language);
    case ReasonKind::ToothCount:
        return toothCount(reason, language);
    case ReasonKind::SwappedCount:
        // Reuses the tooth-count sentence and adds the reader's suggestion, held in reason.other.
        return phraseText(language, Phrase::DidYouMeanCount, toothCount(reason, language),
                          quoted(QString::fromStdString(reason.other)));
    case ReasonKind::TooMany:
        return phraseText(language, Phrase::AtMostValues,
                          QString::number(lathe::boxGroup(*reason.group).count));
    case ReasonKind::NoToothSize:
        return phraseText(language, Phrase::NoToothSize,
                          quoted(QString::fromStdString(reason.value)));
    case ReasonKind::Excluded:
    case ReasonKind::BothGive:
        // Both kinds read as give one key, not both, the other key named first.
        return phraseText(language, Phrase::GiveOneNotBoth, keyName(reason.other, language),
                          keyName(reason.key, language));
    case ReasonKind::OtherUnit: {
        // reason.other must hold a unit that parses. The sentence sets the value with its written
        // unit, as "84 in", against the same number with the other unit's name.
        const lathe::LengthUnit written = *lathe::parseLengthUnit(reason.other);
        const std::string other(lathe::unitName(lathe::otherUnit(written)));
        return phraseText(language, Phrase::LengthInOtherUnit,
                          quoted(length(reason.value, reason.other)),
                          quoted(length(reason.value, other)));
    }
    case ReasonKind::OutOfReach: {
        // The banjo's reach in the written unit, its bounds printed by shortestNumber.
        const lathe::BanjoReach reach = lathe::banjoReach(*lathe::parseLengthUnit(reason.other));
        return phraseText(language, Phrase::LengthOutOfReach,
                          quoted(length(reason.value, reason.other)),
                          length(form::shortestNumber(reach.shortest), reason.other),
                          length(form::shortestNumber(reach.longest), reason.other));
    }
    case ReasonKind::UnknownKey:
        return phraseText(language, Phrase::UnknownLatheKey);
    case ReasonKind::RepeatedKey:
        return phraseText(language, Phrase::KeyGivenTwice);
    case ReasonKind::GeometryNeeds:
        // Module and diametral pitch are alternatives, so a missing module names both fields.
        if (reason.key == "module")
            return phraseText(language, Phrase::FitNeedsEitherField, label(LatheField::Module),
                              label(LatheField::DiametralPitch));
        return phraseText(language, Phrase::FitNeedsField, keyName(reason.key, language));
    case ReasonKind::KeyNeeds:
        return phraseText(language, Phrase::FieldNeedsField, keyNames(reason.other, language));
    case ReasonKind::LatheNeeds:
        // A missing gears list reads as a field with no value.
        if (reason.key == "gears")
            return notTaken(reason, language);
        return phraseText(language, Phrase::LatheNeedsLeadScrew, label(LatheField::LeadScrew),
                          label(LatheField::Gearbox));
    case ReasonKind::BoxLine:
        return phraseText(language, Phrase::BoxLineDoesNotRead, whatItTakes(reason.key, language));
    }
    return {};
}

} // namespace

QString latheFaultText(const lathe::FieldError& error, Language language) {
    const Reason& reason = error.error.reason;
    // The field's label when the error has a field, otherwise the key.
    const QString subject = error.field ? label(*error.field) : keyName(reason.key, language);
    return phraseText(language, Phrase::LatheFault, subject,
                      reasonText(reason, language).trimmed());
}

QString withoutAccessKey(QString label) {
    // A Japanese label carries its key in brackets at its end; an English one marks a letter.
    static const QRegularExpression bracketed(QStringLiteral("\\(&.\\)$"));
    // The bracketed key goes first, so "手持ちの換え歯車(&G)" loses "(&G)" whole; then any single
    // ampersand goes, so "&Gears" reads "Gears". A label with no key, such as "中間軸の数", is
    // unchanged.
    label.remove(bracketed);
    return label.remove(QLatin1Char('&')).trimmed();
}

QString quotedValue(const QString& value, Language language) {
    // Counts UTF-16 units: a value of 61 or more is cut to 60 and given an ellipsis, while one of
    // exactly 60 is shown whole.
    const QString shown = value.size() > kShownCharacters
                              ? value.left(kShownCharacters) + QStringLiteral("…")
                              : value;
    return phraseText(language, Phrase::QuotedValue, shown);
}

} // namespace chart_window
