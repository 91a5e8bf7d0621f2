#include "exercise/exercise.h"

#include "screen/control_tables.h"
#include "screen/screen.h"

namespace tribulo {
namespace {

constexpr char kDegree[] = "°";

char DrawLetter(RandomSource& random) { return static_cast<char>('A' + random.Draw(26)); }

std::string Name(char a, char b, char c) { return std::string{a, b, c}; }

}  // namespace

void DrawLetters(Exercise& e, RandomSource& random) {
    // A repeat throws away all three letters, not just the repeated one.
    do {
        e.vertex1 = DrawLetter(random);
        e.vertex2 = DrawLetter(random);
        e.vertex3 = DrawLetter(random);
    } while (e.vertex1 == e.vertex2 || e.vertex1 == e.vertex3 || e.vertex2 == e.vertex3);

    e.triangleName = Name(e.vertex1, e.vertex2, e.vertex3);
    e.angleName1 = Name(e.vertex2, e.vertex1, e.vertex3);
    e.angleName2 = Name(e.vertex1, e.vertex2, e.vertex3);
    e.angleName3 = Name(e.vertex2, e.vertex3, e.vertex1);
}

int DrawMeasure(RandomSource& random, int n) { return random.Draw(n) + 1; }

void DrawMeasures(Exercise& e, RandomSource& random) {
    e.kind = static_cast<Kind>(random.Draw(4) + 1);
    switch (e.kind) {
        case Kind::TwoAnglesGiven:
            e.measure1 = DrawMeasure(random, 150);
            // Only the second measure is redrawn, so the third is at least 21.
            do {
                e.measure2 = DrawMeasure(random, 150);
            } while (e.measure1 + e.measure2 >= 160);
            e.measure3 = 180 - e.measure1 - e.measure2;
            break;
        case Kind::RightOneAcuteGiven:
            e.measure1 = DrawMeasure(random, 80);
            e.measure2 = 90;
            e.measure3 = 90 - e.measure1;
            break;
        case Kind::IsoscelesBaseGiven:
            e.measure1 = DrawMeasure(random, 80);
            e.measure2 = e.measure1;
            e.measure3 = 180 - 2 * e.measure1;
            break;
        case Kind::IsoscelesApexGiven:
        case Kind::None:
            e.measure3 = DrawMeasure(random, 80);
            e.measure2 = e.measure3;
            e.measure1 = 180 - 2 * e.measure3;
            break;
    }
    e.measureText1 = std::to_string(e.measure1);
    e.measureText2 = std::to_string(e.measure2);
    e.measureText3 = std::to_string(e.measure3);
    e.degreeText1 = e.measureText1 + kDegree;
    e.degreeText2 = e.measureText2 + kDegree;
    e.degreeText3 = e.measureText3 + kDegree;
}

Statement StatementOf(const Exercise& e) {
    Statement s;
    s.question = "Calculez " + e.angleName3 + ".";
    if (e.kind == Kind::TwoAnglesGiven) {
        s.opening = e.triangleName + " est tel que :";
        // The first given angle has no space before its degree sign, the second has one.
        s.firstGiven = e.angleName1 + " = " + e.measureText1 + kDegree;
        s.secondGiven = e.angleName2 + " = " + e.measureText2 + " " + kDegree;
        s.hats = {true, true, true};
        return s;
    }
    switch (e.kind) {
        case Kind::RightOneAcuteGiven:
            s.opening = e.triangleName + " est rectangle en " + e.vertex2 + " tel que :";
            break;
        case Kind::IsoscelesBaseGiven:
            s.opening = e.triangleName + " est isocèle en " + e.vertex3 + " tel que :";
            break;
        default:
            s.opening = e.triangleName + " est isocèle en " + e.vertex1 + " tel que ";
            break;
    }
    s.secondGiven = e.angleName1 + " = " + e.measureText1 + " " + kDegree;
    s.hats = {false, true, true};
    return s;
}

}  // namespace tribulo
