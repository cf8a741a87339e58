// Roads through the story, in the script language of play(): each reaches
// one configuration of one window, starting from the main window.
#pragma once

#include <string>

namespace kvelbar::testing {

// Every road ends in a semicolon so that the next step can be appended; scriptItems drops the
// empty item left at the end. The strings are initialized in the order they are defined, so a road
// must stay below the one it builds on.
inline const std::string easy = "select Hlavni.Option1; click Hlavni.mnuNová;";
inline const std::string form1Q1 = easy + "click Form1.Command2(0);";
inline const std::string form1Q2 = form1Q1 + "click Form1.Command5;";
// Branches from form1Q1 like form1Q2, not after it; toForm2 goes on from here.
inline const std::string form1Q3 = form1Q1 + "click Form1.Command6;";
inline const std::string toForm2 = form1Q3 + "click Form1.Command9(1);";
inline const std::string form2Q1 = toForm2 + "click Form2.Command2(0);";
inline const std::string form2Q2 = toForm2 + "click Form2.Command3(0);";
inline const std::string form2Q3 = form2Q1 + "click Form2.Command4;";
inline const std::string toForm3 = form2Q1 + "click Form2.Command8;";
inline const std::string form3Q1 = toForm3 + "click Form3.Command1(0);";
inline const std::string form3Q2 = form3Q1 + "click Form3.Command3;";
inline const std::string form3Q3 = form3Q2 + "click Form3.Command5;";
// Goes on from toForm3 itself, so the clicks of form3Q1 to form3Q3 are not part of it.
inline const std::string toForm4 = toForm3 + "click Form3.Command2(0);";
inline const std::string form4Q1 = toForm4 + "click Form4.Command7;";
inline const std::string form4Q2 = form4Q1 + "click Form4.Command6;";
inline const std::string form4Q3 = form4Q1 + "click Form4.Command2(1);";
inline const std::string toForm5 = form4Q2 + "click Form4.Command3(0);";
// Comes to Form5 straight from Form3, without Form4, unlike toForm5.
inline const std::string form5Q1 = form3Q1 + "click Form3.Command4;";
inline const std::string form5Q3 = form3Q1 + "click Form3.Command7;";
inline const std::string form5Q1Q2 = form5Q1 + "click Form5.Command3;";
inline const std::string form5Q2Q3 = form5Q1Q2 + "click Form5.Command6;";
inline const std::string form5Q2 = form5Q3 + "click Form5.Command8;";
// Not a road from the start: from Form3 in Q2 through Form4 to Form5.
inline const std::string throughForm4 = "click Form3.Command2(2); click Form4.Command1;"
                                        "click Form4.Command2(0); click Form4.Command5;";
// Form5 with quadrants 0 and 1 shown, come to through Form3 and Form4.
inline const std::string form5Q0Q1 = form5Q1 + "click Form5.Command5; click Form3.Command5;"
                                               "click Form3.Command6; click Form4.Command1;"
                                               "click Form4.Command2(0); click Form4.Command5;";
inline const std::string toForm6 = form5Q3 + "click Form5.Command7;";
inline const std::string form6Q1 = toForm6 + "click Form6.Command4;";
inline const std::string form6Q2 = form6Q1 + "click Form6.Command5;";
inline const std::string form6Q3 = form6Q2 + "click Form6.Command9;";
// Built on toForm5, so the way to Form7 does not pass through Form6.
inline const std::string toForm7 = toForm5 + "click Form5.Command1(0);";
inline const std::string form7Q1 = toForm7 + "click Form7.Command7;";
inline const std::string form7Q2 = toForm7 + "click Form7.Command4;";
inline const std::string form7Q3 = form7Q2 + "click Form7.Command8;";
inline const std::string toForm8 = form7Q2 + "click Form7.Command5;";
// Spelled out, one select and fourteen clicks, through Form1 to Form5, then Form7 and Form8. A
// change to any road in that chain changes this one too.
inline const std::string easyWon = toForm8 + "click Form8.Command1;";

// The second storyline starts from the same menu item, with the other option selected first.
inline const std::string hard = "select Hlavni.Option2; click Hlavni.mnuNová;";
inline const std::string form9Q1 = hard + "click Form9.Command2(0);";
inline const std::string form9Q2 = form9Q1 + "click Form9.Command5;";
inline const std::string form9Q3 = form9Q1 + "click Form9.Command6;";
inline const std::string toForm10 = form9Q3 + "click Form9.Command10(1);";
inline const std::string form10Q1 = toForm10 + "click Form10.Command2(0);";
// Built on toForm10, not on form10Q1; the way to Form11 continues from here.
inline const std::string form10Q2 = toForm10 + "click Form10.Command3(0);";
inline const std::string toForm11 = form10Q2 + "click Form10.Command5;";
// This click opens a question, and no "type" stands before it. With no answer queued, the held box
// gets an empty string and a real one is cancelled.
inline const std::string form11Q1 = toForm11 + "click Form11.Command1;";
inline const std::string form11Q2 = form11Q1 + "click Form11.Command6;";
inline const std::string form11Q3 = form11Q1 + "click Form11.Command2(0);";
inline const std::string toForm12 = form11Q3 + "click Form11.Command5;";
// The word is queued before the click because the box is answered as part of that click. The
// answer must be in lower case: the outcome table plays "Nastartovat" as a wrong one.
inline const std::string form12Q1 = toForm12 + "type nastartovat; click Form12.Command2;";
inline const std::string form12Q2 = form12Q1 + "click Form12.Command4(1);";
inline const std::string form12Q3 = form12Q1 + "click Form12.Command7(1);";
// Begins with its own select and ends with the main window shown, as easyWon does, so the two can
// be joined into one script.
inline const std::string hardWon = form12Q3 + "click Form12.Command3;";

} // namespace kvelbar::testing
