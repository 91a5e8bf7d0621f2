#pragma once

#include <string>

namespace tribulo {

class Screen;
struct ControlTables;

// A source of uniform whole numbers: Draw(n) gives 0..n-1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void SeedFromClock() = 0;
    virtual int Draw(int bound) = 0;
};

// The current triangle. angleName3 is always the angle asked for.
struct Exercise {
    std::string triangleName;
    std::string measureText1, measureText2, measureText3;
    std::string degreeText1, degreeText2, degreeText3;
    std::string angleName1, angleName2, angleName3;
    char vertex1 = 0, vertex2 = 0, vertex3 = 0;
    int measure1 = 0, measure2 = 0, measure3 = 0;
    int kind = 0;

    bool operator==(const Exercise&) const = default;
};

void DrawLetters(Exercise& e, RandomSource& random);
int DrawMeasure(RandomSource& random, int n);  // 1..n
void DrawMeasures(Exercise& e, RandomSource& random);

// Writes the statement labels, shows its hats and the property list.
void ShowStatement(const Exercise& e, Screen& screen, const ControlTables& tables);

}  // namespace tribulo
