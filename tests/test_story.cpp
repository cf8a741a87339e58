// The story as played on the model: each row starts the program, plays a
// script of inputs and checks the configuration of one window, which windows
// are on screen and which boxes the player saw after the introduction.
// Whole games and what every front end must show at their ends are roads of
// the shared table (testing/outcomes.h, played by test_roads and the web
// tests), not rows here. The designs themselves are checked for references
// that lead nowhere.
#include <QtTest>
#include <set>

#include "engine/validate.h"
#include "scenes/catalog.h"
#include "testing/roads.h"
#include "testing/script.h"
#include "tests/hostile_answers.h"

using namespace kvelbar;
using namespace kvelbar::testing;

namespace {

// Compared whole with the first box's text, so even a changed space or comma fails the start test.
// The rows of the path tests leave it out, because paths() drops the first text before comparing.
const char* const kIntroduction =
    "Je sobota večer,a ty jdeš na kalbu na oslavu kamarádových narozenin.Po příjezdu do baru Na "
    "královku již začíná tvůj příběh...Cílem hry je zaplatit co nejmíň peněz poldům...";

// Form4 with quadrant 2 and only the labels of quadrant 3.
const char* const form4Q2L3 = "Q2+Q3[Label1(3),Label2(3)]";

// Joins from index `from` to the end with the same " | " the rows write between boxes. A `from` at
// or past the end gives an empty string, which is what a row with no boxes expects.
QString joined(const std::vector<std::string>& texts, size_t from) {
    QStringList list;
    for (size_t i = from; i < texts.size(); ++i)
        list << QString::fromStdString(texts[i]);
    return list.join(" | ");
}

// configs: "Form1=Q2 Form2=Q0"; boxes: what the player saw after the introduction.
void addRow(const char* name, const std::string& script, const std::string& configs,
            const char* shown, const char* boxes = "", bool ended = false) {
    // The values must go in the order in which paths_columns() declares the columns: script,
    // configs, shown, boxes, ended. QtTest turns the plain C strings into QString, so they fit the
    // QString columns.
    QTest::newRow(name) << QString::fromStdString(script) << QString::fromStdString(configs)
                        << shown << boxes << ended;
}

} // namespace

// QtTest runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. paths() is both a test with its own rows and the body that easyPaths() and
// hardPaths() call for theirs. Each test or row builds its own ScriptedGame, so no state passes
// from one row to the next, and a script must bring the game to its starting point by itself.
class StoryTest : public QObject {
    Q_OBJECT

private slots:
    // The program starts with the main window alone, in its design state,
    // and greets the player once with the exclamation icon.
    void startShowsTheMainWindowAndTheIntroduction() {
        // Calls start() directly instead of playing a script, so what is checked is the state
        // before any input.
        ScriptedGame game(gameCatalog());
        game.start();
        QCOMPARE(shownWindows(game), std::string("Hlavni"));
        // One window state in all: the other windows do not exist yet, rather than being hidden.
        // The path rows build on this when they expect "-" for a window the game has not opened.
        QCOMPARE(game.windows().size(), size_t(1));
        QCOMPARE(game.boxes.size(), size_t(1));
        QCOMPARE(game.boxes[0].text, std::string(kIntroduction));
        QCOMPARE(game.boxes[0].icon, Icon::Exclamation);
        const WindowState& main = *game.find("Hlavni");
        // One value per control, all false, so neither difficulty is selected. That is why "Nová
        // hra" refuses to start a game until the player picks one.
        QCOMPARE(main.value, std::vector<bool>(main.design->controls.size(), false));
        // These are the two evaluation frames and their texts, the same four controls that
        // evaluationFrames() expects to see after a win.
        for (const char* hiddenAtStart : {"Frame1", "Label8", "Frame2", "Label11"})
            QVERIFY(!main.visible[main.design->indexOf({hiddenAtStart})]);
    }

    // The main window, the help and about windows, and Form1.
    void paths_data() {
        // The columns must exist before the first addRow(), and QtTest keeps a separate table for
        // each test function, so every data slot that uses addRow() declares them again.
        paths_columns();

        // The main window.
        addRow("refused, then chosen", "click Hlavni.mnuNová;" + easy, "Form1=Q0", "Form1",
               "Nemáš zaškrtlou obtížnost");
        // "-" stands for a window that has no state at all. Choosing a difficulty opens nothing;
        // the window appears only with the menu click.
        addRow("selecting does nothing by itself", "select Hlavni.Option1", "Form1=-", "Hlavni");
        addRow("Lehká opens Form1", easy, "Form1=Q0", "Form1");
        addRow("Těžká opens Form9", "select Hlavni.Option2; click Hlavni.mnuNová", "Form9=Q0",
               "Form9");
        // Form9=- shows that choosing Option1 took the selection away from Option2: had both
        // stayed selected, the hard storyline could have opened as well.
        addRow("last choice counts",
               "select Hlavni.Option2; select Hlavni.Option1; click Hlavni.mnuNová", "Form9=-",
               "Form1");
        // "none" is the configuration of a window that exists but has no quadrant to show, unlike
        // "-". It says nothing about being on screen: the "help Zpět" row expects Form13=none
        // after the window has gone.
        addRow("help beside main", "click Hlavni.mnunápověda", "Form13=none", "Hlavni Form13");
        addRow("about beside main", "click Hlavni.mnuInformace", "Info=none", "Hlavni Info");
        addRow("help Zpět", "click Hlavni.mnunápověda; click Form13.Command1", "Form13=none",
               "Hlavni");
        addRow("about Zpět", "click Hlavni.mnuInformace; click Info.Command1", "Info=none",
               "Hlavni");
        // Konec removes the main window's state, hence "-", but the program runs on as long as
        // another window is open.
        addRow("Konec keeps help", "click Hlavni.mnunápověda; click Hlavni.mnuKonec", "Hlavni=-",
               "Form13");
        addRow("Konec keeps about", "click Hlavni.mnuInformace; click Hlavni.mnuKonec", "Hlavni=-",
               "Info");
        // With the main window already gone, closing Form13 leaves nothing on screen, and that
        // ends the program. This is the row that passes true for `ended`.
        addRow("help close box, last window",
               "click Hlavni.mnunápověda; click Hlavni.mnuKonec; close Form13", "Form13=none", "",
               "", true);
        // Starting the game hides the main window, and "Zpět" in the help window brings it back
        // while Form1 is still open, so both are on screen.
        addRow("game beside the help window",
               "click Hlavni.mnunápověda;" + easy + "click Form13.Command1", "Form1=Q0",
               "Hlavni Form1");
        // Uses the same way back to the main window to start a hard game during an easy one. Form1
        // must still be in Q0: the second start may not disturb the first storyline.
        addRow("both storylines at once",
               "click Hlavni.mnuInformace;" + easy + "click Info.Command1;" +
                   "select Hlavni.Option2; click Hlavni.mnuNová",
               "Form1=Q0", "Form1 Form9");

        // Form1, from its state table.
        addRow("Form1 Q0 Dar", easy + "click Form1.Command1(0)", "Form1=Q1", "Form1");
        addRow("Form1 Q0 Flašku", easy + "click Form1.Command2(0)", "Form1=Q1", "Form1");
        addRow("Form1 Q0 nic", easy + "click Form1.Command3(0)", "Form1=Q1", "Form1");
        addRow("Form1 Q1 Tancovat", form1Q2, "Form1=Q2", "Form1");
        addRow("Form1 Q1 Kalit", form1Q3, "Form1=Q3", "Form1");
        addRow("Form1 Q2 Kalit", form1Q2 + "click Form1.Command7(1)", "Form1=Q3", "Form1");
        addRow("Form1 Q2 Balit", form1Q2 + "click Form1.Command8(1)", "Form1=Q2", "Form1",
               "Ještě na žádnou nemáš náladu");
        // Form1 leaves the screen but keeps Q3. Configurations are read from the window's state
        // whether it is shown or not, and later rows depend on windows being found as they were
        // left.
        addRow("Form1 Q3 Vodky", form1Q3 + "click Form1.Command9(1)", "Form1=Q3", "Form2");
        addRow("Form1 Q3 Pivka", form1Q3 + "click Form1.Command10(1)", "Form1=Q3", "Form2");
        addRow("Form1 Q3 Fernety", form1Q3 + "click Form1.Command11(1)", "Form1=Q3", "Form2");
    }

    // The easy storyline, window by window, from the state tables.
    void easyPaths_data() {
        paths_columns();
        // Two windows are checked at once. Form1 was left in Q3 on the way to Form2, and dancing
        // brings it back in Q2, so the click changes the other window's quadrant as well as
        // showing it.
        addRow("Form2 Q0 Tancovat", toForm2 + "click Form2.Command1(0)", "Form2=Q0 Form1=Q2",
               "Form1");
        // Goes round the loop once more: Form1 from Q2 to Q3, then Form2 again, still in Q0
        // because leaving it did not change it.
        addRow("Form2 dance and drink again",
               toForm2 + "click Form2.Command1(0); click Form1.Command7(1);"
                         "click Form1.Command11(1)",
               "Form2=Q0 Form1=Q3", "Form2");
        addRow("Form2 Q0 Kalit dál", form2Q1, "Form2=Q1", "Form2");
        addRow("Form2 Q0 Sednout", form2Q2, "Form2=Q2", "Form2");
        addRow("Form2 Q1 Sednout", form2Q1 + "click Form2.Command7", "Form2=Q2", "Form2");
        addRow("Form2 Q1 Zabiješ Dj", form2Q3, "Form2=Q3", "Form2");
        addRow("Form2 Q1 Jet domů", toForm3, "Form2=Q1 Form3=Q0", "Form3");
        addRow("Form2 Q2 Jet domů", form2Q2 + "click Form2.Command5", "Form2=Q2 Form3=Q0", "Form3");
        addRow("Form2 Q3 Jet domů", form2Q3 + "click Form2.Command6", "Form2=Q3 Form3=Q0", "Form3");

        addRow("Form3 Q0 Vrátíš se", form3Q1, "Form3=Q1", "Form3");
        addRow("Form3 Q0 Jet domů", toForm4, "Form3=Q0 Form4=Q0", "Form4");
        addRow("Form3 Q1 Znásilníš", form3Q2, "Form3=Q2", "Form3");
        // Form5 has more than one way in. From Form3 it opens in Q1 or Q3 depending on the button,
        // while the road through Form4 opens it in Q0.
        addRow("Form3 Q1 Penězma", form5Q1, "Form3=Q1 Form5=Q1", "Form5");
        addRow("Form3 Q1 Romanticky", form5Q3, "Form3=Q1 Form5=Q3", "Form5");
        addRow("Form3 Q2 znova", form3Q3, "Form3=Q3", "Form3");
        addRow("Form3 Q2 Jet domů", form3Q2 + "click Form3.Command2(2)", "Form3=Q2 Form4=Q0",
               "Form4");
        addRow("Form3 Q3 Domů", form3Q3 + "click Form3.Command6", "Form3=Q3 Form4=Q0", "Form4");

        addRow("Form4 Q0 Pošleš gorily", toForm4 + "click Form4.Command7", "Form4=Q1", "Form4");
        addRow("Form4 Q0 Ustřelíš ruce", toForm4 + "click Form4.Command8", "Form4=Q1", "Form4");
        addRow("Form4 Q0 Zastřelíš", toForm4 + "click Form4.Command1", "Form4=Q1", "Form4");
        addRow("Form4 Q1 Rosvítíš", form4Q1 + "click Form4.Command2(0)", "Form4=Q3", "Form4");
        addRow("Form4 Q1 Nerosvítíš", form4Q3, "Form4=Q3", "Form4");
        addRow("Form4 Q1 rádio", form4Q2, "Form4=Q2", "Form4");
        // Clicked twice to show that the message comes each time and the quadrant stays, so
        // nothing is used up by the first click.
        addRow("Form4 Q2 zvracet", form4Q2 + "click Form4.Command4; click Form4.Command4",
               "Form4=Q2", "Form4",
               "To radši ne -to by sis pozracel auto | To radši ne -to by sis pozracel auto");
        addRow("Form4 Q2 Jedem", toForm5, "Form4=Q2 Form5=Q0", "Form5");
        addRow("Form4 Q3 Jedem", form4Q3 + "click Form4.Command5", "Form4=Q3 Form5=Q0", "Form5");

        addRow("Form5 Q1 Romanticky", form5Q1 + "click Form5.Command6", "Form5=Q3", "Form5");
        // A plus sign joins quadrants visible together: this click adds Q2 without hiding Q1. The
        // next row then swaps Q1 for Q3 and leaves Q2 alone.
        addRow("Form5 Q1 Sereš", form5Q1Q2, "Form5=Q1+Q2", "Form5");
        addRow("Form5 Q1+Q2 Romanticky", form5Q2Q3, "Form5=Q2+Q3", "Form5");
        // Form3 was left in Q1 and comes back in Q2, so this button sets the other window's
        // quadrant too. Two buttons in Form6 lead to the same place.
        addRow("Form5 Q1 Znásilníš", form5Q1 + "click Form5.Command5", "Form5=Q1 Form3=Q2",
               "Form3");
        addRow("Form5 Q3 Sereš", form5Q2, "Form5=Q2", "Form5");
        addRow("Form5 Q3 story", toForm6, "Form5=Q3 Form6=Q0", "Form6");
        // On this road Form4 has not been opened before, and it appears in plain Q2. Compare the
        // rows that expect form4Q2L3, where an earlier visit left it in Q3.
        addRow("Form5 Q2 Jet domů, Form4 new", form5Q2 + "click Form5.Command4",
               "Form5=Q2 Form4=Q2", "Form4");
        addRow("Form5 Q0 Rozhulíš", toForm7, "Form5=Q0 Form7=Q0", "Form7");
        addRow("Form5 Q0 ručka", toForm5 + "click Form5.Command2", "Form5=Q0 Form7=Q0", "Form7");

        addRow("Form6 Q0 Pohladíš", form6Q1, "Form6=Q1", "Form6");
        addRow("Form6 Q0 ucho", toForm6 + "click Form6.Command2(0)", "Form6=Q1", "Form6");
        addRow("Form6 Q0 Znásilníš", toForm6 + "click Form6.Command3(0)", "Form6=Q0 Form3=Q2",
               "Form3");
        addRow("Form6 Q1 Znásilníš", form6Q1 + "click Form6.Command6", "Form6=Q1 Form3=Q2",
               "Form3");
        addRow("Form6 Q1 Sereš", form6Q1 + "click Form6.Command7", "Form6=Q1 Form5=Q2", "Form5");
        addRow("Form6 Q1 Pojedete", form6Q2, "Form6=Q2", "Form6");
        addRow("Form6 Q2 Jedete", form6Q2 + "click Form6.Command8", "Form6=Q2 Form5=Q0", "Form5");
        addRow("Form6 Q2 bez ní", form6Q3, "Form6=Q3", "Form6");
        addRow("Form6 Q3 Jet domů", form6Q3 + "click Form6.Command1(3)", "Form6=Q3 Form5=Q0",
               "Form5");

        addRow("Form7 Q0 Sereš", form7Q2, "Form7=Q2", "Form7");
        addRow("Form7 Q0 Nabourám", form7Q1, "Form7=Q1", "Form7");
        addRow("Form7 Q2 zeď", form7Q2 + "click Form7.Command3", "Form7=Q1", "Form7");
        addRow("Form7 Q2 Zpomalíš", form7Q3, "Form7=Q3", "Form7");
        addRow("Form7 Q2 Ujedeš", toForm8, "Form7=Q2 Form8=none", "Form8");
        addRow("Form7 Q3 Ujedeš", form7Q3 + "click Form7.Command6", "Form7=Q3", "Form8");
        addRow("Form7 Q3 fakáč", form7Q3 + "click Form7.Command2(2)", "Form7=Q3", "Form8");

        // The mixed configurations, along the roads that make them.
        addRow("Form3 Q2+Q3", form5Q0Q1 + "click Form5.Command5", "Form3=Q2+Q3 Form5=Q0+Q1",
               "Form3");
        // The button leads from the mixed state to plain Q3, so the mixture does not outlast the
        // next step.
        addRow("Form3 Q2+Q3 znova", form5Q0Q1 + "click Form5.Command5; click Form3.Command5",
               "Form3=Q3", "Form3");
        // throughForm4 leaves Form4 in Q3. Coming back from Form5 shows Q2 and clears Q3 except
        // for its two labels, which is the mixture that form4Q2L3 spells out.
        addRow("Form4 Q2+L3",
               form5Q1 + "click Form5.Command5;" + throughForm4 +
                   "click Form5.Command3; click Form5.Command4",
               std::string("Form4=") + form4Q2L3 + " Form5=Q1+Q2", "Form4");
        // Returning to Form5 through Form4 adds Q0 to whatever was visible there. Form5 was left
        // with Q1+Q2, so all three are now shown.
        addRow("Form5 Q0+Q1+Q2", form5Q1Q2 + "click Form5.Command5;" + throughForm4,
               "Form5=Q0+Q1+Q2", "Form5");
        // The same return, but Q3 is gone by the time the player is back, so only Q2 is left for
        // Q0 to join.
        addRow("Form5 Q0+Q2",
               form5Q2Q3 + "click Form5.Command7; click Form6.Command3(0);" + throughForm4,
               "Form5=Q0+Q2", "Form5");
        addRow("Form5 Q0+Q1 Romanticky", form5Q0Q1 + "click Form5.Command6", "Form5=Q3", "Form5");
        addRow("Form5 Q0+Q1 Rozhulíš", form5Q0Q1 + "click Form5.Command1(0)",
               "Form5=Q0+Q1 Form7=Q0", "Form7");
        addRow("Form5 Q2+Q3 buttons", form5Q2Q3 + "click Form5.Command8", "Form5=Q2", "Form5");
        addRow("Form5 Jet domů, Form4 in Q3",
               form5Q2Q3 + "click Form5.Command7; click Form6.Command3(0);" + throughForm4 +
                   "click Form5.Command4",
               std::string("Form4=") + form4Q2L3, "Form4");

        // A second game meets every window as the first one left it.
        addRow("second easy game, Form1", easyWon + "click Hlavni.mnuNová", "Form1=Q3 Hlavni=none",
               "Form1");
        // No difficulty is chosen again, because Option1 is still selected after the win. Form1 is
        // still in Q3, so the script can go straight to its Q3 button; Form7 likewise opens in Q2
        // instead of Q0.
        addRow("second easy game, Form7",
               easyWon + "click Hlavni.mnuNová; click Form1.Command9(1);"
                         "click Form2.Command8; click Form3.Command2(0); click Form4.Command3(0); "
                         "click Form5.Command2",
               "Form3=Q0 Form4=Q2 Form5=Q0 Form7=Q2", "Form7");
    }
    // QFETCH and QTEST read the row of the test function that is running, so paths() called from
    // here sees the rows of easyPaths_data().
    void easyPaths() { paths(); }

    // The hard storyline, window by window, from the state tables.
    void hardPaths_data() {
        // The rows have the same columns as the easy ones, and hardPaths() hands them to the same
        // paths().
        paths_columns();
        addRow("Form9 Q0 Pozdravíš", hard + "click Form9.Command1(0)", "Form9=Q1", "Form9");
        addRow("Form9 Q0 Omluvíš", form9Q1, "Form9=Q1", "Form9");
        addRow("Form9 Q1 Automat", form9Q1 + "click Form9.Command4; click Form9.Command4",
               "Form9=Q1", "Form9", "Na to nemáš peníze ty socko! | Na to nemáš peníze ty socko!");
        addRow("Form9 Q1 Tancovat", form9Q2, "Form9=Q2", "Form9");
        addRow("Form9 Q1 Chlastat", form9Q3, "Form9=Q3", "Form9");
        addRow("Form9 Q2 Kalit", form9Q2 + "click Form9.Command7(1)", "Form9=Q3", "Form9");
        addRow("Form9 Q2 Balit", form9Q2 + "click Form9.Command8(1)", "Form9=Q2", "Form9",
               "Po půl hodině neúspěchu jsi to zabalil");
        addRow("Form9 Q3 Zelenou", form9Q3 + "click Form9.Command9(1)", "Form9=Q3 Form10=Q0",
               "Form10");
        addRow("Form9 Q3 Pivka", toForm10, "Form9=Q3 Form10=Q0", "Form10");
        addRow("Form9 Q3 Vodu", form9Q3 + "click Form9.Command11(1)", "Form9=Q3 Form10=Q0",
               "Form10");

        // As with Form2 and Form1 in the easy storyline, dancing returns to the earlier window and
        // turns its Q3 into Q2.
        addRow("Form10 Q0 Tancovat", toForm10 + "click Form10.Command1(0)", "Form10=Q0 Form9=Q2",
               "Form9");
        addRow("Form10 Q0 Kalit dál", form10Q1, "Form10=Q1", "Form10");
        addRow("Form10 Q0 Sednout", form10Q2, "Form10=Q2", "Form10");
        addRow("Form10 Q1 Sednout", form10Q1 + "click Form10.Command7", "Form10=Q2", "Form10");
        addRow("Form10 Q1 Jet domů", form10Q1 + "click Form10.Command8", "Form10=Q1 Form11=Q0",
               "Form11");
        addRow("Form10 Q2 Jet domů", toForm11, "Form10=Q2 Form11=Q0", "Form11");
        // Form10.Command6 is among the controls that the proof in test_proof.cpp finds never on
        // screen. The click is expected to be refused, leaving Form10 in Q2 and Form11 on screen.
        addRow("Form10 Q3 out of reach", toForm11 + "refused click Form10.Command6", "Form10=Q2",
               "Form11");

        // The script types no answer, so the question is cancelled, and the story goes on to Q1
        // all the same. Every later road passes this question, so the boxes of all the following
        // rows begin with it.
        addRow("Form11 Q0 Kvíz 1 cancelled", form11Q1, "Form11=Q1", "Form11", "Zadej co uděláš");
        addRow("Form11 Q1 Rosvítíš", form11Q3, "Form11=Q3", "Form11", "Zadej co uděláš");
        addRow("Form11 Q1 Nerosvítíš", form11Q1 + "click Form11.Command2(1)", "Form11=Q3", "Form11",
               "Zadej co uděláš");
        addRow("Form11 Q1 rádio", form11Q2, "Form11=Q2", "Form11", "Zadej co uděláš");
        addRow("Form11 Q2 zvracet", form11Q2 + "click Form11.Command4", "Form11=Q2", "Form11",
               "Zadej co uděláš | Ještě že s tebou nejede Ludan,ty ses udržel,vyběhl jsi z auta a "
               "povracel "
               "jsi vedle stojícího favorita(a svoje boty");
        addRow("Form11 Q2 Jedem", form11Q2 + "click Form11.Command3(0)", "Form11=Q2 Form12=Q0",
               "Form12", "Zadej co uděláš");
        addRow("Form11 Q3 Jedem", toForm12, "Form11=Q3 Form12=Q0", "Form12", "Zadej co uděláš");

        addRow("Form12 Q0 Kvíz 2 right", form12Q1, "Form12=Q1", "Form12",
               "Zadej co uděláš | Zadej co máš udělat nejdřív!");
        // The capital letter makes the first answer wrong: the word that works is "nastartovat". A
        // typed answer serves one question only, so the second click counts as a cancel. Both
        // leave Q0, and the question is listed once for each click.
        addRow("Form12 Q0 Kvíz 2 wrong twice",
               toForm12 + "type Nastartovat; click Form12.Command2;"
                          "click Form12.Command2",
               "Form12=Q0", "Form12",
               "Zadej co uděláš | Zadej co máš udělat nejdřív! | Zadej co máš udělat nejdřív!");
        addRow("Form12 Q1 ujíždět", form12Q2, "Form12=Q2", "Form12",
               "Zadej co uděláš | Zadej co máš udělat nejdřív!");
        addRow("Form12 Q1 Zastavíš", form12Q3, "Form12=Q3", "Form12",
               "Zadej co uděláš | Zadej co máš udělat nejdřív!");

        // A second game meets every window as the first one left it.
        addRow("second hard game through Kvíz 3",
               form12Q2 + "type zaplatim; click Form12.Command5;"
                          "click Hlavni.mnuNová; click Form9.Command9(1); click Form10.Command5; "
                          "click Form11.Command5",
               "Form12=Q2", "Form12",
               "Zadej co uděláš | Zadej co máš udělat nejdřív! | Zadej co máš teď udělat!");
    }
    void hardPaths() { paths(); }

    // Rows leave out "start;", which is added here. Playing stops the test at once if a step
    // fails; otherwise the end state is compared column by column.
    void paths() {
        QFETCH(QString, script);
        QFETCH(QString, configs);
        ScriptedGame game(gameCatalog());
        QVERIFY(play(game, "start;" + script.toStdString()));
        QStringList actual;
        // Rebuilds the expected string from the game, naming the same windows in the same order.
        // If a row says "Form2=Q0 Form1=Q2" and Form1 is in Q3, the failure shows "Form2=Q0
        // Form1=Q3". Splitting at spaces works because no configuration contains one, not even the
        // list of labels in form4Q2L3. Windows the row does not name are not checked.
        for (const QString& expected : configs.split(' ', Qt::SkipEmptyParts)) {
            std::string window = expected.section('=', 0, 0).toStdString();
            actual << QString::fromStdString(window + "=" + configuration(game, window));
        }
        QCOMPARE(actual.join(' '), configs);
        QTEST(QString::fromStdString(shownWindows(game)), "shown");
        // Index 0 is the introduction, which every script gets from "start;".
        QTEST(joined(game.texts(), 1), "boxes");
        QTEST(game.ended(), "ended");
        // The end must be signalled exactly once, and not at all while the program runs.
        QCOMPARE(game.ends, game.ended() ? 1 : 0);
    }

    // Whatever is typed or pasted is only compared with the expected word:
    // a wrong answer leaves the window as it was, with no limit on attempts.
    void hostileAnswers_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kviz2");
        // kviz2 holds Form12's configuration after the attempts at the first question, kviz3 the
        // result of the attempts at the second, which may also be "won".
        QTest::addColumn<QString>("kviz3");
        // The namespace is needed: inside the class the plain name finds the test slot
        // hostileAnswers(), which hides the free function.
        for (const HostileAnswer& answer : testing::hostileAnswers())
            QTest::newRow(answer.name) << answer.text << answer.kviz2 << answer.kviz3;
    }
    void hostileAnswers() {
        QFETCH(QString, typed);
        // The first element names the tuple type, and the braces of the second are converted to
        // it. `column` is the name of the data column to compare with, so one loop body serves
        // both questions.
        for (const auto& [start, button, column] :
             {std::tuple{toForm12, "Form12.Command2", "kviz2"},
              {form12Q2, "Form12.Command5", "kviz3"}}) {
            // A new game for each question, so attempts at the first cannot affect the second.
            ScriptedGame game(gameCatalog());
            QVERIFY(play(game, "start;" + start));
            // Remembers how many boxes the road itself produced, so that the check below looks
            // only at those caused by the attempts.
            size_t boxes = game.boxes.size();
            for (int attempt = 0; attempt < 3; ++attempt) {
                // Replaces the whole list, so each attempt has exactly one answer and nothing is
                // carried over from the one before.
                game.answers = {typed.toStdString()};
                game.click("Form12", Ref::parse(button).control);
                // The main window on screen means the game is won, and the attempts stop there.
                // Its state can be read throughout, because starting a game hides the window
                // without removing it.
                if (game.find("Hlavni")->shown)
                    break;
            }
            // After a win the story has left Form12, so its configuration would not tell the
            // outcome; "won" stands in the column instead.
            QString result = game.find("Hlavni")->shown
                                 ? "won"
                                 : QString::fromStdString(configuration(game, "Form12"));
            QTEST(result, column);
            QVERIFY(!game.ended());
            for (size_t i = boxes; i < game.boxes.size(); ++i)
                QVERIFY(game.boxes[i].kind ==
                        PendingBox::Kind::Ask); // nothing but the question itself
        }
        // Kvíz 1 takes anything and goes on.
        ScriptedGame game(gameCatalog());
        // Set directly, which keeps the typed text out of the script, where semicolons separate
        // the steps. It can be set before playing because the road to Form11 asks no question that
        // would use it up.
        game.answers = {typed.toStdString()};
        QVERIFY(play(game, "start;" + toForm11 + "click Form11.Command1"));
        QCOMPARE(configuration(game, "Form11"), std::string("Q1"));
    }

    // A win brings the main window back with its storyline's evaluation frame
    // and the difficulty that started the game still selected.
    void evaluationFrames_data() {
        QTest::addColumn<QString>("script");
        // Empty when neither difficulty is selected.
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("easyFrame");
        QTest::addColumn<bool>("hardFrame");
        QTest::newRow("easy") << QString::fromStdString(easyWon) << "Option1" << true << false;
        QTest::newRow("hard, paying")
            << QString::fromStdString(hardWon) << "Option2" << false << true;
        QTest::newRow("hard, Kvíz 3")
            << QString::fromStdString(form12Q2 + "type zaplatim; click Form12.Command5")
            << "Option2" << false << true;
        // Evaluations add up: the hard win shows its frame and leaves the easy one standing, while
        // the selection follows the last game started.
        QTest::newRow("both") << QString::fromStdString(easyWon + hardWon) << "Option2" << true
                              << true;
        // The second game enters each window where the first left it, so its script is shorter
        // than easyWon. Winning again changes nothing on the main window.
        QTest::newRow("easy twice")
            << QString::fromStdString(easyWon + "click Hlavni.mnuNová;"
                                                "click Form1.Command9(1); click Form2.Command8;"
                                                "click Form3.Command2(0); click Form4.Command3(0);"
                                                "click Form5.Command2; click Form7.Command5;"
                                                "click Form8.Command1")
            << "Option1" << true << false;
        // Konec discards the main window together with its frames and selection, and "Zpět" in the
        // help window creates a new one with none of them.
        QTest::newRow("lost with Konec")
            << QString::fromStdString(easyWon + "click Hlavni.mnunápověda;"
                                                "click Hlavni.mnuKonec; click Form13.Command1")
            << "" << false << false;
    }
    void evaluationFrames() {
        QFETCH(QString, script);
        QFETCH(QString, selected);
        ScriptedGame game(gameCatalog());
        QVERIFY(play(game, "start;" + script.toStdString()));
        QCOMPARE(shownWindows(game), std::string("Hlavni"));
        // Option buttons are judged by their value, since both are on screen whatever is chosen;
        // frames and labels are judged by whether they are shown.
        auto flag = [&](const char* name) {
            const WindowState& main = *game.find("Hlavni");
            int index = main.design->indexOf({name});
            return std::string(name).starts_with("Option") ? bool(main.value[index])
                                                           : game.isControlShown("Hlavni", index);
        };
        QCOMPARE(flag("Option1"), selected == "Option1");
        QCOMPARE(flag("Option2"), selected == "Option2");
        // Frame and text are hidden separately at the start, so a win has to reveal both, and each
        // is checked by itself.
        QTEST(flag("Label8"), "easyFrame");
        QTEST(flag("Label11"), "hardFrame");
        QTEST(flag("Frame1"), "easyFrame");
        QTEST(flag("Frame2"), "hardFrame");
    }

    // "Zpět" after "Konec" creates the main window anew, in its design state.
    void mainWindowComesBackNew() {
        ScriptedGame game(gameCatalog());
        // Option2 is selected first on purpose: if the old state survived Konec, its value would
        // still be true and the comparison below would fail.
        QVERIFY(play(
            game, "start; select Hlavni.Option2; click Hlavni.mnunápověda; click Hlavni.mnuKonec;"
                  "click Form13.Command1"));
        const WindowState* main = game.find("Hlavni");
        // After Konec there is no state for the window until it is created again, so the pointer
        // is tested before use.
        QVERIFY(main && main->shown);
        QCOMPARE(main->value, std::vector<bool>(main->design->controls.size(), false));
        QCOMPARE(game.boxes.size(), size_t(1)); // no second introduction
    }

    // What a player who listens is told after the last input: the window
    // that opened with every story text it shows, or the texts a click
    // revealed; the main window's face is never told, its evaluation is.
    void toldAfterTheLastInput_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("told");
        // An empty script plays only "start;". The window is announced, but nothing follows the
        // colon because its own texts are not told.
        QTest::newRow("the start") << ""
                                   << "Hlavni opened:";
        QTest::newRow("a difficulty chosen") << "select Hlavni.Option1"
                                             << "";
        QTest::newRow("a window opens")
            << QString::fromStdString(easy) << "Form1 opened: Label1(0) Label2(0)";
        QTest::newRow("a quadrant revealed")
            << QString::fromStdString(form1Q1) << "Form1: Label3(1) Label4";
        // The quadrant revealed by the earlier click is not repeated, and the message box adds
        // nothing of its own, so the result is empty.
        QTest::newRow("a message, nothing revealed")
            << QString::fromStdString(form1Q1 + "click Form1.Command4") << "";
        QTest::newRow("revealed after a question")
            << QString::fromStdString(form11Q1) << "Form11: Label1(1) Label2(1)";
        // Form1 returns in Q2, and only the texts now visible are told, not those of the quadrants
        // the player saw before.
        QTest::newRow("a window comes back as it was left")
            << QString::fromStdString(toForm2 + "click Form2.Command1(0)")
            << "Form1 opened: Label5(1) Label6(1)";
        QTest::newRow("the easy evaluation")
            << QString::fromStdString(easyWon) << "Hlavni opened: Frame1 Label8";
        QTest::newRow("the hard evaluation")
            << QString::fromStdString(hardWon) << "Hlavni opened: Frame2 Label11";
        QTest::newRow("the help window")
            << "click Hlavni.mnunápověda"
            << "Form13 opened: Label1 Frame1 Label2 Label3 Label4 Frame2 Label5 Label6";
    }
    void toldAfterTheLastInput() {
        QFETCH(QString, script);
        ScriptedGame game(gameCatalog());
        QVERIFY(play(game, "start;" + script.toStdString()));
        QStringList told;
        // Each entry becomes "window opened:" or "window:" followed by the names of its texts,
        // looked up by index in the window's design. With no texts there is no space after the
        // colon, as in "Hlavni opened:".
        for (const Told& entry : game.told()) {
            QStringList texts;
            for (int index : entry.texts)
                texts << QString::fromStdString(
                    game.find(entry.window)->design->controls[index].id.text());
            told << QString::fromStdString(entry.window) + (entry.opened ? " opened:" : ":") +
                        (texts.isEmpty() ? "" : " " + texts.join(' '));
        }
        QTEST(told.join(" | "), "told");
    }

    // Every reference in every action, tab order and frame membership
    // resolves to a control of the named window, every button can be
    // clicked to some effect, and no control is named twice.
    void designsAreConsistent() {
        const Catalog& catalog = gameCatalog();
        // The main window, Form1 to Form13 and Info. A window added to the catalog has to be
        // counted here.
        QCOMPARE(catalog.windows.size(), size_t(15));
        QCOMPARE(unresolvedReferences(catalog), std::vector<std::string>{});
        for (const WindowDesign* design : catalog.windows) {
            const QString where = QString::fromStdString(design->name);
            // Started afresh for each window, since names such as Label1 occur in several of them.
            std::set<std::string> names;
            for (const ControlDesign& control : design->controls) {
                // insert() reports false for a name already present. The text includes the index,
                // so Command1(0) and Command1(1) count as different controls.
                QVERIFY2(names.insert(control.id.text()).second, qPrintable(where));
                // Looked up by name without the index, because the buttons of one control array
                // share a single click binding.
                if (control.kind == Kind::CommandButton)
                    QVERIFY2(design->clickAction(control.id.name),
                             qPrintable(where + " " + QString::fromStdString(control.id.text())));
            }
        }
    }

private:
    // Kept out of the slots section so that QtTest does not run it as a test. A change of order
    // here must be matched in addRow().
    static void paths_columns() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("configs");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<bool>("ended");
    }
};

// The model needs no widgets, so this main creates an application without a GUI; the tests that
// play through real windows use QTEST_MAIN.
QTEST_GUILESS_MAIN(StoryTest)
#include "test_story.moc"
