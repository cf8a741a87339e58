/*
 * Gives Qt the substitutes for the faces the designs name and turns a font specification into a
 * QFont; fontFor() names only the design's face, so the substitutions from installFonts() decide
 * what is drawn where that face is missing.
 */
#include "shell/qt/fonts.h"

#include <QApplication>
#include <fontconfig/fontconfig.h>

#include "engine/fonts.h"

namespace kvelbar::qt {

namespace {

QString qstring(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

// Fontconfig may be read from any thread; Qt's later call finds it read.
FontConfigurationRead::FontConfigurationRead() : reader_([] { FcInit(); }) {}

FontConfigurationRead::~FontConfigurationRead() {
    // Destroying a std::thread that is still joinable would terminate the program.
    reader_.join();
}

void installFonts() {
    for (const StandIns& standIns : kStandIns) {
        QStringList faces;
        for (std::string_view face : standIns.faces)
            faces.append(qstring(face));
        // The generic family goes last, behind every named face.
        faces.append(qstring(standIns.generic));
        QFont::insertSubstitutions(qstring(standIns.face), faces);
    }
    QApplication::setFont(fontFor(kDialogFont));
}

QFont fontFor(const std::optional<FontSpec>& wanted) {
    const FontSpec& chosen = wanted ? *wanted : kDialogFont;
    QFont font(QString::fromStdString(chosen.face));
    font.setPointSizeF(chosen.points);
    font.setBold(chosen.bold);
    return font;
}

} // namespace kvelbar::qt
