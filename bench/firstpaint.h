// Ends the process as soon as the main window's first paint has been flushed
// to the display server: the hook the start-up benchmark puts into the game
// and into the baseline alike.
//
// Qt paints and flushes a window while it delivers the window's Expose or
// UpdateRequest event; the hook delivers those events itself and ends the
// process when one of them has painted a part of the window.
#pragma once

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace bench {

// Hands what Qt has queued for the display server over to it before the
// process ends: X11's backing store sends its picture as it flushes, but Qt's
// Wayland client leaves the commit queued until the event loop is about to
// wait, so the hooks bring that moment forward.
inline void flushToDisplayServer() {
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        emit dispatcher->aboutToBlock();
}

class QuitAfterFirstPaint : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            painted_ = painted_ || (widget && widget->window()->objectName() == "Hlavni");
            return false;
        }
        bool flushes = event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest;
        if (!flushes || delivering_ || !isMainWindow(watched))
            return false;
        delivering_ = true;
        static_cast<QObject*>(watched)->event(event);
        delivering_ = false;
        if (painted_) {
            flushToDisplayServer();
            std::fflush(nullptr);
            std::_Exit(0);
        }
        return true;
    }

private:
    static bool isMainWindow(QObject* object) {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == "Hlavni" &&
                (object == window || object == window->windowHandle()))
                return true;
        return false;
    }

    bool painted_ = false;
    bool delivering_ = false;
};

inline void quitAfterFirstPaint(QApplication& app) {
    app.installEventFilter(new QuitAfterFirstPaint(&app));
}

} // namespace bench
