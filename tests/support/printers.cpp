/*
 * Gives readable names to kinds, reasonings and controls, so failing tests print words instead of
 * enum numbers; gtest looks up PrintTo when it prints a Control.
 */
#include "support/printers.h"

#include "screen/layout.h"

namespace tribulo {

const char* NameOf(Kind kind) {
    switch (kind) {
        case Kind::None: return "no kind yet";
        case Kind::TwoAnglesGiven: return "two angles given";
        case Kind::RightOneAcuteGiven: return "right, one acute angle given";
        case Kind::IsoscelesBaseGiven: return "isosceles, base angle given";
        case Kind::IsoscelesApexGiven: return "isosceles, apex given";
        case Kind::Equilateral: return "equilateral";
        case Kind::Nature: return "nature of the triangle";
    }
    // A value outside the listed cases falls out of the switch and prints as a question mark.
    return "?";
}

const char* NameOf(Reasoning reasoning) {
    switch (reasoning) {
        case Reasoning::None: return "no reasoning yet";
        case Reasoning::AngleSum: return "angle sum";
        case Reasoning::RightTriangle: return "right triangle";
    }
    return "?";
}

// A control's name is the one its layout row gives.
std::string NameOf(Control c) { return std::string(LayoutOf(c).name); }

void PrintTo(Control c, std::ostream* os) { *os << NameOf(c); }

}  // namespace tribulo
