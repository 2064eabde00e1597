#pragma once

#include <string>
#include <string_view>

#include <QString>
#include <QStringView>

// The one place where the window's texts cross over to the calculation's UTF-16 strings and back.
// Both sides hold UTF-16 code units, so the conversion is a plain copy (or none, for a view).

inline QStringView toQStringView(std::u16string_view text) {
    return QStringView(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString toQString(std::u16string_view text) {
    return toQStringView(text).toString();
}

inline std::u16string_view toU16StringView(QStringView text) {
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}
