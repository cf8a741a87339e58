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

// clang-format off
inline constexpr const char* kDescription = KV_TR("CommandLine", "Kvelbar 2, textovka o sobotní noci v baru.");
inline constexpr const char* kLanguageValue = KV_TR("CommandLine", "JAZYK");
// %1: the languages, "cs (česky) nebo en (anglicky)".
inline constexpr const char* kLanguage = KV_TR("CommandLine", "Ukáže hru v jazyce JAZYK: %1.");
inline constexpr const char* kWithoutLanguage = KV_TR("CommandLine", "Bez této volby mluví hra jazykem, který chce systém: LANGUAGE, potom první nastavená z LC_ALL, LC_MESSAGES a LANG; česky, když žádná z nich nejmenuje jazyk, který hra má.");
// The last two languages of a list: "cs (česky) nebo en (anglicky)".
inline constexpr const char* kLastOfList = KV_TR("CommandLine", "%1 nebo %2");
inline constexpr const char* kHelp = KV_TR("CommandLine", "Popíše volby a skončí.");
inline constexpr const char* kVersion = KV_TR("CommandLine", "Vypíše verzi a skončí.");
// A language as the help names it; one the list lacks goes by its code alone.
inline constexpr std::array kLanguageNames = {
    std::array{"cs", KV_TR("CommandLine", "cs (česky)")},
    std::array{"en", KV_TR("CommandLine", "en (anglicky)")},
};
// What the program says when it cannot start; %1: an option as given,
// "--bogus", or the stray words, or the language asked for.
inline constexpr const char* kUnknownOption = KV_TR("CommandLine", "Neznámá volba %1.");
inline constexpr const char* kMissingValue = KV_TR("CommandLine", "Volba %1 chce hodnotu.");
inline constexpr const char* kUnexpectedValue = KV_TR("CommandLine", "Volba %1 nebere hodnotu.");
inline constexpr const char* kStrayWords = KV_TR("CommandLine", "Hra nebere nic než volby, ne „%1“.");
// %2: the languages the game has, "cs (česky) nebo en (anglicky)".
inline constexpr const char* kNoSuchLanguage = KV_TR("CommandLine", "Jazyk „%1“ hra nemá; umí %2.");
inline constexpr const char* kNoDisplay = KV_TR("CommandLine", "Hru není kde ukázat: žádný displej se nedá otevřít (DISPLAY, WAYLAND_DISPLAY).");
// %1: why Qt cannot start when a display is not the cause, in Qt's words.
inline constexpr const char* kQtCannotStart = KV_TR("CommandLine", "Qt hru nemůže ukázat: %1");
inline constexpr std::array kTexts = {
    kDescription, kLanguageValue, kLanguage, kWithoutLanguage, kLastOfList, kHelp, kVersion,
    kLanguageNames[0][1], kLanguageNames[1][1], kUnknownOption, kMissingValue, kUnexpectedValue,
    kStrayWords, kNoSuchLanguage, kNoDisplay, kQtCannotStart,
};
// clang-format on

} // namespace kvelbar::qt::commandline
