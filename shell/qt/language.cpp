/*
 * Finds the languages compiled in, chooses one from tags or the environment, and looks up texts by
 * window and source text. One static pair of translators with its language code is shared here:
 * useLanguage() changes it, currentLanguage() reads the code, and translated() goes through
 * whatever is installed in the application. translatedIn() bypasses that state with a translator
 * of its own.
 */
#include "shell/qt/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <optional>

#include "engine/languages.h"

namespace kvelbar::qt {

namespace {

// Where qt_add_lrelease's files are compiled in: ":/i18n/kvelbar2_en.qm".
const char* const kTranslationsPrefix = ":/i18n/";
const char* const kTranslationsStem = "kvelbar2_";

struct Translators {
    QTranslator game; // the story's texts
    QTranslator qt;   // Qt's own: the boxes' buttons, the text field's menu
    QString language = kSourceLanguage;
};

// Qt keeps only a pointer to an installed translator, so both live in a static that lasts until
// the program exits.
Translators& translators() {
    static Translators installed;
    return installed;
}

// "en_GB.UTF-8@euro" asks for "en_GB"; "C" and "POSIX" for nothing.
std::optional<std::string> languageTag(QString entry) {
    // The cuts come before the test, so "C.UTF-8" becomes "C" and asks for nothing too.
    entry = entry.section('.', 0, 0).section('@', 0, 0).trimmed();
    if (entry.isEmpty() || entry == "C" || entry == "POSIX")
        return std::nullopt;
    return entry.toStdString();
}

std::vector<std::string> toStd(const QStringList& list) {
    std::vector<std::string> result;
    for (const QString& item : list)
        result.push_back(item.toStdString());
    return result;
}

} // namespace

QStringList availableLanguages() {
    QStringList languages = {kSourceLanguage};
    const QString pattern = QString(kTranslationsStem) + "*.qm";
    for (const QString& file : QDir(kTranslationsPrefix).entryList({pattern}, QDir::Files)) {
        // "kvelbar2_en.qm" loses the nine characters of the stem, then ".qm", which leaves "en".
        QString language = file.mid(int(qstrlen(kTranslationsStem))).chopped(3);
        if (!languages.contains(language))
            languages << language;
    }
    return languages;
}

QString languageFromEnvironment(const QStringList& available,
                                const std::function<QString(const char*)>& variable) {
    QStringList entries = variable("LANGUAGE").split(':', Qt::SkipEmptyParts);
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (QString locale = variable(name); !locale.isEmpty()) {
            entries << locale;
            // The first variable set ends the search even if it names no language: with LC_ALL=C
            // and LANG=en_GB, LANG is not read.
            break;
        }
    }
    std::vector<std::string> asked;
    for (const QString& entry : entries)
        if (std::optional<std::string> tag = languageTag(entry))
            asked.push_back(*tag);
    const QString chosen = matchingLanguage(asked, available);
    return chosen.isEmpty() ? QString(kSourceLanguage) : chosen;
}

QString matchingLanguage(const std::vector<std::string>& asked, const QStringList& available) {
    return QString::fromStdString(chooseLanguage(asked, toStd(available)));
}

bool useLanguage(const QString& language) {
    if (!availableLanguages().contains(language))
        return false;
    Translators& installed = translators();
    // Both come out before anything is loaded; otherwise going from "en" back to "cs" would leave
    // the English texts installed, since no game file is loaded for the source language.
    QCoreApplication::removeTranslator(&installed.game);
    QCoreApplication::removeTranslator(&installed.qt);
    if (language != kSourceLanguage &&
        installed.game.load(kTranslationsPrefix + QString(kTranslationsStem) + language))
        QCoreApplication::installTranslator(&installed.game);
    // Qt's translations come with the system (qt6-translations-l10n); Qt's
    // own texts are English, so without them the boxes speak English.
    if (installed.qt.load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&installed.qt);
    installed.language = language;
    return true;
}

QString currentLanguage() {
    return translators().language;
}

QString translated(const std::string& window, const std::string& text) {
    // The window's name is the translation context; a text without a translation comes back as it
    // is.
    return QCoreApplication::translate(window.c_str(), text.c_str());
}

QString translatedIn(const QString& language, const char* window, const char* text) {
    QTranslator translator;
    QString translated;
    if (language != kSourceLanguage &&
        translator.load(kTranslationsPrefix + QString(kTranslationsStem) + language))
        translated = translator.translate(window, text);
    // Still empty for the source language, a file that did not load or a text the file lacks; each
    // falls back to the source text.
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

// The engine gets a lookup that translates a word in the context of the question's window, not of
// whichever window is active.
std::string answerForGame(const QString& typed, const PendingBox& question) {
    return kvelbar::answerForGame(
        typed.toStdString(), question.expected,
        [&](const std::string& word) { return translated(question.window, word).toStdString(); });
}

} // namespace kvelbar::qt
