#include "shell/qt/fonts.h"

#include <QApplication>

namespace kvelbar::qt {

namespace {

// Every box of the designs was sized for an 8 pt sans-serif dialog face.
const char* const kDialogFace = "MS Sans Serif";
constexpr int kDialogPoints = 8;

} // namespace

void installFonts() {
    // Liberation Sans has the metrics of the face the boxes were sized for;
    // DejaVu Sans, the usual Linux default, is wider and loses lines.
    QFont::insertSubstitutions(kDialogFace, {"Liberation Sans", "Arimo", "Arial", "Helvetica"});
    // A calligraphic face for the big title, then any serif. TeX Gyre Chorus
    // is free to ship with a web page too, so the web edition uses the same.
    QFont::insertSubstitutions("Papyrus", {"TeX Gyre Chorus", "Z003", "URW Chancery L", "Serif"});
    QApplication::setFont(QFont(kDialogFace, kDialogPoints));
}

QFont fontFor(const std::optional<FontSpec>& wanted) {
    if (!wanted)
        return QFont(kDialogFace, kDialogPoints);
    QFont font(QString::fromStdString(wanted->face));
    font.setPointSizeF(wanted->points);
    font.setBold(wanted->bold);
    return font;
}

} // namespace kvelbar::qt
