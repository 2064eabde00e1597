/*
 * Builds the window's two Japanese fonts through one helper, so they differ only in their ordered
 * family list, style hint and pixel size.
 */
#include "ui_common/app_fonts.h"

#include <QStringList>

namespace {

QFont japaneseFont(const QStringList& families, QFont::StyleHint hint, int pixelSize) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPixelSize(pixelSize);
    // Weight and the three decorations are set outright, so the result does not depend on the
    // application's default font.
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace

QFont proportionalFont(int pixelSize) {
    return japaneseFont({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                         QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")},
                        QFont::SansSerif, pixelSize);
}

QFont fixedPitchFont(int pixelSize) {
    return japaneseFont({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
                         QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP")},
                        QFont::Monospace, pixelSize);
}
