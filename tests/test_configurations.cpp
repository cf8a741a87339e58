// Every configuration the proof finds in the full scope, drawn by the real
// widgets in every language: each window shows exactly the controls the
// engine says are shown, where the design puts them, with their texts, and
// no other control. With KVELBAR_CONFIGURATIONS_VIEW set, it also writes
// what it drew there (describe()), for the web page's test to stage the same
// states and hold the page's drawing to the desktop's.
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "scenes/catalog.h"
#include "shell/qt/gamewindow.h"
#include "shell/qt/language.h"
#include "shell/qt/widgets.h"
#include "testing/onscreen.h"
#include "tools/prover/prover.h"

using namespace kvelbar;
using namespace kvelbar::qt;

namespace {

// The text a control's widget shows, or a null string for a picture.
QString widgetText(const QWidget* widget) {
    if (auto* label = qobject_cast<const PictureBox*>(widget))
        return label->pixmap().isNull() ? QString("(no picture)") : QString();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(widget))
        return frame->title();
    return QString("(an unknown widget)");
}

// Where the widget stands against where its design puts it: a label's text
// box, any other control's box as it is.
QRect placed(const QWidget* widget) {
    return qobject_cast<const TextLabel*>(widget)
               ? widget->geometry().marginsRemoved(widget->contentsMargins())
               : widget->geometry();
}

// The first way the window's widgets differ from the engine's state and
// the design, or an empty string.
QString drawnAsDesigned(const GameWindow& window, const WindowState& state) {
    const WindowDesign& design = *state.design;
    QSet<const QWidget*> controls;
    for (int i = 0; i < int(design.controls.size()); ++i) {
        const ControlDesign& control = design.controls[i];
        const QWidget* widget = window.control(i);
        const QString what = QString::fromStdString(control.id.text());
        if (!widget)
            return what + " has no widget";
        controls << widget;
        if (widget->isVisibleTo(&window) != state.shows(i))
            return what + (state.shows(i) ? " is not drawn" : " is drawn, though hidden");
        if (!state.shows(i))
            continue;
        const QRect box = control.kind == Kind::Label ? testing::textBox(control, widget)
                                                      : pixelRect(control.box);
        if (placed(widget) != box)
            return what + " is not where its design puts it";
        const QString text =
            control.kind == Kind::PictureBox ? QString() : translated(design.name, control.caption);
        if (widgetText(widget) != text)
            return what + " shows \"" + widgetText(widget) + "\", not \"" + text + "\"";
    }
    // Nothing else: every control widget drawn on the window is one of
    // the design's.
    for (const QWidget* other : window.surface()->findChildren<QWidget*>())
        if (other->isVisibleTo(&window) && !controls.contains(other) &&
            (qobject_cast<const QLabel*>(other) || qobject_cast<const QAbstractButton*>(other) ||
             qobject_cast<const QGroupBox*>(other)))
            return "a widget no control of the design is drawn: " + widgetText(other);
    return {};
}

QJsonArray flagsOf(const std::vector<bool>& flags) {
    QJsonArray array;
    for (bool flag : flags)
        array.append(flag);
    return array;
}

// One configuration as drawn, in the form both front ends write: the state
// drawn, and per control of the design whether it is on screen and, if it
// is, its box in its container and its text.
QJsonObject describe(const GameWindow& window, const WindowState& state,
                     const std::string& configuration, const QString& language) {
    QJsonArray controls;
    for (int i = 0; i < int(state.design->controls.size()); ++i) {
        const QWidget* widget = window.control(i);
        QJsonObject control{
            {"control", QString::fromStdString(state.design->controls[i].id.text())},
            {"shown", widget->isVisibleTo(&window)}};
        if (widget->isVisibleTo(&window)) {
            const QRect box = placed(widget);
            control["box"] = QJsonArray{box.left(), box.top(), box.width(), box.height()};
            control["text"] = widgetText(widget);
        }
        controls.append(control);
    }
    return {{"language", language},
            {"window", QString::fromStdString(state.design->name)},
            {"configuration", QString::fromStdString(configuration)},
            {"state",
             QJsonObject{{"visible", flagsOf(state.visible)}, {"value", flagsOf(state.value)}}},
            {"controls", controls}};
}

} // namespace

class ConfigurationsTest : public QObject {
    Q_OBJECT

    prover::Proof proof_;
    QJsonArray drawn_; // every configuration as drawn, in every language

private slots:
    void initTestCase() {
        setUpApplication();
        testing::silenceOffscreenNoise();
        proof_ = prover::prove(gameCatalog(), prover::Scope::Full,
                               prover::storyExpectations(prover::Scope::Full));
        QVERIFY(proof_.problems.empty());
    }

    void everyConfigurationIsDrawnAsDesigned_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : availableLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyConfigurationIsDrawnAsDesigned() {
        QFETCH(QString, language);
        QVERIFY(useLanguage(language));
        auto backToCzech = qScopeGuard([] { useLanguage(kSourceLanguage); });
        testing::Screen screen;
        int drawn = 0;
        for (const auto& [name, configurations] : proof_.examples)
            for (const auto& [configuration, state] : configurations) {
                GameWindow window(screen.game, state);
                window.show();
                const QString problem = drawnAsDesigned(window, state);
                QVERIFY2(problem.isEmpty(),
                         qPrintable(QString::fromStdString(name + " " + configuration + ": ") +
                                    problem));
                drawn_.append(describe(window, state, configuration, language));
                ++drawn;
            }
        qInfo("%d configurations of %zu windows drawn as designed in %s", drawn,
              proof_.examples.size(), qPrintable(language));
    }

    void cleanupTestCase() {
        const QString path = qEnvironmentVariable("KVELBAR_CONFIGURATIONS_VIEW");
        if (path.isEmpty())
            return;
        QFile file(path);
        QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
        file.write(QJsonDocument(QJsonObject{{"frontEnd", "desktop"}, {"configurations", drawn_}})
                       .toJson(QJsonDocument::Indented));
    }
};

QTEST_MAIN(ConfigurationsTest)
#include "test_configurations.moc"
