// What the story reaches, window by window: the proof fails on anything
// else, so a change here is a change to the story.
#include "tools/prover/prover.h"

namespace kvelbar::prover {

Expected storyExpectations(Scope scope) {
    Expected expected;
    expected.configurations = {
        {"Form1", {"Q0", "Q1", "Q2", "Q3"}},
        {"Form2", {"Q0", "Q1", "Q2", "Q3"}},
        {"Form3", {"Q0", "Q1", "Q2", "Q2+Q3", "Q3"}},
        // Q2 with the two labels of quadrant 3.
        {"Form4", {"Q0", "Q1", "Q2", "Q2+Q3[Label1(3),Label2(3)]", "Q3"}},
        {"Form5", {"Q0", "Q0+Q1", "Q0+Q1+Q2", "Q0+Q2", "Q1", "Q1+Q2", "Q2", "Q2+Q3", "Q3"}},
        {"Form6", {"Q0", "Q1", "Q2", "Q3"}},
        {"Form7", {"Q0", "Q1", "Q2", "Q3"}},
        {"Form8", {"none"}},
        {"Form9", {"Q0", "Q1", "Q2", "Q3"}},
        {"Form10", {"Q0", "Q1", "Q2"}},
        {"Form11", {"Q0", "Q1", "Q2", "Q3"}},
        {"Form12", {"Q0", "Q1", "Q2", "Q3"}},
        // The main window's evaluation frames: each win's, and both.
        {"Hlavni", {"none", "Frame1+Label8", "Frame2+Label11", "Frame1+Label8+Frame2+Label11"}},
    };
    if (scope == Scope::Full) {
        expected.configurations["Info"] = {"none"};
        expected.configurations["Form13"] = {"none"};
        // Two games at once: "Nová hra" while a game runs starts another in
        // the same windows, which keep their state. Form3's "Penězma" shows
        // Form5's quadrant 1 and "Romanticky" its quadrant 3, each hiding
        // only quadrant 0: one game's Form3 leaves Form5 in one of them (or
        // quadrant 1 on to 2), the other game's adds the other.
        expected.configurations["Form5"].insert({"Q1+Q3", "Q1+Q2+Q3"});
    }
    // Form10's third quadrant: no click of the story ever shows it.
    expected.outcomes = storyOutcomes();
    expected.neverOnScreen = {"Form10.Command6", "Form10.Label1(3)", "Form10.Label2(3)"};
    return expected;
}

} // namespace kvelbar::prover
