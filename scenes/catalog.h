// Every window of the game, each defined in its own unit.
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
