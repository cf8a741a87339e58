// The engine's marker for player-facing texts: every caption, message,
// prompt, expected word and picture description of the story (and the web
// page's and the command line's own texts) is written as
//
//   KV_TR("Form12", "Vyrážíte...")
//
// the window it belongs to (the translation context) and its Czech text.
// It expands to the Czech text alone: the story keeps and compares its own
// texts and never depends on the language it is shown in. Qt's lupdate
// knows the marker (tools/update-translations.sh) and collects the texts
// into translations/*.ts; the Qt layer looks each text up under its
// window's name when it shows it. Both arguments are plain string
// literals, so that scripts can read them too.
#pragma once

#define KV_TR(window, text) text
