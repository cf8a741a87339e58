// When the introduction's box opens on a real X display: under a window
// manager once the main window has been painted and activated, as before;
// on a display without one (nothing will ever activate the window) as soon
// as the window has been painted, not by the guard that keeps a window that
// never gets activated from holding its box back. The box, built while the
// window is taken over, gives none of the window's widgets a window of its own.
#include <QDialog>
#include <QtTest>
#include <cstdlib>

#include "shell/qt/widgets.h"
#include "testing/onscreen.h"

using namespace kvelbar;
using namespace kvelbar::testing;

namespace {

// What happened to the main window and the boxes, in order, each once: its
// paint, its activation, a box shown.
class Happenings : public QObject {
public:
    QStringList seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        const bool main = widget->window()->objectName() == "Hlavni";
        if (event->type() == QEvent::Paint && main)
            note("painted");
        else if (event->type() == QEvent::ActivationChange && main && widget->isWindow() &&
                 widget->isActiveWindow())
            note("activated");
        else if (event->type() == QEvent::Show && qobject_cast<QDialog*>(widget))
            note("box");
        return false;
    }

private:
    void note(const QString& happening) {
        if (!seen.contains(happening))
            seen << happening;
    }
};

} // namespace

class BoxOpeningTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qt::setUpApplication(); }

    void introductionOverThePaintedWindow() {
        const bool manager = std::getenv("KVELBAR_TEST_WINDOW_MANAGER") != nullptr;
        Happenings happenings;
        qApp->installEventFilter(&happenings);
        Screen screen(true);
        screen.session.start();
        QTRY_VERIFY_WITH_TIMEOUT(screen.session.openBox(), 10000);
        qApp->removeEventFilter(&happenings);
        QCOMPARE(screen.session.boxOpener(), qt::Session::Opener::WindowReady);
        // The box, built ahead with its own window, left the main window's
        // widgets drawn in the main window's.
        QVERIFY(!screen.window("Hlavni")->surface()->windowHandle());
        if (manager)
            QCOMPARE(happenings.seen.mid(0, 3), QStringList({"painted", "activated", "box"}));
        else
            QCOMPARE(happenings.seen, QStringList({"painted", "box"}));
    }
};

QTEST_MAIN(BoxOpeningTest)
#include "test_box_opening.moc"
