#!/usr/bin/env bash
# Pictures of the game for the README, grabbed offscreen from the real
# widgets: the main window after an easy win, and two scene windows in the
# middle of play, one of them in English too. Writes docs/*.png. Needs a
# build (./test.sh makes one).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
build=$kvelbar_build_dir
cmake --build "$build" --target kvelbar2-grab >/dev/null
# The README shows the game as it is by default, in Czech, and one window in English.
grab() { LANGUAGE=${language:-cs} "$build/tools/kvelbar2-grab" "$@" 2>/dev/null; }

easy="select Hlavni.Option1; click Hlavni.mnuNová; click Form1.Command1(0); click Form1.Command6;
      click Form1.Command9(1); click Form2.Command2(0); click Form2.Command8"
grab docs/form3.png Form3 "$easy; click Form3.Command1(0)"
grab docs/main-window.png Hlavni "$easy; click Form3.Command2(0); click Form4.Command1;
      click Form4.Command6; click Form4.Command3(0); click Form5.Command2; click Form7.Command4;
      click Form7.Command5; click Form8.Command1"
hard="select Hlavni.Option2; click Hlavni.mnuNová; click Form9.Command2(0);
      click Form9.Command6; click Form9.Command10(1); click Form10.Command3(0); click Form10.Command5;
      click Form11.Command1; click Form11.Command2(0); click Form11.Command5;
      type nastartovat; click Form12.Command2; click Form12.Command7(1)"
grab docs/form12.png Form12 "$hard"
language=en grab docs/form12-en.png Form12 "$hard"
