/*
 * Answers questions about Qt's internals by matching fixed strings and looking up what Qt already
 * holds.
 */
#include "shell/qt/qtinternals.h"

#include <QAccessible>
#include <QWidget>
#include <utility>

namespace kvelbar::qt {

// The option is the text between the first two apostrophes: "Missing value after '--language'"
// gives MissingValue and --language.
ParserError readParserError(const QString& errorText) {
    const QString option = errorText.section('\'', 1, 1);
    for (const auto& [start, fault] : {std::pair{"Missing value", ParserFault::MissingValue},
                                       std::pair{"Unexpected value", ParserFault::UnexpectedValue}})
        if (errorText.startsWith(QLatin1String(start)) && !option.isEmpty())
            return {fault, option};
    // Other wording, or no quoted option, gives Other with an empty option.
    return {};
}

bool showsOnDisplay(const QString& name) {
    return name.isEmpty() || name == "xcb" || name.startsWith("wayland");
}

// Looks up a connection by name and opens none, so callers check isConnected() before sending.
QDBusConnection accessibilityBridge() {
    return QDBusConnection("a11y");
}

QString bridgePath(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible
               ? "/org/a11y/atspi/accessible/" + QString::number(QAccessible::uniqueId(accessible))
               : QString();
}

} // namespace kvelbar::qt
