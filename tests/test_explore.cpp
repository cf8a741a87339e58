// The whole story, checked completely: every state reachable from program
// start is explored on the model. In the story scope each scene window
// reaches exactly the configurations its script names; only the losing
// choices end the program and only the wins show an evaluation frame. The
// full scope, with help, about, "Konec" and close boxes, is searched within
// bounds and must keep the invariants.
#include <QtTest>

#include "tools/explorer/explorer.h"

using namespace kvelbar::explore;

namespace {
QString firstProblems(const Result& result) {
    QStringList list;
    for (std::size_t i = 0; i < result.problems.size() && i < 3; ++i)
        list << QString::fromStdString(result.problems[i]);
    return list.join('\n');
}
} // namespace

class ExploreTest : public QObject {
    Q_OBJECT

    Result story_;

private slots:
    void initTestCase() {
        story_ = explore(Scope::Story, kStoryStateBound);
        QVERIFY2(story_.complete, qPrintable(QString("the story has more than %1 states: a fault "
                                                     "opened its space (first problems: %2)")
                                                 .arg(kStoryStateBound)
                                                 .arg(firstProblems(story_))));
    }

    void storyScopeIsComplete() {
        // The story's size: a change here is a change to the story.
        QCOMPARE(story_.states, std::size_t(104940));
        QCOMPARE(story_.transitions, std::size_t(226217));
        QCOMPARE(firstProblems(story_), QString());
    }

    void configurationsAreTheNamedOnes_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("configurations");
        QTest::newRow("Form1") << "Form1"
                               << "Q0 Q1 Q2 Q3";
        QTest::newRow("Form2") << "Form2"
                               << "Q0 Q1 Q2 Q3";
        QTest::newRow("Form3") << "Form3"
                               << "Q0 Q1 Q2 Q2+Q3 Q3";
        // Q2+L3: quadrant 2 with the two labels of quadrant 3.
        QTest::newRow("Form4") << "Form4"
                               << "Q0 Q1 Q2 Q2+Q3[Label1(3),Label2(3)] Q3";
        QTest::newRow("Form5") << "Form5"
                               << "Q0 Q0+Q1 Q0+Q1+Q2 Q0+Q2 Q1 Q1+Q2 Q2 Q2+Q3 Q3";
        QTest::newRow("Form6") << "Form6"
                               << "Q0 Q1 Q2 Q3";
        QTest::newRow("Form7") << "Form7"
                               << "Q0 Q1 Q2 Q3";
        QTest::newRow("Form8") << "Form8"
                               << "none";
        QTest::newRow("Form9") << "Form9"
                               << "Q0 Q1 Q2 Q3";
        QTest::newRow("Form10, never quadrant 3") << "Form10"
                                                  << "Q0 Q1 Q2";
        QTest::newRow("Form11") << "Form11"
                                << "Q0 Q1 Q2 Q3";
        QTest::newRow("Form12") << "Form12"
                                << "Q0 Q1 Q2 Q3";
        QTest::newRow("Hlavni") << "Hlavni"
                                << "none";
    }
    void configurationsAreTheNamedOnes() {
        QFETCH(QString, window);
        QStringList found;
        for (const std::string& config : story_.configurations[window.toStdString()])
            found << QString::fromStdString(config);
        QTEST(found.join(' '), "configurations");
    }

    // Only the three losing choices end the program; the three wins, and
    // nothing else, show the evaluation frames (checked on every transition).
    void endings() {
        QCOMPARE(story_.losingInputs,
                 (std::set<std::string>{"click Form12.Command1(0)", "click Form7.Command1(1)",
                                        "click Form9.Command3(0)"}));
        QCOMPARE(story_.winningInputs,
                 (std::set<std::string>{"click Form12.Command3", "click Form12.Command5 [zaplatim]",
                                        "click Form8.Command1"}));
    }

    // With every window and close box the space is larger: searched
    // breadth-first to a bound, and by seeded random walks.
    void fullScopeKeepsTheInvariants_data() {
        QTest::addColumn<int>("seed");
        QTest::newRow("breadth-first") << -1;
        for (int seed : {1, 2, 3})
            QTest::newRow(qPrintable(QString("walk %1").arg(seed))) << seed;
    }
    void fullScopeKeepsTheInvariants() {
        QFETCH(int, seed);
        Result full = seed < 0 ? explore(Scope::Full, 20000) : walk(Scope::Full, seed, 200000);
        QCOMPARE(firstProblems(full), QString());
        if (seed < 0) {
            // The bound, not the story, stopped the search.
            QVERIFY(!full.complete);
            QCOMPARE(full.states, std::size_t(20000));
        } else {
            QCOMPARE(full.transitions, std::size_t(200000));
        }
    }

    // The story map names every window of the storylines.
    void storyMap() {
        QString dot = QString::fromStdString(toDot(story_));
        for (int form = 1; form <= 12; ++form)
            QVERIFY(dot.contains(QString("cluster_Form%1\"").arg(form)));
        QVERIFY(dot.contains("\"Form5:Q0+Q1+Q2\""));
    }
};

QTEST_GUILESS_MAIN(ExploreTest)
#include "test_explore.moc"
