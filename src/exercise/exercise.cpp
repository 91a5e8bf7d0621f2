#include "exercise/exercise.h"

#include <cassert>

#include "exercise/facts.h"
#include "texts/fill.h"
#include "texts/statement.h"

namespace tribulo {
namespace {

char DrawLetter(RandomSource& random) { return static_cast<char>('A' + random.Draw(26)); }

std::string Given(std::string_view form, const std::string& angle, const std::string& measure) {
    return Fill(form, {{"angle", angle}, {"mesure", measure}});
}

// The measures of a "nature" exercise: which nature first, so that each
// comes often enough to practise (out of 20: 5 right, 5 isosceles, 2 right
// and isosceles, 1 equilateral, 7 scalene), then the vertex that makes it so
// and the measures, none under kNatureSmallest.
void DrawNatureMeasures(Exercise& e, RandomSource& random) {
    int* m[3] = {&e.measure1, &e.measure2, &e.measure3};
    const int nature = random.Draw(kNatureDraw);
    auto others = [](Vertex v) { return std::array<Vertex, 2>{v == 0 ? 1 : 0, v == 2 ? 1 : 2}; };
    if (nature < kNatureRightBelow) {
        const Vertex right = random.Draw(3);
        // One acute angle, never 45: the triangle would be isosceles too.
        int acute = kNatureSmallest + random.Draw(90 - 2 * kNatureSmallest);
        if (acute >= 45) ++acute;
        *m[right] = 90;
        *m[others(right)[0]] = acute;
        *m[others(right)[1]] = 90 - acute;
    } else if (nature < kNatureIsoscelesBelow) {
        const Vertex apex = random.Draw(3);
        // A base angle, never 45 (right) nor 60 (equilateral), the apex at least the smallest.
        int base = kNatureSmallest + random.Draw(kNatureIsoscelesBases);
        if (base >= 45) ++base;
        if (base >= 60) ++base;
        *m[apex] = 180 - 2 * base;
        *m[others(apex)[0]] = *m[others(apex)[1]] = base;
    } else if (nature < kNatureRightIsoscelesBelow) {
        const Vertex right = random.Draw(3);
        *m[right] = 90;
        *m[others(right)[0]] = *m[others(right)[1]] = 45;
    } else if (nature < kNatureEquilateralBelow) {
        e.measure1 = e.measure2 = e.measure3 = 60;
    } else {
        // Scalene: both given angles drawn again until the third is big
        // enough and no two are equal nor any right.
        const int span = 180 - 3 * kNatureSmallest + 1;
        do {
            e.measure1 = kNatureSmallest + random.Draw(span);
            e.measure2 = kNatureSmallest + random.Draw(span);
            e.measure3 = 180 - e.measure1 - e.measure2;
        } while (e.measure3 < kNatureSmallest || NatureOfMeasures(e.measure1, e.measure2, e.measure3) != Nature::Scalene);
    }
}

}  // namespace

std::string DegreeText(int measure) { return std::to_string(measure) + std::string(kDegreeSign); }

std::string AngleAtVertex(const std::array<char, 3>& letters, int vertex) {
    // Which letters go first, middle and last for each vertex.
    static constexpr int kOrder[3][3] = {{1, 0, 2}, {0, 1, 2}, {1, 2, 0}};
    const int* order = kOrder[vertex];
    return {letters[order[0]], letters[order[1]], letters[order[2]]};
}

bool ReadsEitherWay(std::string_view text, std::string_view name) {
    if (text == name) return true;
    return text.size() == 3 && name.size() == 3 && text[0] == name[2] && text[1] == name[1] &&
           text[2] == name[0];
}

void DrawLetters(Exercise& e, RandomSource& random) {
    // A repeat throws away all three letters, not just the repeated one.
    do {
        e.vertex1 = DrawLetter(random);
        e.vertex2 = DrawLetter(random);
        e.vertex3 = DrawLetter(random);
    } while (e.vertex1 == e.vertex2 || e.vertex1 == e.vertex3 || e.vertex2 == e.vertex3);

    const std::array<char, 3> letters = {e.vertex1, e.vertex2, e.vertex3};
    e.triangleName = std::string(letters.begin(), letters.end());
    e.angleName1 = AngleAtVertex(letters, 0);
    e.angleName2 = AngleAtVertex(letters, 1);
    e.angleName3 = AngleAtVertex(letters, 2);
}

int DrawMeasure(RandomSource& random, int n) { return random.Draw(n) + 1; }

void DrawMeasures(Exercise& e, RandomSource& random) {
    DrawMeasuresOfKind(e, random, static_cast<Kind>(random.Draw(4) + 1));
}

void DrawMeasuresOfKind(Exercise& e, RandomSource& random, Kind kind) {
    e.kind = kind;
    switch (e.kind) {
        case Kind::TwoAnglesGiven:
            e.measure1 = DrawMeasure(random, kAnyTriangleDrawnMax);
            // Only the second measure is redrawn, so the third is at least 21.
            do {
                e.measure2 = DrawMeasure(random, kAnyTriangleDrawnMax);
            } while (e.measure1 + e.measure2 >= kAnyTriangleSumBelow);
            e.measure3 = 180 - e.measure1 - e.measure2;
            break;
        case Kind::RightOneAcuteGiven:
            e.measure1 = DrawMeasure(random, kDrawnMax);
            e.measure2 = 90;
            e.measure3 = 90 - e.measure1;
            break;
        case Kind::IsoscelesBaseGiven:
            e.measure1 = DrawMeasure(random, kDrawnMax);
            e.measure2 = e.measure1;
            e.measure3 = 180 - 2 * e.measure1;
            break;
        case Kind::IsoscelesApexGiven:
            e.measure3 = DrawMeasure(random, kDrawnMax);
            e.measure2 = e.measure3;
            e.measure1 = 180 - 2 * e.measure3;
            break;
        case Kind::Equilateral:
            e.measure1 = e.measure2 = e.measure3 = 180 / 3;
            break;
        case Kind::Nature:
            DrawNatureMeasures(e, random);
            break;
        case Kind::None:
            // Draw(4) gives 0 to 3, so only a broken source lands here: it
            // gets no triangle rather than the measures of some other kind.
            assert(!"the draw gave no kind");
            e.measure1 = e.measure2 = e.measure3 = 0;
            break;
    }
    e.measureText1 = std::to_string(e.measure1);
    e.measureText2 = std::to_string(e.measure2);
    e.measureText3 = std::to_string(e.measure3);
    e.degreeText1 = DegreeText(e.measure1);
    e.degreeText2 = DegreeText(e.measure2);
    e.degreeText3 = DegreeText(e.measure3);
}

Statement StatementOf(const Exercise& e) {
    Statement s;
    switch (e.kind) {
        case Kind::None: return s;  // no exercise, nothing to state
        case Kind::TwoAnglesGiven:
            s.opening = Fill(statement::kOpeningAny, {{"triangle", e.triangleName}});
            // The first given angle has no space before its degree sign, the second has one.
            s.firstGiven = Given(statement::kGivenGlued, e.angleName1, e.measureText1);
            s.secondGiven = Given(statement::kGivenSpaced, e.angleName2, e.measureText2);
            s.hats = {true, true, true};
            break;
        case Kind::RightOneAcuteGiven:
            s.opening = Fill(statement::kOpeningRight,
                             {{"triangle", e.triangleName}, {"sommet", std::string(1, LetterAt(e, *RightAngleVertex(e.kind)))}});
            break;
        case Kind::IsoscelesBaseGiven:
        case Kind::IsoscelesApexGiven:
            // Only the apex-given statement leaves out its colon.
            s.opening = Fill(e.kind == Kind::IsoscelesBaseGiven ? statement::kOpeningIsosceles
                                                                : statement::kOpeningIsoscelesApex,
                             {{"triangle", e.triangleName}, {"sommet", std::string(1, LetterAt(e, *ApexVertex(e.kind)))}});
            break;
        case Kind::Equilateral:
            // Nothing given: the second line stays empty, the question keeps its place.
            s.opening = Fill(statement::kOpeningEquilateral, {{"triangle", e.triangleName}});
            s.hats = {false, false, true};
            break;
        case Kind::Nature:
            // Given as kind 1; the question names no angle, so it has no hat.
            s.opening = Fill(statement::kOpeningAny, {{"triangle", e.triangleName}});
            s.firstGiven = Given(statement::kGivenGlued, e.angleName1, e.measureText1);
            s.secondGiven = Given(statement::kGivenSpaced, e.angleName2, e.measureText2);
            s.hats = {true, true, false};
            s.question = Fill(statement::kNatureQuestion, {{"triangle", e.triangleName}});
            return s;
    }
    if (e.kind != Kind::TwoAnglesGiven && e.kind != Kind::Equilateral) {
        s.secondGiven = Given(statement::kGivenSpaced, e.angleName1, e.measureText1);
        s.hats = {false, true, true};
    }
    s.question = Fill(statement::kQuestion, {{"angle", e.angleName3}});
    return s;
}

std::string SpokenStatement(const Exercise& e) {
    if (e.kind == Kind::None) return {};
    if (e.kind == Kind::Equilateral) {
        return Fill(statement::kSpokenEquilateral, {{"ouverture", StatementOf(e).opening}, {"angle3", e.angleName3}});
    }
    // The opening as written, with the colon that one kind leaves out: aloud
    // it marks the pause before the given angles.
    std::string opening = StatementOf(e).opening;
    while (!opening.empty() && opening.back() == ' ') opening.pop_back();
    if (opening.empty() || opening.back() != ':') opening += statement::kSpokenColon;

    const std::string_view form = e.kind == Kind::Nature           ? statement::kSpokenNature
                                  : e.kind == Kind::TwoAnglesGiven ? statement::kSpokenTwoGiven
                                                                   : statement::kSpokenOneGiven;
    return Fill(form, {{"ouverture", opening}, {"angle1", e.angleName1}, {"degres1", e.degreeText1},
                       {"angle2", e.angleName2}, {"degres2", e.degreeText2}, {"angle3", e.angleName3},
                       {"triangle", e.triangleName}});
}

}  // namespace tribulo
