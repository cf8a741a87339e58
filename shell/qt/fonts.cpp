#include "shell/qt/fonts.h"

#include <QApplication>

#include "engine/fonts.h"

namespace kvelbar::qt {

void installFonts() {
    // Liberation Sans has the metrics of the face the boxes were sized for;
    // DejaVu Sans, the usual Linux default, is wider and loses lines.
    QFont::insertSubstitutions(QString::fromStdString(kDialogFont.face),
                               {"Liberation Sans", "Arimo", "Arial", "Helvetica"});
    // A calligraphic face for the big title, then any serif. TeX Gyre Chorus
    // is free to ship with a web page too, so the web edition uses the same.
    QFont::insertSubstitutions("Papyrus", {"TeX Gyre Chorus", "Z003", "URW Chancery L", "Serif"});
    QApplication::setFont(fontFor(kDialogFont));
}

QFont fontFor(const std::optional<FontSpec>& wanted) {
    const FontSpec& spec = wanted ? *wanted : kDialogFont;
    QFont font(QString::fromStdString(spec.face));
    font.setPointSizeF(spec.points);
    font.setBold(spec.bold);
    return font;
}

} // namespace kvelbar::qt
