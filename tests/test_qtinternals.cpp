// What the game relies on of Qt beyond its documented interface
// (shell/qt/qtinternals.h), held to the Qt it is built with, on an X
// display with an accessibility bus: Qt's xcb platform takes every option
// the game leaves to Qt, the parser's English reads as the game reads it,
// and the AT-SPI bridge's connection and object paths are where the game
// sends its events.
#include <QAccessible>
#include <QApplication>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QDBusVariant>
#include <QPushButton>
#include <QtTest>
#include <vector>

#include "shell/qt/qtinternals.h"
#include "shell/qt/screenreader.h"

using namespace kvelbar::qt;

namespace {

// What of Qt's own options the application left on its command line.
QStringList g_leftByQt;

// A value each option of Qt's takes without harm on the test's display.
QByteArray valueFor(const char* name) {
    const QByteArray option(name);
    if (option == "platform")
        return "xcb";
    if (option == "display")
        return qgetenv("DISPLAY");
    if (option == "style")
        return "Fusion";
    if (option == "stylesheet")
        return "/dev/null";
    if (option.endsWith("geometry"))
        return "200x100+0+0";
    return "kvelbar2";
}

} // namespace

class QtInternalsTest : public QObject {
    Q_OBJECT

private slots:
    // Every option the game leaves to Qt is one Qt takes: one it no
    // longer knows would stay on the command line.
    void qtTakesTheOptionsLeftToIt() { QCOMPARE(g_leftByQt, QStringList{}); }

    void parserErrorsReadAsQtSaysThem_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("option");
        QTest::newRow("missing") << QStringList{"--language"} << int(ParserFault::MissingValue)
                                 << "--language";
        QTest::newRow("missing, short")
            << QStringList{"-l"} << int(ParserFault::MissingValue) << "-l";
        QTest::newRow("unexpected")
            << QStringList{"--version=2"} << int(ParserFault::UnexpectedValue) << "--version";
        QTest::newRow("unknown") << QStringList{"--bogus"} << int(ParserFault::Other) << "";
    }
    void parserErrorsReadAsQtSaysThem() {
        QFETCH(QStringList, arguments);
        QFETCH(int, fault);
        QFETCH(QString, option);
        QCommandLineParser parser;
        parser.addOption({{"l", "language"}, "language", "value"});
        parser.addOption({"version", "version"});
        QVERIFY(!parser.parse(QStringList{"kvelbar2"} + arguments));
        const ParserError error = readParserError(parser.errorText());
        QCOMPARE(int(error.fault), fault);
        QCOMPARE(error.option, option);
    }

    // The bridge's connection is up under its name, it answers for a
    // widget at the path named for it, and an event the game sends there
    // reaches a listener on the accessibility bus.
    void theBridgeIsWhereTheGameSpeaks() {
        QPushButton button("Pivka");
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QVERIFY(QAccessible::isActive());
        QTRY_VERIFY(accessibilityBridge().isConnected());
        const QDBusConnection bridge = accessibilityBridge();
        const QString path = bridgePath(&button);
        QVERIFY(!path.isEmpty());

        QDBusConnection listener =
            QDBusConnection::connectToBus(accessibilityBusAddress(), "listener");
        QVERIFY(listener.isConnected());
        QDBusMessage get = QDBusMessage::createMethodCall(bridge.baseService(), path,
                                                          "org.freedesktop.DBus.Properties", "Get");
        get << "org.a11y.atspi.Accessible"
            << "Name";
        QDBusPendingCallWatcher named(listener.asyncCall(get));
        QTRY_VERIFY(named.isFinished());
        QDBusPendingReply<QDBusVariant> name = named;
        QVERIFY2(name.isValid(), qPrintable(name.error().message()));
        QCOMPARE(name.value().variant().toString(), QString("Pivka"));

        QVERIFY(listener.connect(bridge.baseService(), path, "org.a11y.atspi.Event.Object",
                                 "StateChanged", this, SLOT(heard(QDBusMessage))));
        tellVisibility(&button);
        QTRY_VERIFY(heard_.contains("visible"));
        QDBusConnection::disconnectFromBus("listener");
    }

    void heard(const QDBusMessage& message) {
        if (!message.arguments().isEmpty())
            heard_ << message.arguments().first().toString();
    }

private:
    static QString accessibilityBusAddress() {
        QDBusInterface bus("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus");
        const QDBusReply<QString> address = bus.call("GetAddress");
        return address.isValid() ? address.value() : QString();
    }

    QStringList heard_;
};

// The application is made with every option of Qt's on its command line,
// and the test reads what Qt left of them.
int main(int argc, char** argv) {
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    std::vector<QByteArray> words{argv[0]};
    for (const QtOption& option : kQtOptions) {
        words.push_back(QByteArray("-") + option.name);
        if (option.takesValue)
            words.push_back(valueFor(option.name));
    }
    std::vector<char*> qtArguments;
    for (QByteArray& word : words)
        qtArguments.push_back(word.data());
    int qtCount = int(qtArguments.size());
    qtArguments.push_back(nullptr);
    QApplication app(qtCount, qtArguments.data());
    for (int i = 1; i < qtCount; ++i)
        g_leftByQt << QString::fromLocal8Bit(qtArguments[i]);
    QtInternalsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_qtinternals.moc"
