#include "shell/qt/screenreader.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QWidget>

#include "shell/qt/qtinternals.h"

namespace kvelbar::qt {

namespace {

// The property that keeps a widget's own description beside the news.
constexpr const char* kOwnDescription = "kvelbarOwnDescription";

QDBusArgument reference(const QDBusConnection& bus, const QString& path) {
    QDBusArgument object;
    object.beginStructure();
    object << bus.baseService() << QDBusObjectPath(path);
    object.endStructure();
    return object;
}

// Sends an object event as the bridge sends its own: its kind, two details,
// its data, and the application.
void sendObjectEvent(const QDBusConnection& bus, const QString& path, const QString& member,
                     const QString& kind, int detail, const QVariant& data) {
    QDBusMessage signal = QDBusMessage::createSignal(path, "org.a11y.atspi.Event.Object", member);
    signal << kind << detail << 0 << QVariant::fromValue(QDBusVariant(data))
           << QVariant::fromValue(reference(bus, "/org/a11y/atspi/accessible/root"));
    bus.send(signal);
}

void sendVisible(const QDBusConnection& bus, QWidget* widget) {
    const QString path = bridgePath(widget);
    if (!path.isEmpty())
        sendObjectEvent(bus, path, "StateChanged", "visible", int(widget->isVisible()),
                        QVariant::fromValue(reference(bus, path)));
}

} // namespace

void tellVisibility(QWidget* widget) {
    if (!widget || !QAccessible::isActive())
        return;
    const QDBusConnection bus = accessibilityBridge();
    if (!bus.isConnected())
        return;
    sendVisible(bus, widget);
    for (QWidget* inside : widget->findChildren<QWidget*>())
        sendVisible(bus, inside);
}

void describeAlways(QWidget* widget, const QString& text) {
    widget->setProperty(kOwnDescription, text);
    describe(widget, QString());
}

void describe(QWidget* widget, const QString& news, Announce announce) {
    if (!widget)
        return;
    const QString own = widget->property(kOwnDescription).toString();
    const QString text = news.isEmpty() || own.isEmpty() ? news + own : news + ' ' + own;
    if (widget->accessibleDescription() == text)
        return;
    widget->setAccessibleDescription(text);
    // Qt's bridge sends the change with the object where the new text
    // belongs, and a screen reader that speaks a focused control's new
    // description (Orca) has nothing to say: the text is sent as well.
    if (announce == Announce::No)
        return;
    const QDBusConnection bus = accessibilityBridge();
    const QString path = bridgePath(widget);
    if (QAccessible::isActive() && bus.isConnected() && !path.isEmpty())
        sendObjectEvent(bus, path, "PropertyChange", "accessible-description", 0, text);
}

} // namespace kvelbar::qt
