#!/usr/bin/env bash
# Collects the player-facing texts marked with KV_TR (engine/text.h), the
# story's and the web page's own (web/pagetexts.h), into the translation
# files, one per language: translations/kvelbar2_LANG.ts. Run it
# after changing a text of the story; new texts come in unfinished, texts no
# longer in the story are dropped. Open the files in Qt Linguist
# (linguist-qt6: /usr/lib/qt6/bin/linguist translations/kvelbar2_en.ts), or
# any editor, to translate them.
#
#   tools/update-translations.sh        refresh every language
#   tools/update-translations.sh de     start a new language, German
#
# Needs qt6-l10n-tools (lupdate).
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
command -v "$lupdate" >/dev/null || lupdate=lupdate

files=()
if [ $# -gt 0 ]; then
    for language in "$@"; do files+=("translations/kvelbar2_$language.ts"); done
else
    files=(translations/kvelbar2_*.ts)
fi
for file in "${files[@]}"; do
    language=${file#translations/kvelbar2_}
    language=${language%.ts}
    # The window's name is the context: KV_TR(window, text) is lupdate's
    # QT_TRANSLATE_NOOP(context, text). No line numbers, so that a moved
    # line changes nothing in the files.
    "$lupdate" -silent -tr-function-alias QT_TRANSLATE_NOOP+=KV_TR -extensions cpp,h \
        -locations none -no-obsolete -no-ui-lines \
        -source-language cs_CZ -target-language "$language" \
        scenes shell web -ts "$file"
done
