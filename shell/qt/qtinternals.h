// What the game relies on of Qt beyond its documented interface, in one
// place: Qt's own command-line options, the English of its parser's errors,
// the platforms that show windows on a display, and the AT-SPI bridge's
// connection and object paths. Each may change with a Qt release, and
// tests/test_qtinternals.cpp fails when one does.
#pragma once

#include <QDBusConnection>
#include <QString>
#include <array>

class QWidget;

namespace kvelbar::qt {

// Qt's own options, which QApplication takes from the command line itself
// (-platform offscreen, -qwindowtitle Kvelbar, -reverse); display, geometry,
// title, icon, name and visual are taken by Qt's xcb platform only.
struct QtOption {
    const char* name;
    bool takesValue;
};
// clang-format off
inline constexpr std::array kQtOptions = {
    QtOption{"platform", true},
    QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true},
    QtOption{"plugin", true},
    QtOption{"qwindowgeometry", true},
    QtOption{"qwindowicon", true},
    QtOption{"qwindowtitle", true},
    QtOption{"session", true},
    QtOption{"display", true},
    QtOption{"geometry", true},
    QtOption{"title", true},
    QtOption{"icon", true},
    QtOption{"name", true},
    QtOption{"visual", true},
    QtOption{"style", true},
    QtOption{"stylesheet", true},
    QtOption{"qmljsdebugger", true},
    QtOption{"reverse", false},
    QtOption{"widgetcount", false},
    QtOption{"testability", false},
};
// clang-format on

// What QCommandLineParser's error text says of an option, in Qt's English
// (it is read before any translation is installed), and the option as it
// quotes it: "--language".
enum class ParserFault { MissingValue, UnexpectedValue, Other };
struct ParserError {
    ParserFault fault = ParserFault::Other;
    QString option;
};
ParserError readParserError(const QString& errorText);

// Whether the Qt platform plugin `name` shows its windows on an X11 or a
// Wayland display; the empty name is Qt's default, which does.
bool showsOnDisplay(const QString& name);

// Qt's AT-SPI bridge's own connection to the accessibility bus, and the
// path under which it names the widget's accessible object there (empty
// when the widget has none).
QDBusConnection accessibilityBridge();
QString bridgePath(QWidget* widget);

} // namespace kvelbar::qt
