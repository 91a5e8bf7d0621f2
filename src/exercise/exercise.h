#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tribulo {

// A source of uniform whole numbers: Draw(n) gives 0..n-1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void SeedFromClock() = 0;
    virtual int Draw(int bound) = 0;
};

// What the statement gives and what it asks. The asked angle is always the
// one at vertex3; the numbers are the draw that picks the kind, plus one.
enum class Kind : std::uint8_t {
    None = 0,                // before the first exercise
    TwoAnglesGiven = 1,      // any triangle: the angles at vertex1 and vertex2
    RightOneAcuteGiven = 2,  // right-angled at vertex2: the acute angle at vertex1
    IsoscelesBaseGiven = 3,  // apex vertex3: the base angle at vertex1, the apex asked
    IsoscelesApexGiven = 4,  // apex vertex1: the apex given, the base angle at vertex3 asked
    // The two a teacher chooses; the pupil's window alone never draws them.
    Equilateral = 5,         // nothing given: each angle is a third of 180
    Nature = 6,              // two angles given, as kind 1; then what the triangle is
};

// The four kinds the pupil's window draws when no teacher chose.
inline constexpr std::array<Kind, 4> kKinds = {Kind::TwoAnglesGiven, Kind::RightOneAcuteGiven,
                                               Kind::IsoscelesBaseGiven, Kind::IsoscelesApexGiven};
// Every kind, in the order of Kind.
inline constexpr std::array<Kind, 6> kAllKinds = {Kind::TwoAnglesGiven,     Kind::RightOneAcuteGiven,
                                                  Kind::IsoscelesBaseGiven, Kind::IsoscelesApexGiven,
                                                  Kind::Equilateral,        Kind::Nature};

constexpr bool IsIsosceles(Kind k) {
    return k == Kind::IsoscelesBaseGiven || k == Kind::IsoscelesApexGiven;
}

// The degree sign, U+00B0: the one every text of the program writes.
inline constexpr std::string_view kDegreeSign = "°";

// A whole measure as the statement writes it, sign glued on: "62°".
std::string DegreeText(int measure);

// The angle at a vertex (0, 1, 2: vertex1, vertex2, vertex3) named as the
// statement names it, that vertex in the middle: SRT, RST, STR for triangle RST.
std::string AngleAtVertex(const std::array<char, 3>& letters, int vertex);

// The text is the angle name read either way: SRT and TRS name one angle.
// Exact, byte for byte; a text of another length is never a reading.
bool ReadsEitherWay(std::string_view text, std::string_view name);

// The current triangle. angleName3 is always the angle asked for.
struct Exercise {
    std::string triangleName;
    std::string measureText1, measureText2, measureText3;
    std::string degreeText1, degreeText2, degreeText3;
    std::string angleName1, angleName2, angleName3;
    char vertex1 = 0, vertex2 = 0, vertex3 = 0;
    int measure1 = 0, measure2 = 0, measure3 = 0;
    Kind kind = Kind::None;

    bool operator==(const Exercise&) const = default;
};

void DrawLetters(Exercise& e, RandomSource& random);
int DrawMeasure(RandomSource& random, int n);  // 1..n
void DrawMeasures(Exercise& e, RandomSource& random);
// The measures of a kind already chosen: DrawMeasures without its kind draw.
void DrawMeasuresOfKind(Exercise& e, RandomSource& random, Kind kind);

// The four statement lines and the hats over their angle names. Only the
// kinds with two angles given have a first given line; the others leave that
// line hidden and its old text in place. The equilateral statement gives no
// angle: its second line is empty.
struct Statement {
    std::string opening;
    std::optional<std::string> firstGiven;
    std::string secondGiven;
    std::string question;
    // Over the angle name opening firstGiven, secondGiven and question.
    std::array<bool, 3> hats{};

    bool operator==(const Statement&) const = default;
};

Statement StatementOf(const Exercise& e);

// The statement as one sentence for a screen reader to speak: each angle name
// said as an angle, since a voice cannot show the hat, and the measures as
// the program writes them ("62°"). "RST est tel que : angle SRT = 62°, angle
// RST = 48°. Calculez l'angle STR." Empty before the first exercise.
std::string SpokenStatement(const Exercise& e);

}  // namespace tribulo
