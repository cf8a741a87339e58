// Every road of the shared table (testing/outcomes.h), played on the
// model and through the desktop's real widgets with the real boxes, ends as
// the table says: the windows' configurations, the windows on screen, the
// boxes the player saw, the controls shown and options selected, and whether
// the program ended. The web edition's tests play the same table.
#include <QStringList>
#include <QtTest>

#include "scenes/catalog.h"
#include "testing/onscreen.h"
#include "testing/outcomes.h"
#include "testing/script.h"

using namespace kvelbar;
using namespace kvelbar::testing;

namespace {

QStringList words(const std::string& text) {
    return QString::fromStdString(text).split(' ', Qt::SkipEmptyParts);
}

// What differs between the game and the road's end, or an empty string.
QString mismatch(const Game& game, const RoadOutcome& road, const QStringList& boxes) {
    for (const QString& expected : words(road.configurations)) {
        std::string window = expected.section('=', 0, 0).toStdString();
        QString actual = QString::fromStdString(window + "=" + configuration(game, window));
        if (actual != expected)
            return actual + " instead of " + expected;
    }
    if (shownWindows(game) != road.shown)
        return "shown: " + QString::fromStdString(shownWindows(game));
    QStringList expectedBoxes;
    for (const std::string& text : road.boxes)
        expectedBoxes << QString::fromStdString(text);
    if (boxes != expectedBoxes)
        return "boxes: " + boxes.join(" | ");
    auto flag = [&](const QString& reference, bool option) {
        Ref ref = Ref::parse(reference.toStdString());
        const WindowState* state = game.find(ref.window);
        int index = state ? state->design->indexOf(ref.control) : -1;
        if (index < 0)
            return false;
        return option ? bool(state->value[index]) : game.isControlShown(ref.window, index);
    };
    for (const QString& control : words(road.onScreen))
        if (!flag(control, false))
            return control + " not shown";
    for (const WindowDesign* design : game.catalog().windows)
        for (const ControlDesign& control : design->controls) {
            if (control.kind != Kind::OptionButton)
                continue;
            QString reference = QString::fromStdString(design->name + "." + control.id.text());
            if (flag(reference, true) != words(road.selected).contains(reference))
                return reference + " selection differs";
        }
    if (game.ended() != road.ended)
        return game.ended() ? "ended" : "not ended";
    return {};
}

void addRoads() {
    QTest::addColumn<int>("road");
    for (size_t i = 0; i < roadOutcomes.size(); ++i)
        QTest::newRow(roadOutcomes[i].name.c_str()) << int(i);
}

} // namespace

class RoadsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        qt::setUpApplication();
        silenceOffscreenNoise();
    }

    void onTheModel_data() { addRoads(); }
    void onTheModel() {
        QFETCH(int, road);
        const RoadOutcome& outcome = roadOutcomes[road];
        ScriptedGame game(gameCatalog());
        QVERIFY(play(game, "start;" + outcome.script));
        QStringList boxes;
        for (const std::string& text : game.texts())
            boxes << QString::fromStdString(text);
        boxes.removeFirst(); // the introduction
        QString problem = mismatch(game, outcome, boxes);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(game.ends, outcome.ended ? 1 : 0);
    }

    void throughTheWidgets_data() { addRoads(); }
    void throughTheWidgets() {
        QFETCH(int, road);
        const RoadOutcome& outcome = roadOutcomes[road];
        Screen screen(true);
        BoxAnswerer answerer;
        QString problem = playOnScreen(screen, "start;" + outcome.script, &answerer);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QStringList boxes;
        for (const QString& seen : answerer.seen.mid(1)) {
            // "title|text|icon": every box is captioned with the game's title.
            QCOMPARE(seen.section('|', 0, 0), QString("Kvelbar2"));
            boxes << seen.section('|', 1, 1);
        }
        problem = mismatch(screen.game, outcome, boxes);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(screen.ends, outcome.ended ? 1 : 0);
    }
};

QTEST_MAIN(RoadsTest)
#include "test_roads.moc"
