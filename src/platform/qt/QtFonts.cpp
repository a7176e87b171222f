/*
 * Registers the two face names the program asks for as Qt font substitutions, both resolving
 * through one shared list of families.
 */
#include "platform/qt/QtFonts.h"

#include <QFont>
#include <QStringList>

namespace szt {

void RegisterFontFaces() {
    const QStringList kai = {QStringLiteral("LXGW WenKai"), QStringLiteral("AR PL UKai CN"),
                             QStringLiteral("Noto Serif CJK SC")};
    QFont::insertSubstitutions(QStringLiteral("楷体"), kai);
    QFont::insertSubstitutions(QStringLiteral("汉语拼音"), kai);
}

}  // namespace szt
