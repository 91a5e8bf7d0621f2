#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "checking/messages.h"
#include "exercise/facts.h"
#include "exercise/series.h"
#include "figure/figure.h"
#include "reasoning/jouer.h"
#include "sheet/correction.h"
#include "sheet/sheet.h"
#include "support/memory_screen.h"
#include "support/scripted_random.h"
#include "support/printers.h"
#include "support/solution.h"

namespace tribulo {
namespace {

using testing::MemoryScreen;

// An exercise in one line: kind, letters, the three measures.
std::string Brief(const Exercise& e) {
    return std::to_string(static_cast<int>(e.kind)) + " " + e.triangleName + " " +
           std::to_string(e.measure1) + "," + std::to_string(e.measure2) + "," +
           std::to_string(e.measure3);
}

std::vector<std::string> Briefs(const std::vector<Exercise>& exercises) {
    std::vector<std::string> out;
    for (const Exercise& e : exercises) out.push_back(Brief(e));
    return out;
}

const KindSet kIsosceles =
    KindSet().With(Kind::IsoscelesBaseGiven).With(Kind::IsoscelesApexGiven);

TEST(PortableRandom, givesTheSameNumbersOnEveryMachine) {
    // SplitMix64's published first outputs for seed 0, then bounded draws.
    PortableRandom random(0);
    EXPECT_EQ(random.Next(), 0xe220a8397b1dcdafULL);
    EXPECT_EQ(random.Next(), 0x6e789e6aa1b965f4ULL);
    PortableRandom again(1234);
    std::vector<int> draws;
    for (int bound : {26, 26, 26, 4, 150, 150, 80, 3, 2, 1}) draws.push_back(again.Draw(bound));
    EXPECT_EQ(draws, (std::vector<int>{3, 18, 14, 3, 39, 29, 30, 2, 1, 0}));
}

TEST(PortableRandom, drawsStayBelowTheirBoundAndReachEachValue) {
    PortableRandom random(7);
    for (int bound : {1, 2, 3, 26, 150}) {
        std::set<int> seen;
        for (int i = 0; i < 40 * bound; ++i) {
            const int d = random.Draw(bound);
            ASSERT_GE(d, 0);
            ASSERT_LT(d, bound);
            seen.insert(d);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(bound)) << "bound " << bound;
    }
}

// The same code gives the same exercises, in the same order, on every
// machine and build: these lists are the series' definition.
TEST(Series, fixedCodesGiveTheirFixedExercises) {
    struct Case {
        const char* code;
        std::vector<std::string> exercises;
    };
    const Case cases[] = {
        {"2222GA", {"1 MUF 75,20,85", "4 GMS 56,62,62", "2 NOS 16,90,74", "2 CVU 72,90,18",
                    "4 KWI 112,34,34", "1 BHE 52,65,63"}},
        {"P3N3MM", {"1 SIJ 137,9,34", "3 XZD 8,8,164", "2 LIT 3,90,87", "2 SFP 58,90,32",
                    "3 WYC 13,13,154", "3 FLZ 31,31,118"}},
        // Small letters read as capitals.
        {"p3n3mm", {"1 SIJ 137,9,34", "3 XZD 8,8,164", "2 LIT 3,90,87", "2 SFP 58,90,32",
                    "3 WYC 13,13,154", "3 FLZ 31,31,118"}},
        // Any triangle only.
        {"222VNF", {"1 LWV 27,5,148", "1 JFE 88,30,62", "1 PCM 3,106,71", "1 GSM 5,106,69",
                    "1 QTO 5,39,136", "1 CHY 43,96,41"}},
        // The two isosceles kinds.
        {"232NQX", {"3 KSY 17,17,146", "4 CRO 146,17,17", "3 GJV 28,28,124", "4 LDU 176,2,2",
                    "4 OGK 38,71,71", "3 CBK 29,29,122"}},
        // Right and isosceles-apex, the last number of all.
        {"ZZZZTK", {"4 MTI 106,37,37", "4 BEW 30,75,75", "4 HOQ 126,27,27", "4 RAP 128,26,26",
                    "2 BQS 27,90,63", "2 DOK 12,90,78"}},
        // The kinds a teacher chooses take eight characters; their series
        // were written in seven before, which are still read where no slip
        // of another code reaches them, and give the same exercises.
        // Equilateral alone: the letters change, the measures never.
        {"G9JR67BY", {"5 APG 60,60,60", "5 KHV 60,60,60", "5 GTW 60,60,60", "5 SCJ 60,60,60",
                      "5 AKH 60,60,60", "5 EUR 60,60,60"}},
        {"2223WCF", {"5 APG 60,60,60", "5 KHV 60,60,60", "5 GTW 60,60,60", "5 SCJ 60,60,60",
                     "5 AKH 60,60,60", "5 EUR 60,60,60"}},
        // Nature alone.
        {"W2C95ZYM", {"6 RFI 61,47,72", "6 VCF 68,68,44", "6 VUP 21,106,53", "6 NFT 93,42,45",
                      "6 XWD 12,126,42", "6 FXB 108,36,36"}},
        {"22CMSHX", {"6 RFI 61,47,72", "6 VCF 68,68,44", "6 VUP 21,106,53", "6 NFT 93,42,45",
                     "6 XWD 12,126,42", "6 FXB 108,36,36"}},
        // Every kind.
        {"7QCHZBXC", {"4 CHN 112,34,34", "6 KCX 36,134,10", "4 IQT 22,79,79", "3 HZO 3,3,174",
                      "4 JYA 64,58,58", "4 JKM 32,74,74"}},
        {"2WRBR9Y", {"4 CHN 112,34,34", "6 KCX 36,134,10", "4 IQT 22,79,79", "3 HZO 3,3,174",
                     "4 JYA 64,58,58", "4 JKM 32,74,74"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const std::optional<Series> series = SeriesOfCode(c.code);
        ASSERT_TRUE(series);
        EXPECT_EQ(Briefs(ExercisesOf(*series, 6)), c.exercises);
    }
}

TEST(Series, everyCodeReadsBackToItsKindsAndNumber) {
    for (unsigned bits = 1; bits <= 15; ++bits) {
        for (std::uint32_t number : {0u, 1u, 999999u, kSeriesNumbers - 1}) {
            const Series s{KindSet::FromBits(bits), number};
            const std::string code = CodeOf(s);
            ASSERT_EQ(code.size(), kCodeLength);
            for (char ch : code) EXPECT_NE(kCodeAlphabet.find(ch), std::string_view::npos) << code;
            EXPECT_EQ(SeriesOfCode(code), s) << code;
        }
    }
}

// The check character catches any one character mistyped and any two
// neighbours swapped.
void ExpectEveryMistypeRefused(const std::string& code) {
    for (std::size_t i = 0; i < code.size(); ++i) {
        for (char other : kCodeAlphabet) {
            if (other == code[i]) continue;
            std::string wrong = code;
            wrong[i] = other;
            EXPECT_FALSE(SeriesOfCode(wrong)) << wrong;
        }
        if (i + 1 < code.size() && code[i] != code[i + 1]) {
            std::string swapped = code;
            std::swap(swapped[i], swapped[i + 1]);
            EXPECT_FALSE(SeriesOfCode(swapped)) << swapped;
        }
    }
}

TEST(Series, aCodeMistypedOrWithLookAlikesIsRefused) {
    const std::string code = CodeOf({kIsosceles, 123456});
    // Small letters are the same code.
    std::string lower = code;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(SeriesOfCode(lower), SeriesOfCode(code));

    ExpectEveryMistypeRefused(code);
    for (const char* bad : {"", "ABCDE", "ABCDEFG", "0BCDEF", "OBCDEF", "1BCDEF", "IBCDEF", "LBCDEF",
                            "AB CDE", "ABCDÉ"}) {
        EXPECT_FALSE(SeriesOfCode(bad)) << bad;
    }
}

// A code of N data digits of base 31, then a check of weights 1 to N.
template <std::size_t N>
std::string CheckedByHand(std::uint64_t value) {
    std::array<int, N> digits{};
    for (std::size_t i = N; i-- > 0; value /= 31) digits[i] = static_cast<int>(value % 31);
    std::string written;
    int check = 0;
    for (std::size_t i = 0; i < N; ++i) {
        written += kCodeAlphabet[static_cast<std::size_t>(digits[i])];
        check += static_cast<int>(i + 1) * digits[i];
    }
    return written + kCodeAlphabet[static_cast<std::size_t>(check % 31)];
}

// An eight-character code written by hand from its layout: number x 256 +
// options x 64 + kind bits, times 3^18 modulo 31^7, seven digits of base 31,
// then the check.
std::string LongCodeByLayout(std::uint32_t number, unsigned options, unsigned kindBits) {
    const std::uint64_t value = std::uint64_t{number} * 256 + options * 64 + kindBits;
    constexpr std::uint64_t kSevenDigits = 27512614111ULL;  // 31^7
    return CheckedByHand<7>(static_cast<std::uint64_t>(static_cast<unsigned __int128>(value) * 387420489 % kSevenDigits));
}

// The seven characters earlier versions wrote: the same value, not spread,
// in six digits, then the check.
std::string EarlierCodeByLayout(std::uint32_t number, unsigned options, unsigned kindBits) {
    return CheckedByHand<6>(std::uint64_t{number} * 256 + options * 64 + kindBits);
}

TEST(Series, everyLongCodeReadsBackAndNoSeriesHasTwoCodes) {
    std::set<std::string> codes;
    for (unsigned bits = 1; bits <= KindSet::kEveryBits; ++bits) {
        for (Measures measures : {Measures::Any, Measures::Easy}) {
            for (std::uint32_t number : {0u, 1u, 999999u, kSeriesNumbers - 1}) {
                const Series s{KindSet::FromBits(bits), number, measures};
                const std::string code = CodeOf(s);
                const bool shortCode = bits <= 0b1111 && measures == Measures::Any;
                ASSERT_EQ(code.size(), shortCode ? kCodeLength : kLongCodeLength) << code;
                // Easy measures are option bit 0.
                if (!shortCode) {
                    EXPECT_EQ(code, LongCodeByLayout(number, measures == Measures::Easy, bits));
                }
                EXPECT_EQ(SeriesOfCode(code), s) << code;
                EXPECT_TRUE(codes.insert(code).second) << code;
            }
        }
    }
    // Seven characters that would say a series of six (number 5, no option,
    // the four kinds) are no code.
    const std::string written = LongCodeByLayout(5, 0, 0b1111);
    EXPECT_FALSE(SeriesOfCode(written)) << written;
    // The same layout with the equilateral kind added is that series.
    EXPECT_EQ(SeriesOfCode(LongCodeByLayout(5, 0, 0b11111)), (Series{KindSet::All().With(Kind::Equilateral), 5}));
    // Option bit 1 is kept for later: a code with it set is none yet, of any
    // kinds and with bit 0 or not.
    for (unsigned options : {2u, 3u}) {
        for (unsigned bits : {0b1u, 0b1111u, 0b110000u, 0b111111u}) {
            const std::string reserved = LongCodeByLayout(5, options, bits);
            EXPECT_FALSE(SeriesOfCode(reserved)) << reserved;
        }
    }
}

TEST(Series, aLongCodeMistypedIsRefusedAndItsSeedIsItsOwn) {
    const Series s{KindSet().With(Kind::Equilateral).With(Kind::TwoAnglesGiven), 424242};
    const std::string code = CodeOf(s);
    ASSERT_EQ(code.size(), kLongCodeLength);
    ExpectEveryMistypeRefused(code);
    // A short code with a character added is none either.
    EXPECT_FALSE(SeriesOfCode(CodeOf({KindSet::All(), 5}) + "2"));
    // The same number with the four kinds draws other letters from its own seed.
    EXPECT_NE(ExercisesOf({KindSet::All(), 424242}, 3)[0].triangleName,
              ExercisesOf({KindSet::Every(), 424242}, 3)[0].triangleName);
}

// Every slip of a code copied by hand or read aloud: one character dropped,
// added, changed (to a look-alike too), or two neighbours swapped. None
// gives a series, whatever the code's length: the lengths in use are never
// one apart, and each length has its check.
std::vector<std::string> SlipsOf(const std::string& code) {
    const std::string alphabet = std::string(kCodeAlphabet) + "01ILO";
    std::vector<std::string> slips;
    for (std::size_t i = 0; i < code.size(); ++i) {
        slips.push_back(std::string(code).erase(i, 1));
        for (char c : alphabet) {
            if (c != code[i]) slips.push_back(std::string(code).replace(i, 1, 1, c));
        }
        if (i + 1 < code.size() && code[i] != code[i + 1]) {
            std::string swapped = code;
            std::swap(swapped[i], swapped[i + 1]);
            slips.push_back(swapped);
        }
    }
    for (std::size_t i = 0; i <= code.size(); ++i) {
        for (char c : kCodeAlphabet) slips.push_back(std::string(code).insert(i, 1, c));
    }
    return slips;
}

TEST(CodeSlips, noSlipOfAnyCodeGivesASeries) {
    PortableRandom random(2024);
    auto number = [&] { return static_cast<std::uint32_t>(random.Next() % kSeriesNumbers); };
    std::vector<std::string> shortCodes = {"2222GA", "P3N3MM", "ZZZZTK", "GD335W"};
    std::vector<std::string> longCodes, earlierCodes = {"2223WCF", "22CMSHX", "2WRBR9Y"};
    for (int i = 0; i < 150; ++i) {
        shortCodes.push_back(CodeOf({KindSet::FromBits(1 + random.Next() % 15), number()}));
        const Series teachers{KindSet::FromBits(1 + random.Next() % KindSet::kEveryBits), number(),
                              random.Next() % 2 ? Measures::Easy : Measures::Any};
        if (teachers.kinds.Bits() > 0b1111 || teachers.measures == Measures::Easy) {
            longCodes.push_back(CodeOf(teachers));
            const std::string earlier = EarlierCodeByLayout(teachers.number, teachers.measures == Measures::Easy,
                                                            teachers.kinds.Bits());
            if (SeriesOfCode(earlier)) earlierCodes.push_back(earlier);
        }
    }
    ASSERT_GT(longCodes.size(), 50u);
    ASSERT_GT(earlierCodes.size(), 20u);
    for (const auto& [length, codes] : {std::pair{"six", &shortCodes}, {"eight", &longCodes},
                                        {"seven, of earlier versions", &earlierCodes}}) {
        SCOPED_TRACE(length);
        for (const std::string& code : *codes) {
            ASSERT_TRUE(SeriesOfCode(code)) << code;
            for (const std::string& slip : SlipsOf(code)) EXPECT_FALSE(SeriesOfCode(slip)) << code << " -> " << slip;
        }
    }
}

// The slips found in earlier versions: a seven-character code with one
// character dropped gave a six-character one, and a six-character code with
// one added a seven-character one. Those seven are no longer read, and
// their series are written in eight.
TEST(CodeSlips, anEarlierCodeOneSlipFromAnotherIsNoLongerRead) {
    struct Case {
        const char* earlier;
        const char* slip;  // a code of six characters one slip away
        const char* now;   // the same series, as written now
    };
    const Case cases[] = {
        {"GSD335W", "GD335W", "PHFN3CE6"},
        {"GUGSY4G", "GUGSY4", "C3297WA6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.earlier);
        EXPECT_FALSE(SeriesOfCode(c.earlier));
        ASSERT_TRUE(SeriesOfCode(c.slip));
        EXPECT_EQ(std::string(c.slip).size(), kCodeLength);
        const std::optional<Series> now = SeriesOfCode(c.now);
        ASSERT_TRUE(now);
        EXPECT_EQ(now->measures, Measures::Easy);
        EXPECT_EQ(EarlierCodeByLayout(now->number, 1, now->kinds.Bits()), c.earlier);
    }
    // An earlier code still read gives its series as the code of now does,
    // and the program writes it only in eight characters.
    const std::optional<Series> earlier = SeriesOfCode("2223WCF");
    ASSERT_TRUE(earlier);
    EXPECT_EQ(CodeOf(*earlier), "G9JR67BY");
}

TEST(Series, aSheetsCopiesHaveTheirOwnSeriesOfTheSameKinds) {
    const Series first{kIsosceles, 42};
    const Sheet sheet = SheetOf(first, 3, kMaxCopies);
    ASSERT_EQ(sheet.copies.size(), static_cast<std::size_t>(kMaxCopies));
    EXPECT_EQ(sheet.copies[0].series, first);
    std::set<std::string> codes;
    for (const SheetCopy& copy : sheet.copies) {
        codes.insert(copy.code);
        EXPECT_EQ(copy.series.kinds, kIsosceles);
        // The pupil's window gives the same exercises for the copy's code.
        EXPECT_EQ(copy.exercises, ExercisesOf(*SeriesOfCode(copy.code), 3));
    }
    EXPECT_EQ(codes.size(), sheet.copies.size());
}

TEST(KindsOfList, readsTheTeachersWords) {
    struct Case {
        const char* list;
        std::optional<unsigned> bits;
        const char* wrong;
    };
    const Case cases[] = {
        {"quelconque", 0b0001, ""},
        {"rectangle,isocele-base", 0b0110, ""},
        {"isocèle-sommet,ISOCÈLE-BASE", 0b1100, ""},
        {"Quelconque,rectangle,isocele-base,isocele-sommet", 0b1111, ""},
        {"rectangle,rectangle", 0b0010, ""},
        {"équilatéral,Nature", 0b110000, ""},
        {"equilateral,quelconque", 0b010001, ""},
        {"equilaterale", std::nullopt, "equilaterale"},
        {"", std::nullopt, ""},
        {"rectangle,", std::nullopt, ""},
        {"rectangle,carré", std::nullopt, "carré"},
        {"isocele", std::nullopt, "isocele"},
        {" rectangle", std::nullopt, " rectangle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        std::string wrong;
        const std::optional<KindSet> kinds = KindsOfList(c.list, &wrong);
        ASSERT_EQ(kinds.has_value(), c.bits.has_value());
        if (kinds) EXPECT_EQ(kinds->Bits(), *c.bits);
        else EXPECT_EQ(wrong, c.wrong);
    }
}

TEST(DrawMeasures, allFourKindsKeepTheDrawOfFourAndFewerDrawOnlyThose) {
    // All four: the kind draw is Draw(4), as without a teacher's choice.
    testing::ScriptedRandom script{2, 39};
    Exercise e;
    DrawMeasures(e, script, KindSet::All());
    EXPECT_EQ(e.kind, Kind::IsoscelesBaseGiven);
    EXPECT_EQ(script.bounds, (std::vector<int>{4, 80}));

    // Two kinds: Draw(2) picks among them, in the order of the kinds.
    testing::ScriptedRandom two{1, 29};
    DrawMeasures(e, two, kIsosceles);
    EXPECT_EQ(e.kind, Kind::IsoscelesApexGiven);
    EXPECT_EQ(e.measure3, 30);
    EXPECT_EQ(two.bounds, (std::vector<int>{2, 80}));

    PortableRandom random(99);
    std::map<Kind, int> seen;
    for (int i = 0; i < 400; ++i) {
        DrawMeasures(e, random, KindSet().With(Kind::RightOneAcuteGiven));
        ++seen[e.kind];
    }
    EXPECT_EQ(seen, (std::map<Kind, int>{{Kind::RightOneAcuteGiven, 400}}));
}

// --- Easy measures ---

TEST(EasyMeasures, aCodeCarriesThemInItsSevenCharacters) {
    for (unsigned bits : {1u, 6u, 15u}) {
        for (std::uint32_t number : {0u, 424242u, kSeriesNumbers - 1}) {
            const Series any{KindSet::FromBits(bits), number};
            const Series easy{any.kinds, number, Measures::Easy};
            const std::string code = CodeOf(easy);
            // A long code even of the four kinds, never the six characters of any measures.
            EXPECT_EQ(code.size(), kLongCodeLength) << code;
            EXPECT_EQ(code.find(CodeOf(any)), std::string::npos) << code;
            EXPECT_EQ(SeriesOfCode(code), easy) << code;
            std::string lower = code;
            for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            EXPECT_EQ(SeriesOfCode(lower), easy) << lower;
        }
    }
    const std::string code = CodeOf({kIsosceles, 123456, Measures::Easy});
    ExpectEveryMistypeRefused(code);
    // A ninth character is no code.
    for (char other : kCodeAlphabet) EXPECT_FALSE(SeriesOfCode(code + other)) << other;
}

TEST(EasyMeasures, everyExerciseOfAnEasySeriesIsEasyAndTheKindsAreKept) {
    for (unsigned bits : {1u, 2u, 4u, 8u, 15u}) {
        const Series series{KindSet::FromBits(bits), 2718, Measures::Easy};
        SCOPED_TRACE(CodeOf(series));
        std::set<Kind> kinds;
        for (const Exercise& e : ExercisesOf(series, 200)) {
            EXPECT_TRUE(HasEasyMeasures(e)) << Brief(e);
            EXPECT_TRUE(series.kinds.Has(e.kind)) << Brief(e);
            EXPECT_EQ(e.measure1 + e.measure2 + e.measure3, 180) << Brief(e);
            kinds.insert(e.kind);
        }
        EXPECT_EQ(kinds.size(), series.kinds.Kinds().size());
        // The code alone gives them back, as the pupil's window draws them.
        EXPECT_EQ(ExercisesOf(*SeriesOfCode(CodeOf(series)), 200), ExercisesOf(series, 200));
    }
}

TEST(EasyMeasures, aDrawThatIsNotEasyDrawsTheMeasuresOfTheSameKindAgain) {
    // Kind 2 drawn, then 3° (not easy: 3, 90, 87), then 40 (40, 90, 50).
    testing::ScriptedRandom script{0, 1, 2, 1, 2, 39};
    Exercise e;
    DrawExercise(e, script, KindSet::All(), Measures::Easy);
    EXPECT_EQ(e.triangleName, "ABC");
    EXPECT_EQ(e.kind, Kind::RightOneAcuteGiven);
    EXPECT_EQ(e.measure1, 40);
    EXPECT_EQ(script.bounds, (std::vector<int>{26, 26, 26, 4, 80, 80}));

    // Any measures take the first draw, as the generator does.
    testing::ScriptedRandom any{0, 1, 2, 1, 2};
    DrawExercise(e, any, KindSet::All(), Measures::Any);
    EXPECT_EQ(e.measure1, 3);
    EXPECT_EQ(any.bounds, (std::vector<int>{26, 26, 26, 4, 80}));

    // A kind among fewer keeps its Draw(2); kind 1 draws both measures again.
    testing::ScriptedRandom two{0, 1, 2, 0, 149, 8, 59, 59};
    DrawExercise(e, two, KindSet().With(Kind::TwoAnglesGiven).With(Kind::RightOneAcuteGiven), Measures::Easy);
    EXPECT_EQ(Brief(e), "1 ABC 60,60,60");
    EXPECT_EQ(two.bounds, (std::vector<int>{26, 26, 26, 2, 150, 150, 150, 150}));
}

// Every easy triangle of every kind, drawn: the figure never needs to be
// drawn freehand, and every easy measure of the generator can come.
TEST(EasyMeasures, everyEasyExerciseIsDrawnTrue) {
    for (Kind kind : kKinds) {
        int easy = 0;
        for (const Drawn& d : DrawableExercises(kind)) {
            const Exercise e = testing::DrawnExercise("RST", kind, d.drawn, d.drawn2);
            if (!HasEasyMeasures(e)) continue;
            ++easy;
            EXPECT_FALSE(AnglesToDraw(FactsOf(e)).freehand) << Brief(e);
        }
        EXPECT_GT(easy, 0) << static_cast<int>(kind);
    }
}

TEST(EasyMeasures, aSheetOfEasyMeasuresHasEasyCopies) {
    const Sheet sheet = SheetOf({kIsosceles, 77, Measures::Easy}, 6, 5);
    for (const SheetCopy& copy : sheet.copies) {
        EXPECT_EQ(copy.series.measures, Measures::Easy);
        EXPECT_EQ(copy.code.size(), kLongCodeLength);
        EXPECT_EQ(copy.exercises, ExercisesOf(*SeriesOfCode(copy.code), 6));
    }
}

TEST(TeachersWords, measuresAndCorrectionsReadWithOrWithoutAccents) {
    EXPECT_EQ(MeasuresOfWord("faciles"), Measures::Easy);
    EXPECT_EQ(MeasuresOfWord("FACILES"), Measures::Easy);
    EXPECT_EQ(MeasuresOfWord("toutes"), Measures::Any);
    for (const char* bad : {"", "facile", "faciles ", "difficiles"}) EXPECT_FALSE(MeasuresOfWord(bad)) << bad;
    EXPECT_EQ(CorrectionsOfWord("a-la-fin"), Corrections::AtEnd);
    EXPECT_EQ(CorrectionsOfWord("à-la-fin"), Corrections::AtEnd);
    EXPECT_EQ(CorrectionsOfWord("Après-chaque-copie"), Corrections::AfterEachCopy);
    EXPECT_EQ(CorrectionsOfWord("sans"), Corrections::None);
    for (const char* bad : {"", "fin", "a la fin", "avec"}) EXPECT_FALSE(CorrectionsOfWord(bad)) << bad;
}

TEST(SheetTitle, isOneLineOfSixtyCharactersAtMost) {
    EXPECT_TRUE(IsSheetTitle(""));
    EXPECT_TRUE(IsSheetTitle("Interrogation 5e B – les angles"));
    // Sixty characters, accented ones counted once.
    EXPECT_TRUE(IsSheetTitle(std::string(30, 'a') + [] {
        std::string s;
        for (int i = 0; i < 30; ++i) s += "é";
        return s;
    }()));
    EXPECT_FALSE(IsSheetTitle(std::string(61, 'a')));
    EXPECT_FALSE(IsSheetTitle("Interrogation\n5e B"));
    EXPECT_FALSE(IsSheetTitle("Interrogation\t5e B"));
    EXPECT_FALSE(IsSheetTitle("Interrogation\x7F"));
}

// What the title may hold besides: text that prints as it reads. Bytes that
// are not UTF-8 would print as "?", a direction override would print the
// title backwards; the invisible characters of real text stay.
TEST(SheetTitle, isUtf8WithoutControlsOrDirectionMarks) {
    struct Case {
        const char* title;
        TitleFault fault;
    };
    const Case cases[] = {
        {"Contrôle", TitleFault::None},
        {"Interrogation – 5e B 😀", TitleFault::None},
        {"Contr\xf4le", TitleFault::NotPlainText},                  // Latin-1
        {"Contr\xc3", TitleFault::NotPlainText},                    // cut
        {"\xc0\xaf", TitleFault::NotPlainText},                     // overlong "/"
        {"\xed\xa0\x80", TitleFault::NotPlainText},                 // a surrogate
        {"\xe2\x80\xae" "5e B", TitleFault::NotPlainText},             // U+202E, right-to-left override
        {"5e \xe2\x81\xa6" "B", TitleFault::NotPlainText},             // U+2066, a direction isolate
        {"5e B\xe2\x80\x8f", TitleFault::NotPlainText},             // U+200F, right-to-left mark
        {"5e\xc2\x85" "B", TitleFault::NotPlainText},                  // U+0085, a C1 control
        {"5e\xe2\x80\xa8" "B", TitleFault::NotPlainText},              // U+2028, a line separator
        {"5e\rB", TitleFault::NotOneLine},
        {"Cha\xe2\x80\x8cteau", TitleFault::None},                  // a joiner, as some scripts need
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(TitleFaultOf(c.title), c.fault);
        EXPECT_EQ(IsSheetTitle(c.title), c.fault == TitleFault::None);
    }
    EXPECT_EQ(TitleFaultOf(std::string(61, 'a')), TitleFault::TooLong);
}

// Every correction row is one the reasoning accepts: played through the
// handlers on the in-memory window, each exercise ends with "Bravo !" and
// nothing refused. The exercises: every extreme of each kind, and the
// sheets of series of each kind set.
TEST(Correction, everyRowIsAcceptedByTheReasoning) {
    std::vector<Exercise> exercises;
    for (const Series& s : {Series{KindSet::All(), 1}, Series{KindSet::All(), 777}, Series{kIsosceles, 5},
                            Series{KindSet().With(Kind::RightOneAcuteGiven), 8},
                            Series{KindSet::All(), 9, Measures::Easy}}) {
        for (const Exercise& e : ExercisesOf(s, 40)) exercises.push_back(e);
    }
    for (auto [kind, a, b] : std::vector<std::tuple<Kind, int, int>>{
             {Kind::TwoAnglesGiven, 150, 9}, {Kind::TwoAnglesGiven, 1, 1}, {Kind::TwoAnglesGiven, 90, 45},
             {Kind::RightOneAcuteGiven, 1, 0}, {Kind::RightOneAcuteGiven, 80, 0},
             {Kind::IsoscelesBaseGiven, 1, 0}, {Kind::IsoscelesBaseGiven, 60, 0},
             {Kind::IsoscelesBaseGiven, 80, 0}, {Kind::IsoscelesApexGiven, 1, 0},
             {Kind::IsoscelesApexGiven, 80, 0}}) {
        exercises.push_back(testing::DrawnExercise("RST", kind, a, b));
    }
    std::set<Kind> kinds;
    for (const Exercise& want : exercises) {
        SCOPED_TRACE(Brief(want));
        MemoryScreen screen;
        testing::ScriptedRandom random;
        testing::ScriptExercise(random, want);
        Jouer jouer(screen, random);
        jouer.Button1Click();
        ASSERT_EQ(jouer.exercise(), want);
        testing::PlayCorrection(CorrectionOf(want), screen, jouer);
        EXPECT_TRUE(jouer.Solved());
        const std::vector<std::string> said = screen.MessageTexts();
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said.back(), "Bravo !");
        // Prompts, and the requests for the isosceles property: no refusal.
        const std::set<std::string_view> prompts = {
            message::kContinueEquality, message::kContinueSubstitution,
            message::kContinueCalculation, message::kContinueConclusion, message::kTwoEqualValues,
            message::kTwoEqualAngles, message::kMultiplication, message::kDivision, message::kBravo};
        for (const std::string& m : said) EXPECT_TRUE(prompts.count(m)) << m;
        kinds.insert(want.kind);
    }
    EXPECT_EQ(kinds.size(), 4u);
}

// The teacher's kinds: every correction row accepted too, the nature row
// included, over series of the new kinds and every nature.
TEST(Correction, theTeachersKindsRowsAreAcceptedToo) {
    std::vector<Exercise> exercises = ExercisesOf({KindSet().With(Kind::Equilateral).With(Kind::Nature), 11}, 60);
    for (auto [a, b] : std::vector<std::pair<int, int>>{{35, 55}, {90, 10}, {45, 90}, {70, 40}, {60, 60}, {30, 50}}) {
        exercises.push_back(testing::DrawnExercise("RST", Kind::Nature, a, b));
    }
    std::set<Nature> natures;
    std::set<Kind> kinds;
    for (const Exercise& want : exercises) {
        SCOPED_TRACE(Brief(want));
        MemoryScreen screen;
        testing::ScriptedRandom random;
        testing::ScriptExercise(random, want);
        Jouer jouer(screen, random);
        jouer.SetKinds(KindSet::Every());
        jouer.Button1Click();
        ASSERT_EQ(jouer.exercise(), want);
        testing::PlayCorrection(CorrectionOf(want), screen, jouer);
        EXPECT_TRUE(jouer.Solved());
        const std::set<std::string_view> prompts = {
            message::kContinueEquality, message::kContinueSubstitution, message::kContinueCalculation,
            message::kContinueConclusion, message::kThreeEqualAngles, message::kContinueNature, message::kBravo,
            message::kContinueSubstitutionEquilateral};
        for (const std::string& m : screen.MessageTexts()) EXPECT_TRUE(prompts.count(m)) << m;
        kinds.insert(want.kind);
        if (want.kind == Kind::Nature) natures.insert(NatureOf(want));
    }
    EXPECT_EQ(kinds.size(), 2u);
    EXPECT_EQ(natures.size(), kNatures.size());
}

TEST(Correction, theTeachersKindsReadAsTheSheetPrintsThem) {
    struct Case {
        Kind kind;
        int a, b;
        std::vector<std::string> lines;
        std::vector<std::string> lastLineHats;  // the names under a hat in the last line
    };
    const Case cases[] = {
        {Kind::Equilateral, 0, 0,
         {"Propriété : Dans un triangle, la somme des angles est 180°.", "SRT + RST + STR = 180°",
          "STR + STR + STR = 180°", "(car dans un triangle équilatéral, les trois angles ont la même mesure)",
          "STR = 180°/3", "STR = 60°"},
         {"STR"}},
        {Kind::Nature, 45, 90,
         {"Propriété : Dans un triangle, la somme des angles est 180°.", "SRT + RST + STR = 180°",
          "45° + 90° + STR = 180°", "STR = 180°−45°−90°", "STR = 45°",
          "Le triangle RST est rectangle et isocèle en S car SRT = STR = 45°."},
         {"SRT", "STR"}},
        {Kind::Nature, 35, 55,
         {"Propriété : Dans un triangle, la somme des angles est 180°.", "SRT + RST + STR = 180°",
          "35° + 55° + STR = 180°", "STR = 180°−35°−55°", "STR = 90°",
          "Le triangle RST est rectangle en T car STR = 90°."},
         {"STR"}},
        {Kind::Nature, 30, 50,
         {"Propriété : Dans un triangle, la somme des angles est 180°.", "SRT + RST + STR = 180°",
          "30° + 50° + STR = 180°", "STR = 180°−30°−50°", "STR = 100°", "Le triangle RST est quelconque."},
         {}},
    };
    for (const Case& c : cases) {
        const Exercise e = testing::DrawnExercise("RST", c.kind, c.a, c.b);
        std::vector<std::string> texts;
        for (const CorrectionLine& l : CorrectionLines(e, CorrectionOf(e))) texts.push_back(PlainText(l.line));
        EXPECT_EQ(texts, c.lines) << NameOf(c.kind);
        const std::vector<CorrectionLine> lines = CorrectionLines(e, CorrectionOf(e));
        std::vector<std::string> hats;
        for (const Piece& p : lines.back().line) {
            if (p.hat) hats.push_back(p.text);
        }
        EXPECT_EQ(hats, c.lastLineHats) << NameOf(c.kind) << " " << texts.back();
        // The statement prints whole: the equilateral one gives no angle, the
        // nature one asks no angle.
        EXPECT_FALSE(StatementLines(e).empty());
    }
}

// A pupil's page has a line to write each row of the answer key on, in the
// key's order, the property's sentence two, and no more than its slot
// holds: over series of every kind and a triangle of each nature.
TEST(WritingLines, everyExerciseHasALineForEachRowOfItsAnswerKey) {
    using R = CorrectionLine::Role;
    const std::map<R, std::string_view> labelOf = {
        {R::Property, "Propriété :"}, {R::Equality, "Égalité :"},       {R::Substitution, "Mesures :"},
        {R::Calculation, "Calcul :"}, {R::Conclusion, "Conclusion :"}, {R::Justification, "Justification :"},
        {R::Nature, "Nature :"}};
    std::vector<Exercise> exercises;
    for (std::uint32_t n : {1u, 2u, 3u}) {
        for (const Exercise& e : ExercisesOf(Series{KindSet::Every(), n}, 60)) exercises.push_back(e);
    }
    for (auto [a, b] : std::vector<std::pair<int, int>>{{35, 55}, {45, 90}, {70, 40}, {60, 60}, {30, 50}}) {
        exercises.push_back(testing::DrawnExercise("RST", Kind::Nature, a, b));
    }
    std::set<Kind> kinds;
    for (const Exercise& e : exercises) {
        SCOPED_TRACE(Brief(e));
        kinds.insert(e.kind);
        const std::vector<CorrectionLine> rows = CorrectionLines(e, CorrectionOf(e));
        const std::vector<std::string_view> lines = WritingLines(e);
        EXPECT_GE(lines.size(), rows.size());
        EXPECT_LE(lines.size(), 7u);  // what an exercise's slot on the page holds
        std::vector<std::string_view> labelled, wanted;
        for (std::string_view line : lines) {
            if (!line.empty()) labelled.push_back(line);
        }
        for (const CorrectionLine& row : rows) wanted.push_back(labelOf.at(row.role));
        EXPECT_EQ(labelled, wanted);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], "Propriété :");
        EXPECT_EQ(lines[1], "");  // the property's second line
        EXPECT_EQ(lines.back() == "Nature :", e.kind == Kind::Nature);
    }
    EXPECT_EQ(kinds.size(), kAllKinds.size());
}

// Each row as the sheet prints it: the degree sign in every row of every
// kind, glued to its number, and the calculation with the true − and ×.
TEST(Correction, linesReadAsTheSheetPrintsThem) {
    struct Case {
        Kind kind;
        int drawn;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {Kind::RightOneAcuteGiven, 35,
         {"Propriété : Dans un triangle rectangle, les deux angles aigus sont complémentaires.",
          "SRT + STR = 90°", "35° + STR = 90°", "STR = 90°−35°", "STR = 55°"}},
        {Kind::IsoscelesBaseGiven, 35,
         {"Propriété : Dans un triangle, la somme des angles est 180°.", "SRT + RST + STR = 180°",
          "35° + 35° + STR = 180°",
          "(car dans un triangle isocèle, les angles à la base ont la même mesure)", "STR = 180°−2×35°",
          "STR = 110°"}},
        {Kind::IsoscelesApexGiven, 30,
         {"Propriété : Dans un triangle, la somme des angles est 180°.", "SRT + RST + STR = 180°",
          "120° + RST + STR = 180°", "STR = (180°−120°)/2",
          "(car dans un triangle isocèle, les angles à la base ont la même mesure)", "STR = 30°"}},
    };
    for (const Case& c : cases) {
        const Exercise e = testing::DrawnExercise("RST", c.kind, c.drawn);
        std::vector<std::string> texts;
        for (const CorrectionLine& l : CorrectionLines(e, CorrectionOf(e))) texts.push_back(PlainText(l.line));
        EXPECT_EQ(texts, c.lines);
    }

    const Exercise e = testing::DrawnExercise("RST", Kind::IsoscelesApexGiven, 30);
    std::vector<std::vector<bool>> hats;
    for (const CorrectionLine& l : CorrectionLines(e, CorrectionOf(e))) {
        std::vector<bool> h;
        for (const Piece& p : l.line) h.push_back(p.hat);
        hats.push_back(h);
    }
    EXPECT_EQ(hats[1], (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_EQ(hats[2], (std::vector<bool>{false, false, true, false, true, false}));
    EXPECT_EQ(hats[3], (std::vector<bool>{true, false}));
}

// On paper the degree sign follows its number, as in "SRT = 62°", whatever
// the window writes; the correction's heading keeps the statement's data
// apart.
TEST(Correction, theStatementOnPaperGluesTheDegreeSignAndPartsTheData) {
    struct Case {
        Kind kind;
        int drawn, drawn2;
        std::vector<std::string> lines;
        std::string oneLine;
    };
    const Case cases[] = {
        {Kind::TwoAnglesGiven, 62, 48, {"RST est tel que :", "SRT = 62°", "RST = 48°", "Calculez STR."},
         "RST est tel que : SRT = 62°, RST = 48°. Calculez STR."},
        {Kind::RightOneAcuteGiven, 35, 0, {"RST est rectangle en S tel que :", "SRT = 35°", "Calculez STR."},
         "RST est rectangle en S tel que : SRT = 35°. Calculez STR."},
        {Kind::IsoscelesApexGiven, 30, 0, {"RST est isocèle en R tel que", "SRT = 120°", "Calculez STR."},
         "RST est isocèle en R tel que SRT = 120°. Calculez STR."},
        // No given measure: the opening's own full stop, not a second one.
        {Kind::Equilateral, 0, 0, {"RST est équilatéral.", "Calculez STR."}, "RST est équilatéral. Calculez STR."},
    };
    for (const Case& c : cases) {
        const Exercise e = testing::DrawnExercise("RST", c.kind, c.drawn, c.drawn2);
        std::vector<std::string> lines;
        for (const Line& l : StatementLines(e)) lines.push_back(PlainText(l));
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(PlainText(StatementInOneLine(e)), c.oneLine);
    }
}

}  // namespace
}  // namespace tribulo
