// Ends the process right after the main window's first paint has reached the
// screen: the hook the start-up benchmark puts into the game and into the
// baseline alike.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace bench {

class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window()->objectName() == "Hlavni") {
            // The paint is flushed once the event loop comes round again.
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
            qApp->removeEventFilter(this);
        }
        return false;
    }
};

inline void quitAfterFirstPaint(QApplication& app) { app.installEventFilter(new QuitAfterFirstPaint(&app)); }

} // namespace bench
