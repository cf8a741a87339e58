// The web page's own texts, around the game's windows: the end of the game,
// the close box's name, the boxes' buttons (on the desktop Qt's own
// translations give those), the line shown without JavaScript, and what the
// page says when the browser is too old or the engine could not load. They are
// marked as the story's texts are, under the context "Web", so that lupdate
// collects them into the same translation files (tools/update-translations.sh)
// and every language of the game has them; the page (web/page/index.html, and
// PAGE_TEXTS in web/page/language.js) shows these Czech texts and looks each up
// where it shows it.
#pragma once

#include <array>

#include "engine/text.h"

namespace kvelbar::web {

inline constexpr const char* kPageContext = "Web";

// clang-format off
inline constexpr std::array kPageTexts = {
    KV_TR("Web", "Hra skončila."),
    KV_TR("Web", "Hrát znovu"),
    KV_TR("Web", "Zavřít"),
    KV_TR("Web", "Okna"),
    KV_TR("Web", "Textovka o sobotní noci na oslavě narozenin v baru: rozhoduješ se tlačítky v oknech, tři odpovědi napíšeš."),
    KV_TR("Web", "OK"),
    KV_TR("Web", "Zrušit"),
    KV_TR("Web", "Kvelbar 2 se hraje se zapnutým JavaScriptem."),
    KV_TR("Web", "Tento prohlížeč hru nespustí. Hraje se v Chrome 97, Firefoxu 102, Safari 16 a novějších."),
    KV_TR("Web", "Hru se nepodařilo načíst."),
    KV_TR("Web", "Zkusit znovu"),
};
// clang-format on

} // namespace kvelbar::web
