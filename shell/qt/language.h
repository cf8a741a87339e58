// The language the game is shown in. The story is written in Czech and
// keeps its Czech texts; each translation in translations/ is compiled in,
// and the texts are looked up, under the name of the window they belong
// to, where they are shown. Qt's own texts (the boxes' buttons) follow.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "engine/answers.h"
#include "engine/game.h"

namespace kvelbar::qt {

// The story's own language, and the one shown when nothing else is asked for.
inline constexpr const char* kSourceLanguage = "cs";

// Czech and every language a translation is compiled in for, as codes: "cs", "en".
QStringList availableLanguages();

// The available language that the `asked` tags name, by the engine's rule
// (chooseLanguage in engine/languages.h: "EN", "en_GB" and "en-gb" all ask
// for "en"); empty when none does.
QString matchingLanguage(const std::vector<std::string>& asked, const QStringList& available);

// The language the system asks for, as gettext reads it: each entry of
// LANGUAGE (a colon-separated list) in turn, then the locale, the first
// of LC_ALL, LC_MESSAGES and LANG that is set. "en_GB.UTF-8" asks for
// "en_GB", then "en". The first available one wins; Czech when none is,
// also for the C locale. Unlike gettext, LANGUAGE counts under the C
// locale too, so that LANGUAGE=en alone is enough.
QString languageFromEnvironment(
    const QStringList& available, const std::function<QString(const char*)>& variable =
                                      [](const char* name) { return qEnvironmentVariable(name); });

// Shows the game in `language` from now on: its texts and Qt's. Windows
// and boxes made before keep their texts. False, and nothing changes, for
// a language that is not available.
bool useLanguage(const QString& language);
QString currentLanguage();

// A text of the story translated as the player reads it: `text` of window
// `window` in the language shown.
QString translated(const std::string& window, const std::string& text);

// The same in `language`, whichever is installed, and with no application
// yet (what the program says when it cannot start).
QString translatedIn(const QString& language, const char* window, const char* text);

// What the game is told the player typed into a question of the game, in
// the language it is shown in (answerForGame in engine/answers.h).
std::string answerForGame(const QString& typed, const PendingBox& question);

} // namespace kvelbar::qt
