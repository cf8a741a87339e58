// Where the roads lead: whole games from program start, each with what the
// player must see at its end. Every front end is played along this one table:
// the model and the desktop's widgets (tests/test_roads.cpp), the web
// edition's engine under Node and its page in a browser (tests/web/, which
// read the table through a module compiled from testing/web/roads.cpp).
#pragma once

#include <string>
#include <vector>

#include "testing/roads.h"

namespace kvelbar::testing {

struct RoadOutcome {
    std::string name;
    std::string script;             // after "start", in the script language of play()
    std::string configurations;     // "Form12=Q3 Hlavni=none": windows and configurationName()
    std::string shown;              // shownWindows() at the end
    std::vector<std::string> boxes; // the texts of the boxes after the introduction
    std::string onScreen;           // "Hlavni.Frame1 Hlavni.Label8": controls shown at the end
    std::string selected;           // "Hlavni.Option1": the option buttons selected at the end
    bool ended = false;
};

inline const std::string kviz1 = "Zadej co uděláš";
inline const std::string kviz2 = "Zadej co máš udělat nejdřív!";
inline const std::string kviz3 = "Zadej co máš teď udělat!";

// clang-format off
inline const std::vector<RoadOutcome> roadOutcomes = {
    {"easy storyline won", easyWon, "Form7=Q2 Form8=none Hlavni=none", "Hlavni", {},
     "Hlavni.Frame1 Hlavni.Label8", "Hlavni.Option1"},
    {"hard storyline won", hardWon, "Form12=Q3 Hlavni=none", "Hlavni", {kviz1, kviz2},
     "Hlavni.Frame2 Hlavni.Label11", "Hlavni.Option2"},
    {"hard storyline won by Kvíz 3", form12Q2 + "type zaplatim; click Form12.Command5",
     "Form12=Q2 Hlavni=none", "Hlavni", {kviz1, kviz2, kviz3}, "Hlavni.Frame2 Hlavni.Label11",
     "Hlavni.Option2"},
    {"lost at the wall, easy", form7Q1 + "click Form7.Command1(1); refused click Form7.Command1(1)",
     "Form7=Q1", "",
     {"Tak tos to teda pos... musíš hrát znovu!"}, "", "Hlavni.Option1", true},
    {"lost at the door, hard", hard + "click Form9.Command3(0)", "Form9=Q0", "",
     {"To ses asi zbláznil,rosekal tě na hadry-snad někdy příště"}, "", "Hlavni.Option2", true},
    {"lost to the police, hard", form12Q3 + "click Form12.Command1(0)", "Form12=Q3", "",
     {kviz1, kviz2, "To si asi neměl ten druhej tě totiž zastřelil"}, "", "Hlavni.Option2", true},
    {"Kvíz 1 takes any word", toForm11 + "type Kdovíco; click Form11.Command1", "Form11=Q1",
     "Form11", {kviz1}, "", "Hlavni.Option2"},
    {"Kvíz 2 wrong, cancelled, then right",
     toForm12 + "type Nastartovat; click Form12.Command2; click Form12.Command2;"
                "type nastartovat; click Form12.Command2",
     "Form12=Q1", "Form12", {kviz1, kviz2, kviz2, kviz2}, "", "Hlavni.Option2"},
    {"Kvíz 3 wants no accent", form12Q2 + "type zaplatím; click Form12.Command5", "Form12=Q2",
     "Form12", {kviz1, kviz2, kviz3}, "", "Hlavni.Option2"},
    {"a second easy game meets its windows as it left them",
     easyWon + "click Hlavni.mnuNová; click Form1.Command9(1)", "Form1=Q3 Form2=Q1", "Form2", {},
     "", "Hlavni.Option1"},
    {"a second hard game meets its windows as it left them",
     hardWon + "click Hlavni.mnuNová; click Form9.Command9(1); click Form10.Command5;"
               "click Form11.Command5",
     "Form9=Q3 Form10=Q2 Form11=Q3 Form12=Q3", "Form12", {kviz1, kviz2}, "", "Hlavni.Option2"},
    {"both storylines won", easyWon + hardWon, "Hlavni=none", "Hlavni", {kviz1, kviz2},
     "Hlavni.Frame1 Hlavni.Label8 Hlavni.Frame2 Hlavni.Label11", "Hlavni.Option2"},
    {"no game without a difficulty", "click Hlavni.mnuNová", "Form1=- Form9=-", "Hlavni",
     {"Nemáš zaškrtlou obtížnost"}},
    {"the slot machine, twice", form1Q1 + "click Form1.Command4; click Form1.Command4", "Form1=Q1",
     "Form1",
     {"Zapaříls forbes,auta a nějakou střílečku-docela ses pobavil!",
      "Zapaříls forbes,auta a nějakou střílečku-docela ses pobavil!"},
     "", "Hlavni.Option1"},
    {"help and about beside the main window", "click Hlavni.mnunápověda; click Hlavni.mnuInformace",
     "Form13=none Info=none", "Hlavni Info Form13", {}, "Form13.Frame1 Form13.Label2 Info.Picture1"},
    {"help closed by its close box", "click Hlavni.mnunápověda; close Form13", "Form13=none",
     "Hlavni"},
    {"Konec ends the game", "click Hlavni.mnuKonec", "Hlavni=-", "", {}, "", "", true},
    {"the main window's close box is Konec", "close Hlavni", "Hlavni=-", "", {}, "", "", true},
    {"Zpět after Konec brings a new main window",
     "select Hlavni.Option2; click Hlavni.mnunápověda; click Hlavni.mnuKonec; click Form13.Command1",
     "Hlavni=none Form13=none", "Hlavni", {}, "Hlavni.Option1 Hlavni.Option2", ""},
    {"closing the last window on screen ends the game", easy + "close Form1", "Form1=Q0", "", {},
     "", "Hlavni.Option1", true},
    // The help window brings the main window back beside a game put away
    // with its close box; Konec then leaves no window on screen.
    {"Konec with a game hidden ends",
     "click Hlavni.mnunápověda;" + easy + "click Form1.Command1(0); close Form1;"
     "click Form13.Command1; click Hlavni.mnuKonec",
     "Form1=Q1 Hlavni=-", "", {}, "", "", true},
    {"a hidden quadrant's buttons take no click",
     form1Q2 + "refused click Form1.Command1(0); refused click Form1.Command9(1)", "Form1=Q2",
     "Form1", {}, "", "Hlavni.Option1"},
};
// clang-format on

} // namespace kvelbar::testing
