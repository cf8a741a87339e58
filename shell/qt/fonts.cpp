#include "shell/qt/fonts.h"

#include <QApplication>

#include "engine/fonts.h"

namespace kvelbar::qt {

namespace {

QString qstring(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

void installFonts() {
    for (const StandIns& standIns : kStandIns) {
        QStringList faces;
        for (std::string_view face : standIns.faces)
            faces.append(qstring(face));
        faces.append(qstring(standIns.generic));
        QFont::insertSubstitutions(qstring(standIns.face), faces);
    }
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
