// Texts a player might type or paste into an input box, and what each does
// to the police stop's two questions: "Kvíz 2" leaves the window in Q0 unless
// the text is exactly "nastartovat" (Q1); "Kvíz 3" leaves it in Q2 unless it
// is exactly "zaplatim" (the game is won). One table for the model's tests,
// the real input box and random play.
#pragma once

#include <QString>
#include <vector>

namespace kvelbar::testing {

struct HostileAnswer {
    const char* name;
    QString text;
    const char* kviz2 = "Q0";
    const char* kviz3 = "Q2";
};

inline const std::vector<HostileAnswer>& hostileAnswers() {
    static const std::vector<HostileAnswer> answers = {
        {"nastartovat", "nastartovat", "Q1", "Q2"},
        {"zaplatim", "zaplatim", "Q0", "won"},
        {"empty, as Cancel gives", ""},
        {"spaces", "   "},
        {"capital", "Nastartovat"},
        {"all capitals", "ZAPLATIM"},
        {"leading space", " nastartovat"},
        {"trailing space", "nastartovat "},
        {"trailing space 3", "zaplatim "},
        {"accented", "zaplatím"},
        {"accented 2", "nastartovát"},
        {"newline", "nastartovat\n"},
        {"tab", "\tzaplatim"},
        {"control characters", QString("zaplatim") + QChar(0) + QChar(7) + QChar(27)},
        {"Czech diacritics", "Příliš žluťoučký kůň úpěl ďábelské ódy"},
        {"emoji", "🍺🚗💨"},
        {"right to left", "مرحبا بالعالم ‏zaplatim"},
        {"combining accent", "zaplati\u0301m"},
        {"both words", "nastartovat zaplatim"},
        {"100 000 characters", QString(100000, QChar(0x17E))},
    };
    return answers;
}

} // namespace kvelbar::testing
