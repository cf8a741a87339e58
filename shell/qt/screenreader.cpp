#include "shell/qt/screenreader.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QWidget>

namespace kvelbar::qt {

namespace {

// Qt's AT-SPI bridge keeps its connection to the accessibility bus under
// this name, and names every object by its accessible id under this path.
constexpr const char* kBridgeConnection = "a11y";
constexpr const char* kObjectPath = "/org/a11y/atspi/accessible/";

void sendVisible(const QDBusConnection& bus, QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (!accessible)
        return;
    const QString path = kObjectPath + QString::number(QAccessible::uniqueId(accessible));
    QDBusMessage signal =
        QDBusMessage::createSignal(path, "org.a11y.atspi.Event.Object", "StateChanged");
    // As the bridge sends its own state changes: the state's name, its new
    // value, an unused detail, the object itself, and the application.
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath("/org/a11y/atspi/accessible/root");
    application.endStructure();
    QDBusArgument self;
    self.beginStructure();
    self << bus.baseService() << QDBusObjectPath(path);
    self.endStructure();
    signal << QString("visible") << int(widget->isVisible()) << 0
           << QVariant::fromValue(QDBusVariant(QVariant::fromValue(self)))
           << QVariant::fromValue(application);
    bus.send(signal);
}

} // namespace

void tellVisibility(QWidget* widget) {
    if (!widget || !QAccessible::isActive())
        return;
    QDBusConnection bus(kBridgeConnection);
    if (!bus.isConnected())
        return;
    sendVisible(bus, widget);
    for (QWidget* inside : widget->findChildren<QWidget*>())
        sendVisible(bus, inside);
}

void describe(QWidget* widget, const QString& text) {
    if (widget && widget->accessibleDescription() != text)
        widget->setAccessibleDescription(text);
}

} // namespace kvelbar::qt
