// The command line's own texts, what --help says: marked as the story's
// texts are, under the context "CommandLine", so that lupdate collects them
// into the same translation files (tools/update-translations.sh) and the
// help speaks the language the game would be shown in. The man pages
// (packaging/kvelbar2.6, kvelbar2.cs.6) describe the options in the same
// words.
#pragma once

#include <array>

#include "engine/text.h"

namespace kvelbar::qt::commandline {

inline constexpr const char* kContext = "CommandLine";

// Each text once, with its name: KVELBAR_COMMAND_LINE_TEXTS(TEXT) calls
// TEXT(name, text) for every text but the languages' names below.
// clang-format off
#define KVELBAR_COMMAND_LINE_TEXTS(TEXT) \
    TEXT(kDescription, KV_TR("CommandLine", "Kvelbar 2, textovka o sobotní noci v baru.")) \
    TEXT(kLanguageValue, KV_TR("CommandLine", "JAZYK")) \
    /* %1: the languages, "cs (česky) nebo en (anglicky)". */ \
    TEXT(kLanguage, KV_TR("CommandLine", "Ukáže hru v jazyce JAZYK: %1.")) \
    TEXT(kWithoutLanguage, KV_TR("CommandLine", "Bez této volby mluví hra jazykem, který chce systém: LANGUAGE, potom první nastavená z LC_ALL, LC_MESSAGES a LANG; česky, když žádná z nich nejmenuje jazyk, který hra má.")) \
    /* The last two languages of a list: "cs (česky) nebo en (anglicky)". */ \
    TEXT(kLastOfList, KV_TR("CommandLine", "%1 nebo %2")) \
    TEXT(kHelp, KV_TR("CommandLine", "Popíše volby a skončí.")) \
    TEXT(kVersion, KV_TR("CommandLine", "Vypíše verzi a skončí.")) \
    /* What the program says when it cannot start; %1: an option as given, */ \
    /* "--bogus", or the stray words, or the language asked for. */ \
    TEXT(kUnknownOption, KV_TR("CommandLine", "Neznámá volba %1.")) \
    TEXT(kMissingValue, KV_TR("CommandLine", "Volba %1 chce hodnotu.")) \
    TEXT(kUnexpectedValue, KV_TR("CommandLine", "Volba %1 nebere hodnotu.")) \
    TEXT(kStrayWords, KV_TR("CommandLine", "Hra nebere nic než volby, ne „%1“.")) \
    /* %2: the languages the game has, "cs (česky) nebo en (anglicky)". */ \
    TEXT(kNoSuchLanguage, KV_TR("CommandLine", "Jazyk „%1“ hra nemá; umí %2.")) \
    TEXT(kNoDisplay, KV_TR("CommandLine", "Hru není kde ukázat: žádný displej se nedá otevřít (DISPLAY, WAYLAND_DISPLAY).")) \
    /* %1: why Qt cannot start when a display is not the cause, in Qt's words. */ \
    TEXT(kQtCannotStart, KV_TR("CommandLine", "Qt hru nemůže ukázat: %1"))

#define KVELBAR_COMMAND_LINE_TEXT(name, text) inline constexpr const char* name = text;
KVELBAR_COMMAND_LINE_TEXTS(KVELBAR_COMMAND_LINE_TEXT)
#undef KVELBAR_COMMAND_LINE_TEXT

// A language as the help names it; one the list lacks goes by its code alone.
inline constexpr std::array kLanguageNames = {
    std::array{"cs", KV_TR("CommandLine", "cs (česky)")},
    std::array{"en", KV_TR("CommandLine", "en (anglicky)")},
};
// clang-format on

} // namespace kvelbar::qt::commandline
