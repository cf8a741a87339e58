// Every window of the game, each defined in its own unit as constant tables
// (engine/tables.h): its lines, then one control a line (kind, reference,
// caption, box in twips, visibility, font), its tab order, and per button
// or menu item its click action as a list of steps. Each unit opens with
// what its window is in the story.
#pragma once

#include "engine/design.h"
#include "engine/game.h"

namespace kvelbar {

const WindowDesign& hlavni();
const WindowDesign& info();
const WindowDesign& form13();

const WindowDesign& form1();
const WindowDesign& form2();
const WindowDesign& form3();
const WindowDesign& form4();
const WindowDesign& form5();
const WindowDesign& form6();
const WindowDesign& form7();
const WindowDesign& form8();

const WindowDesign& form9();
const WindowDesign& form10();
const WindowDesign& form11();
const WindowDesign& form12();

// What the program does when it starts.
const Action& programStart();

// All fifteen windows; the main window first.
const Catalog& gameCatalog();

} // namespace kvelbar
