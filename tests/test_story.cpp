// The story as played on the model: each row starts the program, plays a
// script of inputs and checks the configuration of one window, which windows
// are on screen and which boxes the player saw after the introduction.
// The designs themselves are checked for references that lead nowhere.
#include <QtTest>
#include <set>

#include "shell/windows/windows.h"
#include "support/play.h"

using namespace kvelbar;
using namespace kvelbar::testing;

namespace {

const char* const kIntroduction =
    "Je sobota večer,a ty jdeš na kalbu na oslavu kamarádových narozenin.Po příjezdu do baru Na "
    "královku již začíná tvůj příběh...Cílem hry je zaplatit co nejmíň peněz poldům...";

// Inputs that reach a window's configurations.
const std::string easy = "select Hlavni.Option1; click Hlavni.mnuNová;";
const std::string form1Q1 = easy + "click Form1.Command2(0);";
const std::string form1Q2 = form1Q1 + "click Form1.Command5;";
const std::string form1Q3 = form1Q1 + "click Form1.Command6;";

QString joined(const std::vector<std::string>& texts, size_t from) {
    QStringList list;
    for (size_t i = from; i < texts.size(); ++i)
        list << QString::fromStdString(texts[i]);
    return list.join(" | ");
}

void addRow(const char* name, const std::string& script, const char* window, const char* config,
            const char* shown, const char* boxes = "", bool ended = false) {
    QTest::newRow(name) << QString::fromStdString(script) << window << config << shown << boxes
                        << ended;
}

} // namespace

class StoryTest : public QObject {
    Q_OBJECT

private slots:
    // The program starts with the main window alone, in its design state,
    // and greets the player once with the exclamation icon.
    void startShowsTheMainWindowAndTheIntroduction() {
        ScriptedPlayer player;
        Game game(gameCatalog(), player);
        game.start();
        QCOMPARE(shownWindows(game), std::string("Hlavni"));
        QCOMPARE(game.windows().size(), size_t(1));
        QCOMPARE(player.boxes.size(), size_t(1));
        QCOMPARE(player.boxes[0].text, std::string(kIntroduction));
        QCOMPARE(player.boxes[0].icon, Icon::Exclamation);
        const WindowState& main = *game.find("Hlavni");
        QCOMPARE(main.value, std::vector<bool>(main.design->controls.size(), false));
        for (const char* hiddenAtStart : {"Frame1", "Label8", "Frame2", "Label11"})
            QVERIFY(!main.visible[main.design->indexOf({hiddenAtStart})]);
    }

    void paths_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<bool>("ended");

        // The main window.
        addRow("no difficulty refused", "click Hlavni.mnuNová", "Form1", "-", "Hlavni",
               "Nemáš zaškrtlou obtížnost");
        addRow("refused, then chosen", "click Hlavni.mnuNová;" + easy, "Form1", "Q0", "Form1",
               "Nemáš zaškrtlou obtížnost");
        addRow("selecting does nothing by itself", "select Hlavni.Option1", "Form1", "-", "Hlavni");
        addRow("Lehká opens Form1", easy, "Form1", "Q0", "Form1");
        addRow("Těžká opens Form9", "select Hlavni.Option2; click Hlavni.mnuNová", "Form9", "Q0",
               "Form9");
        addRow("last choice counts", "select Hlavni.Option2; select Hlavni.Option1; click Hlavni.mnuNová",
               "Form9", "-", "Form1");
        addRow("help beside main", "click Hlavni.mnunápověda", "Form13", "none", "Hlavni Form13");
        addRow("about beside main", "click Hlavni.mnuInformace", "Info", "none", "Hlavni Info");
        addRow("help Zpět", "click Hlavni.mnunápověda; click Form13.Command1", "Form13", "none",
               "Hlavni");
        addRow("about Zpět", "click Hlavni.mnuInformace; click Info.Command1", "Info", "none", "Hlavni");
        addRow("Konec alone ends", "click Hlavni.mnuKonec", "Hlavni", "-", "", "", true);
        addRow("main close box ends", "close Hlavni", "Hlavni", "-", "", "", true);
        addRow("Konec keeps help", "click Hlavni.mnunápověda; click Hlavni.mnuKonec", "Hlavni", "-",
               "Form13");
        addRow("Konec keeps about", "click Hlavni.mnuInformace; click Hlavni.mnuKonec", "Hlavni", "-",
               "Info");
        addRow("help close box, last window", "click Hlavni.mnunápověda; click Hlavni.mnuKonec; close Form13",
               "Form13", "none", "", "", true);
        addRow("Konec with a game hidden ends", easy + "click Form1.Command1(0);" +
               "click Hlavni.mnuKonec", "Form1", "Q1", "Form1");
        addRow("game beside the help window", "click Hlavni.mnunápověda;" + easy + "click Form13.Command1",
               "Form1", "Q0", "Hlavni Form1");
        addRow("both storylines at once", "click Hlavni.mnuInformace;" + easy + "click Info.Command1;" +
               "select Hlavni.Option2; click Hlavni.mnuNová", "Form1", "Q0", "Form1 Form9");

        // Form1, from its state table.
        addRow("Form1 Q0 Dar", easy + "click Form1.Command1(0)", "Form1", "Q1", "Form1");
        addRow("Form1 Q0 Flašku", easy + "click Form1.Command2(0)", "Form1", "Q1", "Form1");
        addRow("Form1 Q0 nic", easy + "click Form1.Command3(0)", "Form1", "Q1", "Form1");
        addRow("Form1 Q1 Automat", form1Q1 + "click Form1.Command4; click Form1.Command4", "Form1", "Q1",
               "Form1",
               "Zapaříls forbes,auta a nějakou střílečku-docela ses pobavil! | "
               "Zapaříls forbes,auta a nějakou střílečku-docela ses pobavil!");
        addRow("Form1 Q1 Tancovat", form1Q2, "Form1", "Q2", "Form1");
        addRow("Form1 Q1 Kalit", form1Q3, "Form1", "Q3", "Form1");
        addRow("Form1 Q2 Kalit", form1Q2 + "click Form1.Command7(1)", "Form1", "Q3", "Form1");
        addRow("Form1 Q2 Balit", form1Q2 + "click Form1.Command8(1)", "Form1", "Q2", "Form1",
               "Ještě na žádnou nemáš náladu");
        addRow("Form1 Q3 Vodky", form1Q3 + "click Form1.Command9(1)", "Form1", "Q3", "Form2");
        addRow("Form1 Q3 Pivka", form1Q3 + "click Form1.Command10(1)", "Form1", "Q3", "Form2");
        addRow("Form1 Q3 Fernety", form1Q3 + "click Form1.Command11(1)", "Form1", "Q3", "Form2");
        addRow("Form1 hidden quadrant is dead", form1Q2 + "click Form1.Command1(0); click Form1.Command9(1)",
               "Form1", "Q2", "Form1");
    }

    void paths() {
        QFETCH(QString, script);
        QFETCH(QString, window);
        ScriptedPlayer player;
        Game game(gameCatalog(), player);
        QVERIFY(play(game, "start;" + script.toStdString()));
        QTEST(QString::fromStdString(configuration(game, window.toStdString())), "config");
        QTEST(QString::fromStdString(shownWindows(game)), "shown");
        QTEST(joined(player.texts(), 1), "boxes");
        QTEST(game.ended(), "ended");
        QCOMPARE(player.ends, game.ended() ? 1 : 0);
    }

    // "Zpět" after "Konec" creates the main window anew, in its design state.
    void mainWindowComesBackNew() {
        ScriptedPlayer player;
        Game game(gameCatalog(), player);
        QVERIFY(play(game, "start; select Hlavni.Option2; click Hlavni.mnunápověda; click Hlavni.mnuKonec;"
                           "click Form13.Command1"));
        const WindowState* main = game.find("Hlavni");
        QVERIFY(main && main->shown);
        QCOMPARE(main->value, std::vector<bool>(main->design->controls.size(), false));
        QCOMPARE(player.boxes.size(), size_t(1)); // no second introduction
    }

    // Every name an action, a tab order or a container uses exists, every
    // button can be clicked to some effect, and no control is named twice.
    void designsAreConsistent() {
        const Catalog& catalog = gameCatalog();
        QCOMPARE(catalog.windows.size(), size_t(15));
        for (const WindowDesign* design : catalog.windows) {
            const QString where = QString::fromStdString(design->name);
            std::set<std::string> names;
            for (const ControlDesign& control : design->controls) {
                QVERIFY2(names.insert(control.id.text()).second, qPrintable(where));
                if (!control.container.empty())
                    QVERIFY2(design->indexOf({control.container}) >= 0, qPrintable(where));
                if (control.kind == Kind::CommandButton)
                    QVERIFY2(design->clickAction(control.id.name),
                             qPrintable(where + " " + QString::fromStdString(control.id.text())));
            }
            for (const ControlId& id : design->tabOrder)
                QVERIFY2(design->indexOf(id) >= 0, qPrintable(where + " " + QString::fromStdString(id.text())));
            for (const ClickBinding& binding : design->clicks)
                checkSteps(*design, binding.action, catalog);
        }
    }

private:
    void checkSteps(const WindowDesign& own, const Action& action, const Catalog& catalog) {
        for (const Step& step : action) {
            for (const Ref& ref : step.targets) {
                const WindowDesign* design = ref.window.empty() ? &own : catalog.find(ref.window);
                const QString text = QString::fromStdString(own.name + ": " + ref.text());
                QVERIFY2(design, qPrintable(text));
                bool namesWindowOnly = step.op == Op::ShowWindow || step.op == Op::HideWindow ||
                                       step.op == Op::CloseWindow;
                if (!namesWindowOnly)
                    QVERIFY2(design->indexOf(ref.control) >= 0, qPrintable(text));
            }
            checkSteps(own, step.then, catalog);
            checkSteps(own, step.otherwise, catalog);
        }
    }
};

QTEST_GUILESS_MAIN(StoryTest)
#include "test_story.moc"
