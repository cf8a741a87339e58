// The game in every language it is shown in: which language the system asks
// for, that every text of the story has a finished translation, that the help
// window names the words the questions expect in each language, that a
// translation changes nothing of the story, that Qt's own texts follow, and
// whole games played in English through the real widgets.
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QInputDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>
#include <set>

#include "scenes/catalog.h"
#include "scenes/fonts.h"
#include "shell/qt/commandline.h"
#include "shell/qt/language.h"
#include "testing/onscreen.h"
#include "testing/roads.h"
#include "testing/script.h"
#include "tools/explorer/explorer.h"
#include "web/pagetexts.h"

using namespace kvelbar;
using namespace kvelbar::qt;
using namespace kvelbar::testing;

namespace {

// A text of the story under the window it belongs to, as KV_TR marks it.
struct Text {
    std::string window, text;
    auto operator<=>(const Text&) const = default;
};

// The texts of an action's steps whose op is one of `ops`, however deep.
void addActionTexts(const std::string& window, const Action& action, std::set<Text>& texts,
                    std::initializer_list<Op> ops = {Op::Message, Op::Ask, Op::IfAnswer}) {
    for (const Step& step : action) {
        if (std::find(ops.begin(), ops.end(), step.op) != ops.end())
            texts.insert({window, step.text});
        addActionTexts(window, step.then, texts, ops);
        addActionTexts(window, step.otherwise, texts, ops);
    }
}

// Everything of the story a player reads or types.
std::set<Text> storyTexts() {
    std::set<Text> texts;
    const Catalog& catalog = gameCatalog();
    for (const WindowDesign* design : catalog.windows) {
        texts.insert({design->name, design->caption});
        if (!design->guide.empty())
            texts.insert({design->name, design->guide});
        for (const ControlDesign& control : design->controls)
            for (const std::string& text : {control.caption, control.description})
                if (!text.empty())
                    texts.insert({design->name, text});
        for (const MenuDesign& menu : design->menus)
            texts.insert({design->name, menu.caption});
        for (const ClickBinding& binding : design->clicks)
            addActionTexts(design->name, binding.action, texts);
    }
    addActionTexts(catalog.startWindow, catalog.startAction, texts);
    return texts;
}

// The story's texts, the web page's own and the command line's, which share
// the translation files.
std::set<Text> markedTexts() {
    std::set<Text> texts = storyTexts();
    for (const char* text : web::kPageTexts)
        texts.insert({web::kPageContext, text});
#define KVELBAR_COMMAND_LINE_TEXT(name, text) texts.insert({commandline::kContext, text});
    KVELBAR_COMMAND_LINE_TEXTS(KVELBAR_COMMAND_LINE_TEXT)
#undef KVELBAR_COMMAND_LINE_TEXT
    for (const auto& [code, name] : commandline::kLanguageNames)
        texts.insert({commandline::kContext, name});
    return texts;
}

// One message of a translation file; the translator's comment says why a
// text is worded otherwise here than elsewhere.
struct Entry {
    QString context, source, translation, type, comment;
};

QList<Entry> readTranslationFile(const QString& path, QString* language) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Entry> entries;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"TS") {
            *language = xml.attributes().value("language").toString();
        } else if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            entries.append({context, {}, {}, {}, {}});
        } else if (xml.name() == u"source" && !entries.isEmpty()) {
            entries.last().source = xml.readElementText();
        } else if (xml.name() == u"translatorcomment" && !entries.isEmpty()) {
            entries.last().comment = xml.readElementText();
        } else if (xml.name() == u"translation" && !entries.isEmpty()) {
            entries.last().type = xml.attributes().value("type").toString();
            entries.last().translation = xml.readElementText();
        }
    }
    return xml.hasError() ? QList<Entry>{} : entries;
}

QStringList translationFiles() {
    QDir dir(KVELBAR_TRANSLATIONS_DIR);
    QStringList files;
    for (const QString& name : dir.entryList({"kvelbar2_*.ts"}, QDir::Files))
        files << dir.filePath(name);
    return files;
}

// Every message of every translation file, with the file's language.
QList<std::pair<QString, Entry>> allEntries() {
    QList<std::pair<QString, Entry>> all;
    for (const QString& path : translationFiles()) {
        QString language;
        for (const Entry& entry : readTranslationFile(path, &language))
            all.append({language, entry});
    }
    return all;
}

// The texts of the story's message boxes.
std::set<Text> messageTexts() {
    std::set<Text> texts;
    const Catalog& catalog = gameCatalog();
    for (const WindowDesign* design : catalog.windows)
        for (const ClickBinding& binding : design->clicks)
            addActionTexts(design->name, binding.action, texts, {Op::Message});
    addActionTexts(catalog.startWindow, catalog.startAction, texts, {Op::Message});
    return texts;
}

// The titles of the story: the windows' captions, the menus' and the
// quadrants' large titles.
std::set<Text> titleTexts() {
    std::set<Text> texts;
    for (const WindowDesign* design : gameCatalog().windows) {
        texts.insert({design->name, design->caption});
        for (const MenuDesign& menu : design->menus)
            texts.insert({design->name, menu.caption});
        for (const ControlDesign& control : design->controls)
            if (control.font && control.font->points == kTitleFont.points &&
                control.font->bold == kTitleFont.bold)
                texts.insert({design->name, control.caption});
    }
    return texts;
}

// The English translations of the given texts (all of them when empty):
// "Form1: You walk in...".
QStringList englishOf(const std::set<Text>& texts = {}) {
    QStringList found;
    for (const auto& [language, entry] : allEntries())
        if (language.startsWith("en") &&
            (texts.empty() ||
             texts.count({entry.context.toStdString(), entry.source.toStdString()})))
            found << entry.context + ": " + entry.translation;
    return found;
}

// The help window's list of used words, as shown.
QStringList usedWordsShown() {
    const WindowDesign& help = form13();
    QStringList words;
    for (const ControlDesign& control : help.controls)
        if (control.container == "Frame1")
            words << translated(help.name, control.caption);
    return words;
}

// An explorer player in the language shown: the expected words typed as
// shown, the rest as they are, each answer mapped as the input box maps it.
explore::Result exploredInLanguage(bool typesTheGamesOwnWords = false) {
    return explore::explore(explore::Scope::Story, explore::kStoryStateBound,
                            [=](const PendingBox& question, const std::string& answer) {
                                bool expected =
                                    std::find(question.expected.begin(), question.expected.end(),
                                              answer) != question.expected.end();
                                QString typed = expected && !typesTheGamesOwnWords
                                                    ? translated(question.window, answer)
                                                    : QString::fromStdString(answer);
                                return answerForGame(typed, question);
                            });
}

// The texts of the buttons of a box, without their mnemonic marks.
QStringList buttonTexts(QDialog* box) {
    QStringList texts;
    for (QAbstractButton* button : box->findChild<QDialogButtonBox*>()->buttons())
        texts << button->text().remove('&');
    texts.sort();
    return texts;
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        setUpApplication();
        silenceOffscreenNoise();
        QVERIFY(availableLanguages().contains("en"));
    }
    void cleanup() { useLanguage(kSourceLanguage); }

    // The system's language (the columns: LANGUAGE, LC_ALL, LC_MESSAGES and
    // LANG), read as gettext reads it; Czech when nothing
    // available is asked for, also for the C locale.
    void languageFromTheEnvironment_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("all");
        QTest::addColumn<QString>("messages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << ""
                                     << ""
                                     << "cs";
        QTest::newRow("C") << ""
                           << ""
                           << ""
                           << "C"
                           << "cs";
        QTest::newRow("C.UTF-8") << ""
                                 << ""
                                 << ""
                                 << "C.UTF-8"
                                 << "cs";
        QTest::newRow("POSIX") << ""
                               << ""
                               << ""
                               << "POSIX"
                               << "cs";
        QTest::newRow("Czech locale") << ""
                                      << ""
                                      << ""
                                      << "cs_CZ.UTF-8"
                                      << "cs";
        QTest::newRow("English locale") << ""
                                        << ""
                                        << ""
                                        << "en_US.UTF-8"
                                        << "en";
        QTest::newRow("with a modifier") << ""
                                         << ""
                                         << ""
                                         << "en_IE.UTF-8@euro"
                                         << "en";
        QTest::newRow("no translation") << ""
                                        << ""
                                        << ""
                                        << "de_DE.UTF-8"
                                        << "cs";
        QTest::newRow("LANGUAGE under C") << "en"
                                          << ""
                                          << ""
                                          << "C"
                                          << "en";
        QTest::newRow("LANGUAGE first") << "cs"
                                        << ""
                                        << ""
                                        << "en_US.UTF-8"
                                        << "cs";
        QTest::newRow("LANGUAGE list") << "de:en_GB:cs"
                                       << ""
                                       << ""
                                       << ""
                                       << "en";
        QTest::newRow("LANGUAGE of none") << "de:fr"
                                          << ""
                                          << ""
                                          << "en_US.UTF-8"
                                          << "en";
        QTest::newRow("LC_ALL over all") << ""
                                         << "C"
                                         << "en_US.UTF-8"
                                         << "en_US.UTF-8"
                                         << "cs";
        QTest::newRow("LC_MESSAGES over LANG") << ""
                                               << ""
                                               << "en_GB.UTF-8"
                                               << "cs_CZ.UTF-8"
                                               << "en";
    }
    void languageFromTheEnvironment() {
        QFETCH(QString, language);
        QFETCH(QString, all);
        QFETCH(QString, messages);
        QFETCH(QString, lang);
        const std::map<std::string, QString> environment = {
            {"LANGUAGE", language}, {"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}};
        auto variable = [&](const char* name) { return environment.at(name); };
        QTEST(languageFromEnvironment({"cs", "en"}, variable), "chosen");
    }

    // Every translation file is finished: each text of the story and of the
    // web page, and nothing else, under its window, translated, none
    // unfinished or obsolete; a translation brings no keyboard mnemonic of
    // its own.
    void everyTextHasAFinishedTranslation() {
        const QStringList files = translationFiles();
        QVERIFY(!files.isEmpty());
        std::set<Text> expected = markedTexts();
        for (const QString& path : files) {
            QString language;
            const QList<Entry> entries = readTranslationFile(path, &language);
            QVERIFY2(!entries.isEmpty(), qPrintable(path));
            QVERIFY2(path.endsWith("kvelbar2_" + language + ".ts"), qPrintable(path));
            std::set<Text> found;
            for (const Entry& entry : entries) {
                const QString what = language + " " + entry.context + ": " + entry.source;
                QVERIFY2(entry.type.isEmpty(), qPrintable(what + " is " + entry.type));
                QVERIFY2(!entry.translation.isEmpty(), qPrintable(what + " is untranslated"));
                QCOMPARE(entry.translation.contains('&'), entry.source.contains('&'));
                found.insert({entry.context.toStdString(), entry.source.toStdString()});
            }
            QStringList unmarked, stale;
            for (const Text& text : expected)
                if (!found.count(text))
                    unmarked << QString::fromStdString(text.window + ": " + text.text);
            for (const Text& text : found)
                if (!expected.count(text))
                    stale << QString::fromStdString(text.window + ": " + text.text);
            QVERIFY2(unmarked.isEmpty(), qPrintable("not in " + path + ": " + unmarked.join('\n')));
            QVERIFY2(stale.isEmpty(), qPrintable("not in the story: " + stale.join('\n')));
        }
    }

    // The English is British English throughout: none of these American
    // spellings and words appears in an English translation (whole words,
    // any case). "pissed" alone is drunk in Britain, which a police stop
    // would read the wrong way.
    void englishIsBritish_data() {
        QTest::addColumn<QString>("american");
        QTest::addColumn<QString>("british");
        // clang-format off
        QTest::newRow("colour") << R"(\bcolor)" << "colour";
        QTest::newRow("-our") << R"(\b(favor(?!it)|honor|humor|neighbor|rumor)\w*)" << "-our";
        QTest::newRow("-ise") << R"(\b(apolog|real|recogn|organ|civil)iz\w*)" << "-ise";
        QTest::newRow("-tre") << R"(\b(lit|cent|theat|met)ers?\b)" << "-tre";
        QTest::newRow("grey") << R"(\bgray\b)" << "grey";
        QTest::newRow("tyre") << R"(\btires?\b)" << "tyre";
        QTest::newRow("travelled") << R"(\btravel(ed|ing)\b)" << "travelled";
        QTest::newRow("got") << R"(\bgotten\b)" << "got";
        QTest::newRow("arse") << R"(\bass(es)?\b)" << "arse";
        QTest::newRow("mate") << R"(\bbudd(y|ies)\b)" << "mate";
        QTest::newRow("mum") << R"(\bmom\b)" << "mum";
        QTest::newRow("pissed off") << R"(\bpissed\b(?! off))" << "pissed off";
        QTest::newRow("the finger") << R"(\bflip\w* \w+ off\b)" << "give them the finger";
        QTest::newRow("getting nowhere") << R"(\bstrik(e|es|ing) out\b)" << "getting nowhere";
        QTest::newRow("mate") << R"(,\s*man\b)" << "mate";
        QTest::newRow("half past three") << R"(\b\d{1,2}:\d\d\b)" << "half past three, 3.30";
        // clang-format on
    }
    void englishIsBritish() {
        QFETCH(QString, american);
        QFETCH(QString, british);
        const QRegularExpression pattern(american, QRegularExpression::CaseInsensitiveOption);
        QVERIFY(pattern.isValid());
        QStringList found;
        for (const auto& [language, entry] : allEntries())
            if (language.startsWith("en") && pattern.match(entry.translation).hasMatch())
                found << entry.context + ": " + entry.translation;
        QVERIFY2(found.isEmpty(),
                 qPrintable("not British (" + british + "):\n" + found.join('\n')));
    }

    // The English passes a spelling check as a publisher would run one:
    // hunspell with its British dictionary (hunspell-en-gb) and the game's
    // own words it lacks (translations/kvelbar2_en.words: names, Czech
    // words, a language code). What is no word is left out first: the
    // placeholders, the environment's names (LC_ALL) and a curse cut short.
    void englishIsSpeltRight() {
        static const QRegularExpression noWord(R"(%\d|\S*_\S*|\p{L}+\.\.\.\p{L}+)");
        QStringList texts;
        for (const auto& [language, entry] : allEntries())
            if (language.startsWith("en"))
                texts << QString(entry.translation).replace(noWord, " ").replace("’", "'");
        QProcess hunspell;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LC_ALL", "C.UTF-8"); // hunspell speaks the locale's encoding
        hunspell.setProcessEnvironment(environment);
        hunspell.start("hunspell", {"-i", "UTF-8", "-d", "en_GB", "-p",
                                    KVELBAR_TRANSLATIONS_DIR "/kvelbar2_en.words", "-l"});
        QVERIFY2(hunspell.waitForStarted(), "hunspell did not start (tools/setup.sh installs it)");
        hunspell.write(texts.join('\n').toUtf8());
        hunspell.closeWriteChannel();
        QVERIFY(hunspell.waitForFinished());
        const QString complaint = QString::fromUtf8(hunspell.readAllStandardError()).trimmed();
        QVERIFY2(hunspell.exitCode() == 0 && complaint.isEmpty(), qPrintable(complaint));
        const QString unknown = QString::fromUtf8(hunspell.readAllStandardOutput()).trimmed();
        QVERIFY2(unknown.isEmpty(), qPrintable("misspelt: " + unknown.split('\n').join(", ")));
    }

    // English typography, in the texts of the story and the page (the
    // command line's name options, which begin with hyphens): an ellipsis is
    // three dots, a dash a spaced en dash; a Czech car is named with its
    // make and a sum with its currency, which a British player would not
    // know otherwise; a unit stands a narrow no-break space after its
    // number (U+202F: "650 Kč", "38.5 kW", spaced, never on a line of its own,
    // and narrow enough for the car table's boxes); quotes are British
    // single curly ones, and so is the apostrophe.
    void englishTypography_data() {
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<QString>("right");
        // clang-format off
        QTest::newRow("two dots") << R"((?<!\.)\.\.(?!\.))" << "three dots";
        QTest::newRow("four dots or more") << R"(\.{4,})" << "three dots";
        QTest::newRow("a hyphen for a dash") << R"(\s-|-\s)" << "a spaced en dash";
        QTest::newRow("an unspaced en dash") << R"(\S–|–\S)" << "a spaced en dash";
        QTest::newRow("a car without its make") << R"((?<!Škoda )\b(Felicia|Favorit)\b)" << "Škoda";
        QTest::newRow("a sum without its currency") << R"(\b\d[\d,.]* (notes?|crowns?)\b)" << "Kč";
        QTest::newRow("a unit after a wide space or none") << R"(\d[ \x{a0}]?(Kč|kW|W|km/h)(?!\p{L}))" << "a narrow no-break space before the unit";
        QTest::newRow("a straight quote") << "['\"]" << "curly single quotes and ’";
        QTest::newRow("a double quote") << R"([“”„])" << "single quotes, ‘…’";
        // clang-format on
    }
    void englishTypography() {
        QFETCH(QString, wrong);
        QFETCH(QString, right);
        const QRegularExpression pattern(wrong);
        QVERIFY(pattern.isValid());
        QStringList found;
        for (const QString& text : englishOf())
            if (!text.startsWith(QString(commandline::kContext) + ":") &&
                pattern.match(text.section(": ", 1)).hasMatch())
                found << text;
        QVERIFY2(found.isEmpty(), qPrintable("not " + right + ":\n" + found.join('\n')));
    }

    // A message box says a sentence: in English it ends with a full stop,
    // an exclamation or a question mark.
    void aMessageEndsLikeASentence() {
        QStringList found;
        for (const QString& text : englishOf(messageTexts()))
            if (!QRegularExpression(R"([.!?]$)").match(text).hasMatch())
                found << text;
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    // The titles, the windows' and the menus' and the quadrants' large
    // ones, are capitalised one way in English, as sentences: the first
    // letter capitalised, a later word only when it is a name (the game's,
    // the bar's: Na Královce).
    void titlesAreCapitalisedAsSentences() {
        const QRegularExpression firstWord(R"(^[^\p{L}]*(\p{Lu}|$))"); // "???" has none
        const QRegularExpression laterCapital(R"((?<!\bNa)\s(?!Kvelbar\b|Na Královce\b)\p{Lu})");
        QStringList found;
        for (const QString& text : englishOf(titleTexts())) {
            const QString title = text.section(": ", 1);
            if (!firstWord.match(title).hasMatch() || laterCapital.match(title).hasMatch())
                found << text;
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    // In a translation no menu item is named as its menu: "Help", "Help"
    // would say nothing of what the item opens. (The Czech original has
    // "Nápověda", "nápověda".)
    void aMenuItemIsNotNamedAsItsMenu() {
        QStringList found;
        for (const QString& path : translationFiles()) {
            QString language;
            readTranslationFile(path, &language);
            for (const WindowDesign* design : gameCatalog().windows)
                for (const MenuDesign& item : design->menus)
                    for (const MenuDesign& menu : design->menus) {
                        const char* window = design->name.c_str();
                        const QString itemShown =
                            translatedIn(language, window, item.caption.c_str());
                        if (item.parent == menu.name &&
                            itemShown.compare(translatedIn(language, window, menu.caption.c_str()),
                                              Qt::CaseInsensitive) == 0)
                            found << language + " " + window + ": " + itemShown;
                    }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    // A text the story repeats word for word, in several windows, reads the
    // same in each of them, unless the translator's comment on one says why.
    void aRepeatedTextHasOneTranslation() {
        std::map<std::pair<QString, QString>, std::map<QString, QStringList>> wordings;
        for (const auto& [language, entry] : allEntries())
            if (entry.comment.isEmpty())
                wordings[{language, entry.source}][entry.translation] << entry.context;
        QStringList differing;
        for (const auto& [text, translations] : wordings)
            if (translations.size() > 1)
                for (const auto& [translation, contexts] : translations)
                    differing << text.first + " " + text.second + ": \"" + translation + "\" in " +
                                     contexts.join(", ");
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join('\n')));
    }

    // A phrase the story repeats within its texts keeps its one English
    // wording wherever it stands: every text with the Czech phrase (a
    // pattern) has the English one (a pattern, any case) in its translation,
    // so that a label still echoes the button it answers.
    void aRepeatedPhraseHasOneEnglishWording_data() {
        QTest::addColumn<QString>("czech");
        QTest::addColumn<QString>("english");
        // clang-format off
        QTest::newRow("Co uděláš") << "Co uděláš" << R"(\bWhat do you do\b)";
        QTest::newRow("Co budeš dělat") << "Co bud[eě]š dělat" << R"(\bWhat’ll you do\b)";
        QTest::newRow("Sereš na") << "Sereš na" << R"(\bSod (her|them)\b)";
        QTest::newRow("Seš dobrej") << "Seš dobrej" << R"(\bYou’re good\b)";
        QTest::newRow("tak tedy") << "[Tt]ak tedy:" << R"(\bso then:)";
        QTest::newRow("kámo") << "kámo" << R"(\bmates?\b)";
        QTest::newRow("chlape") << "chlape" << R"(\bmate\b)";
        QTest::newRow("svině") << "svině" << R"(\bbastards?\b)";
        QTest::newRow("gorily") << "goril" << R"(\bgorillas\b)";
        QTest::newRow("poldové") << "pold" << R"(\bcops?\b)";
        QTest::newRow("policajti") << "olicajt" << R"(\bcops\b)";
        QTest::newRow("balit") << "[Bb]alit" << R"(\bpull\b)";
        QTest::newRow("Kalit") << "Kalit" << R"(\bbooz)";
        QTest::newRow("zkalenej") << "kalen" << R"(\bwasted\b)";
        QTest::newRow("Tancovat") << "Tancovat" << R"(\bdanc)";
        QTest::newRow("Znásilníš") << "Znásilníš" << R"(\bRape her\b)";
        QTest::newRow("Zabiješ") << "Zabiješ" << R"(\bKill\b)";
        QTest::newRow("zmlátit") << "mlát" << R"(\bbeat(en)?\b)";
        QTest::newRow("zvracet") << "vrac" << R"(\bpuk)";
        QTest::newRow("hladit") << "hladí|hladiv" << R"(\bstrok)";
        QTest::newRow("idilka") << "dilka" << R"(\bBliss\b)";
        QTest::newRow("konec") << "konec|konce" << R"(\bendings?\b)";
        QTest::newRow("Dj") << "Dj" << R"(\bDJ\b)";
        QTest::newRow("Kvíz") << "Kvíz" << R"(\bQuiz\b)";
        QTest::newRow("textovka") << "textovk" << R"(\btext adventure\b)";
        QTest::newRow("To sis asi neměl") << "To ?si? asi neměl" << R"(\bShouldn’t have done that\b)";
        QTest::newRow("Královka") << "[Kk]rálovk|Královc" << R"(\bNa Královce\b)";
        QTest::newRow("Automat") << "Automat|forbes" << R"(\bmachines?\b)";
        QTest::newRow("rosvítit") << "[Rr]osvít" << R"(\bheadlights\b)";
        // clang-format on
    }
    void aRepeatedPhraseHasOneEnglishWording() {
        QFETCH(QString, czech);
        QFETCH(QString, english);
        const QRegularExpression inCzech(czech);
        const QRegularExpression pattern(english, QRegularExpression::CaseInsensitiveOption);
        QVERIFY(inCzech.isValid() && pattern.isValid());
        int texts = 0;
        QStringList otherwise;
        for (const auto& [language, entry] : allEntries()) {
            if (!language.startsWith("en") || !inCzech.match(entry.source).hasMatch())
                continue;
            ++texts;
            if (!pattern.match(entry.translation).hasMatch())
                otherwise << entry.context + ": " + entry.source + " -> " + entry.translation;
        }
        QVERIFY2(texts >= 2, qPrintable(czech + " is no repeated phrase of the story"));
        QVERIFY2(otherwise.isEmpty(), qPrintable(otherwise.join('\n')));
    }

    // What the game shows is what the translation file says, for each text
    // under its own window: the compiled-in translations are the files'.
    void theGameShowsTheFilesTranslations() {
        for (const QString& path : translationFiles()) {
            QString language;
            const QList<Entry> entries = readTranslationFile(path, &language);
            QVERIFY(useLanguage(language));
            QCOMPARE(currentLanguage(), language);
            for (const Entry& entry : entries)
                QCOMPARE(translated(entry.context.toStdString(), entry.source.toStdString()),
                         entry.translation);
        }
        QVERIFY(useLanguage(kSourceLanguage));
        for (const Text& text : storyTexts())
            QCOMPARE(translated(text.window, text.text), QString::fromStdString(text.text));
        QVERIFY(!useLanguage("xx"));
        QCOMPARE(currentLanguage(), QString(kSourceLanguage));
    }

    // In every language the help window's used words are exactly the
    // words the questions expect, as shown; no two of them look alike.
    void theHelpWindowNamesTheExpectedWords_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : availableLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void theHelpWindowNamesTheExpectedWords() {
        QFETCH(QString, language);
        QVERIFY(useLanguage(language));
        QStringList expected;
        for (const Text& text : storyTexts()) {
            bool isWord = false;
            for (const WindowDesign* design : gameCatalog().windows)
                for (const ClickBinding& binding : design->clicks)
                    for (const Step& step : binding.action)
                        isWord = isWord || (design->name == text.window &&
                                            step.op == Op::IfAnswer && step.text == text.text);
            if (isWord)
                expected << translated(text.window, text.text);
        }
        QCOMPARE(expected.size(), 2);
        QStringList used = usedWordsShown();
        used.sort();
        expected.sort();
        QCOMPARE(used, expected);
        QVERIFY(!used.contains(QString()));
        QCOMPARE(QSet<QString>(used.begin(), used.end()).size(), used.size());
    }

    // The input box's answer as the game gets it: the shown form of an
    // expected word is the word; the game's own word, when it is shown
    // otherwise, is no expected word; all else goes as typed.
    void answersAreMappedOntoTheExpectedWords_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("answer");
        QTest::newRow("English word in English") << "start" << true << "nastartovat";
        QTest::newRow("the other word") << "pay" << true << "zaplatim";
        QTest::newRow("Czech word in English") << "nastartovat" << true << "";
        QTest::newRow("capital in English") << "Start" << true << "Start";
        QTest::newRow("space in English") << "start " << true << "start ";
        QTest::newRow("Czech word in Czech") << "nastartovat" << false << "nastartovat";
        QTest::newRow("English word in Czech") << "start" << false << "start";
        QTest::newRow("anything") << "něco" << true << "něco";
    }
    void answersAreMappedOntoTheExpectedWords() {
        QFETCH(QString, typed);
        QFETCH(bool, english);
        QFETCH(QString, answer);
        const std::map<std::string, std::string> inEnglish = {{"nastartovat", "start"},
                                                              {"zaplatim", "pay"}};
        auto shownWord = [&](const std::string& word) {
            return english ? inEnglish.at(word) : word;
        };
        QCOMPARE(QString::fromStdString(
                     answerForGame(typed.toStdString(), {"nastartovat", "zaplatim"}, shownWord)),
                 answer);
    }

    // Whatever stands in for "no expected word" is none of them, even when
    // the empty text is one.
    void theGamesOwnWordShownOtherwiseIsNoExpectedWord() {
        std::string none = answerForGame("x", {"x", ""}, [](const std::string& word) {
            return word == "x" ? std::string("y") : word;
        });
        QVERIFY(none != "x" && !none.empty());
    }

    // The questions know what they expect: the words of the answer tests
    // that follow them, and none for "Kvíz 1", which takes any answer.
    void questionsNameTheirExpectedWords() {
        ScriptedGame game(gameCatalog());
        QVERIFY(play(game, "start;" + toForm11));
        std::vector<PendingBox> asked;
        for (const char* road : {"click Form11.Command1; click Form11.Command2(0);"
                                 "click Form11.Command5",
                                 "type nastartovat; click Form12.Command2; "
                                 "click Form12.Command4(1); click Form12.Command5"}) {
            std::size_t before = game.boxes.size();
            QVERIFY(play(game, road));
            asked.insert(asked.end(), game.boxes.begin() + long(before), game.boxes.end());
        }
        QCOMPARE(asked.size(), std::size_t(3));
        QCOMPARE(asked[0].window, std::string("Form11"));
        QVERIFY(asked[0].expected.empty());
        QCOMPARE(asked[1].window, std::string("Form12"));
        QCOMPARE(asked[1].expected, std::vector<std::string>{"nastartovat"});
        QCOMPARE(asked[2].expected, std::vector<std::string>{"zaplatim"});
        // The introduction is the main window's text.
        ScriptedGame fresh(gameCatalog());
        QVERIFY(fresh.start());
        QCOMPARE(fresh.boxes.front().window, std::string("Hlavni"));
    }

    // Played in each language, with the expected words typed as that
    // language shows them, the explorer finds the same story: the same
    // states, transitions, configurations, story map, losing and winning
    // inputs, and no broken invariant. The game's own words typed in
    // another language win nothing: no question lets them through.
    void theStoryIsTheSameInEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : availableLanguages())
            if (language != kSourceLanguage)
                QTest::newRow(qPrintable(language)) << language;
    }
    void theStoryIsTheSameInEveryLanguage() {
        QFETCH(QString, language);
        static const explore::Result czech =
            explore::explore(explore::Scope::Story, explore::kStoryStateBound);
        QVERIFY2(czech.complete, "the story opened past the explorer's bound");
        QVERIFY(useLanguage(language));
        const explore::Result result = exploredInLanguage();
        QVERIFY2(result.complete, "the story opened past the explorer's bound");
        QVERIFY(result.problems.empty());
        QCOMPARE(result.states, czech.states);
        QCOMPARE(result.transitions, czech.transitions);
        QVERIFY(result.configurations == czech.configurations);
        QVERIFY(result.edges == czech.edges);
        QVERIFY(result.losingInputs == czech.losingInputs);
        QVERIFY(result.winningInputs == czech.winningInputs);
        const explore::Result ownWords = exploredInLanguage(true);
        QCOMPARE(ownWords.configurations.at("Form12"), std::set<std::string>{"Q0"});
        QVERIFY(!ownWords.winningInputs.count("click Form12.Command5 [zaplatim]"));
    }

    // Qt's own texts follow the language: the message box's button and the
    // input box's, read as the system's translations of Qt give them.
    void qtsOwnTextsFollowTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("inputButtons");
        QTest::newRow("cs") << "cs" << QStringList{"OK", "Zrušit"};
        QTest::newRow("en") << "en" << QStringList{"Cancel", "OK"};
    }
    void qtsOwnTextsFollowTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, inputButtons);
        QVERIFY(useLanguage(language));
        Screen screen(true);
        BoxAnswerer answerer;
        screen.session.start();
        QTRY_VERIFY(screen.session.openBox());
        QCOMPARE(buttonTexts(screen.session.openBox()), QStringList{"OK"});
        answerer.answer(screen.session.openBox());
        QVERIFY(playOnScreen(screen, toForm11, &answerer).isEmpty());
        QVERIFY(screen.game.click("Form11", "Command1"));
        QTRY_VERIFY(screen.session.openBox());
        auto* question = qobject_cast<QInputDialog*>(screen.session.openBox());
        QVERIFY(question);
        QCOMPARE(question->labelText(), translated("Form11", "Zadej co uděláš"));
        QCOMPARE(buttonTexts(question), inputButtons);
        answerer.answer(question);
        QVERIFY(!screen.game.pendingBox());
    }

    // Whole games in English through the real widgets, the answers typed
    // in English into the real input boxes: both storylines won and lost,
    // and the answers of the other language refused in each.
    void wholeGames_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("lastBox");
        const std::string kviz2 = toForm12 + "type start; click Form12.Command2;";
        QTest::newRow("hard won by the answer")
            << "en"
            << QString::fromStdString(kviz2 + "click Form12.Command4(1); type pay;"
                                              "click Form12.Command5")
            << "won hard"
            << "Kvelbar2|Type what you have to do now!|ask";
        QTest::newRow("hard won by paying")
            << "en"
            << QString::fromStdString(kviz2 + "click Form12.Command7(1); click Form12.Command3")
            << "won hard"
            << "Kvelbar2|Type what you have to do first!|ask";
        QTest::newRow("hard lost at the police")
            << "en"
            << QString::fromStdString(kviz2 + "click Form12.Command7(1); click Form12.Command1(0)")
            << "lost"
            << "Kvelbar2|Shouldn’t have done that – the other one shot you.|no icon";
        QTest::newRow("hard lost at the door")
            << "en" << QString::fromStdString(hard + "click Form9.Command3(0)") << "lost"
            << "Kvelbar2|You must be nuts – he beat you to a pulp. Maybe next time.|no icon";
        QTest::newRow("easy won") << "en" << QString::fromStdString(easyWon) << "won easy"
                                  << "Kvelbar2|It’s Saturday night";
        QTest::newRow("easy lost")
            << "en" << QString::fromStdString(form7Q1 + "click Form7.Command1(1)") << "lost"
            << "Kvelbar2|Well, you’ve b...ered that up – play again!|no icon";
        QTest::newRow("Czech word in English")
            << "en" << QString::fromStdString(toForm12 + "type nastartovat; click Form12.Command2")
            << "Form12 Q0"
            << "Kvelbar2|Type what you have to do first!|ask";
        QTest::newRow("English word in Czech")
            << "cs" << QString::fromStdString(toForm12 + "type start; click Form12.Command2")
            << "Form12 Q0"
            << "Kvelbar2|Zadej co máš udělat nejdřív!|ask";
        QTest::newRow("Czech word in English, Kvíz 3")
            << "en"
            << QString::fromStdString(kviz2 + "click Form12.Command4(1); type zaplatim;"
                                              "click Form12.Command5")
            << "Form12 Q2"
            << "Kvelbar2|Type what you have to do now!|ask";
        QTest::newRow("English word in Czech, Kvíz 3")
            << "cs" << QString::fromStdString(form12Q2 + "type pay; click Form12.Command5")
            << "Form12 Q2"
            << "Kvelbar2|Zadej co máš teď udělat!|ask";
    }
    void wholeGames() {
        QFETCH(QString, language);
        QFETCH(QString, road);
        QFETCH(QString, outcome);
        QFETCH(QString, lastBox);
        QVERIFY(useLanguage(language));
        Screen screen(true);
        BoxAnswerer answerer;
        QString problem = playOnScreen(screen, "start;" + road.toStdString(), &answerer);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY2(answerer.seen.last().startsWith(lastBox), qPrintable(answerer.seen.last()));
        if (outcome == "lost") {
            QCOMPARE(screen.ends, 1);
            return;
        }
        QCOMPARE(screen.ends, 0);
        if (outcome.startsWith("Form12")) {
            QCOMPARE(configuration(screen.game, "Form12"), outcome.section(' ', 1).toStdString());
            return;
        }
        GameWindow* main = screen.window("Hlavni");
        QVERIFY(main->isVisible());
        const char* frame = outcome == "won easy" ? "Frame1" : "Frame2";
        auto* evaluation = main->findChild<QGroupBox*>(frame);
        QVERIFY(evaluation->isVisibleTo(main));
        QCOMPARE(evaluation->title(), QString("Verdict"));
        QCOMPARE(main->windowTitle(), QString("Kvelbar 2"));
        QCOMPARE(main->menuAction("mnuNová")->text(), QString("New game"));
    }
};

QTEST_MAIN(LanguageTest)
#include "test_language.moc"
