/*
 * Checks ReadLink on URL fragments: which series, kinds and zoom it reads, the single French line
 * it writes for a part it cannot read, and how that line quotes long or multi-line values. Each
 * case runs under a SCOPED_TRACE of its fragment, so a failure names the fragment.
 */
#include <gtest/gtest.h>

#include <string>

#include "exercise/series.h"
#include "web/link.h"

namespace tribulo {
namespace {

// Links a teacher writes, and what the page reads of them.
TEST(Link, readsWhatTheDesktopsOptionsTake) {
    // An empty optional means the link must leave that option unset.
    struct Case {
        std::string fragment;
        std::optional<std::string> code;  // the series drawn, as its code
        std::optional<unsigned> kinds;
        std::optional<double> zoom;
    };
    // The leading '#' is optional, the code is upper-cased, percent escapes are decoded, a space
    // after a comma is skipped, kind names match whatever their case, and an empty part between
    // "&&" is passed over.
    const Case cases[] = {
        {"", {}, {}, {}},
        {"#", {}, {}, {}},
        {"#serie=2222GA", "2222GA", {}, {}},
        {"serie=2222GA", "2222GA", {}, {}},
        {"#serie=2222ga", "2222GA", {}, {}},
        {"#types=quelconque,rectangle", {}, 0b11, {}},
        {"#types=quelconque,%20rectangle", {}, 0b11, {}},
        {"#types=isoc%C3%A8le-base,nature", {}, 0b100100, {}},
        {"#types=Equilateral", {}, 0b10000, {}},
        {"#zoom=1.5", {}, {}, 1.5},
        {"#zoom=3", {}, {}, 3},
        {"#zoom=auto", {}, {}, {}},
        {"#zoom=2&serie=2222GA", "2222GA", {}, 2},
        {"#serie=2222GA&&zoom=1", "2222GA", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fragment);
        const Link link = ReadLink(c.fragment);
        EXPECT_EQ(link.problem, "");
        // The series is compared through its code, so optional Series values need no equality of
        // their own.
        EXPECT_EQ(link.series ? std::optional(CodeOf(*link.series)) : std::nullopt, c.code);
        EXPECT_EQ(link.kinds ? std::optional(link.kinds->Bits()) : std::nullopt, c.kinds);
        // Exact comparison holds here, because 1.5, 3, 2 and 1 are exact in a double.
        EXPECT_EQ(link.zoom, c.zoom);
    }
}

// A part the page cannot read: one line that quotes it, and the page draws
// as without that part; the parts it can read still count.
TEST(Link, aPartItCannotReadGetsOneLineAndIsLeftOut) {
    struct Case {
        std::string fragment;
        std::string problem;
        bool seriesKept;
    };
    // The zoom accepted runs from 1 to 3: 4, 0.5 and -1 are refused, as are exponent notation and
    // "nan". The literal "\xFF" "A" is split so that A is not read as a further hex digit; the
    // decoded NUL byte does not appear in the quote.
    const Case cases[] = {
        {"#serie=2222GB", "Le lien donne un code de série inconnu : « 2222GB ». Voici des exercices au hasard.", false},
        {"#serie=", "Le lien donne un code de série inconnu : «  ». Voici des exercices au hasard.", false},
        {"#serie=2222GA%3Cscript%3E", "Le lien donne un code de série inconnu : « 2222GA<script> ». Voici des exercices au hasard.", false},
        {"#serie=%FF%00A", "Le lien donne un code de série inconnu : « \xFF" "A ». Voici des exercices au hasard.", false},
        {"#types=quelconque,cercle", "Le lien donne un type d'exercice inconnu : « cercle ». Voici les exercices habituels.", false},
        {"#zoom=4", "Le lien donne un zoom inconnu : « 4 ». La page prend la taille de la fenêtre.", false},
        {"#zoom=-1", "Le lien donne un zoom inconnu : « -1 ». La page prend la taille de la fenêtre.", false},
        {"#zoom=1e0", "Le lien donne un zoom inconnu : « 1e0 ». La page prend la taille de la fenêtre.", false},
        {"#zoom=nan", "Le lien donne un zoom inconnu : « nan ». La page prend la taille de la fenêtre.", false},
        {"#serie=2222GA&couleur=rouge", "Le lien contient une partie inconnue : « couleur=rouge ». Elle est ignorée.", true},
        {"#serie=2222GA&zoom=0.5", "Le lien donne un zoom inconnu : « 0.5 ». La page prend la taille de la fenêtre.", true},
        // Only the first problem is told.
        {"#zoom=9&serie=X", "Le lien donne un zoom inconnu : « 9 ». La page prend la taille de la fenêtre.", false},
        {"#serie=2222GA&types=nature",
         "Le lien donne des types d'exercice que la série 2222GA ne tire pas : la série est suivie.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fragment);
        const Link link = ReadLink(c.fragment);
        EXPECT_EQ(link.problem, c.problem);
        // Only whether the series survives is checked: an unknown part or a kinds conflict keeps
        // it, a refused series or kind does not.
        EXPECT_EQ(link.series.has_value(), c.seriesKept);
    }
}

// A long link is quoted on one line, cut at a character's start.
TEST(Link, aLongOrMultilineValueIsQuotedShortOnOneLine) {
    // A value of 100 KiB is quoted as its first kQuotedCharacters characters followed by an
    // ellipsis.
    const Link longOne = ReadLink("#serie=" + std::string(100 * 1024, 'A'));
    EXPECT_EQ(longOne.problem, "Le lien donne un code de série inconnu : « " + std::string(kQuotedCharacters, 'A') +
                                   "… ». Voici des exercices au hasard.");
    std::string accents;
    // Sixty two-byte "é": the cut counts characters, not bytes, so no "é" is split; this case
    // needs kQuotedCharacters below 60.
    for (int i = 0; i < 60; ++i) accents += "%C3%A9";
    const Link cut = ReadLink("#serie=" + accents);
    std::string expected;
    for (std::size_t i = 0; i < kQuotedCharacters; ++i) expected += "é";
    EXPECT_EQ(cut.problem, "Le lien donne un code de série inconnu : « " + expected + "… ». Voici des exercices au hasard.");
    // The decoded LF and CR are dropped, so the quote stays on one line.
    EXPECT_EQ(ReadLink("#serie=AB%0A%0DCD").problem,
              "Le lien donne un code de série inconnu : « ABCD ». Voici des exercices au hasard.");
}

}  // namespace
}  // namespace tribulo
