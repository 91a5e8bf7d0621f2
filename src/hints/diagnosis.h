#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "hints/step.h"

namespace tribulo {

// The box a diagnosis points at.
enum class Box : std::uint8_t {
    List,
    Equality1, Equality2, Equality3, EqualityTotal,
    Substitution1, Substitution2, Substitution3, SubstitutionTotal,
    CalculationName, Calculation,
    ConclusionName, ConclusionMeasure,
    Side1, Side2, SideCommon,
};

// What is wrong in the pupil's entries, as the diagnosis names it.
enum class Fault : std::uint8_t {
    General,                 // nothing specific found: a pointer for the box
    EmptyBox,
    TooLong,                 // far longer than anything the box accepts
    SpaceInEntry,
    NotCapitals,
    NotAnAngle,              // not a name of an angle of this triangle
    VertexNotInMiddle,       // the asked vertex written first: another angle
    OtherAngle,              // another angle of the triangle than the one wanted
    RightAngleNamed,         // the right angle among the acute ones
    NameTwice,
    MeasureInsteadOfName,    // a measure in a row of names
    MeasureOfUnknownAngle,   // a measure the statement does not give, for an unknown angle
    KnownAngleNotReplaced,
    WrongMeasure,            // a measure the statement does not give
    DegreeMix,               // "°" on some measures and not on others
    HatOverMeasure,
    NameWithoutHat,
    ResultInsteadOfCalculation,
    NameInCalculation,
    WrongTotal,
    MissingUnit,
    WrongUnit,
    WrongConclusionMeasure,
    PropertyDoesNotFit,
    PropertyAlreadyUsed,
    NotBaseAngle,            // the apex in the side row
};

// The pupil's entries at a refused try. Only the start of each entry is kept:
// nothing the boxes accept is long, and a quote never runs past 30 characters.
struct Entry {
    static constexpr std::size_t kKept = 128;
    std::string head;
    std::size_t size = 0;

    Entry() = default;
    explicit Entry(std::string_view text);
    bool Long() const;
};

struct Entries {
    Step step = Step::None;
    std::array<Entry, 16> boxes;   // by editSlots index, 1..15 ("slots" is a word Qt takes)
    std::array<bool, 3> hats{};    // over the substitution row's three terms
    Entry list;                    // the list's text

    const Entry& At(SlotIndex slot) const { return boxes[slot.value]; }
    Entry& At(SlotIndex slot) { return boxes[slot.value]; }
};

Entries ReadEntries(const HintView& view, Step step);

struct Diagnosis {
    Fault fault = Fault::General;
    Box box = Box::List;
    std::string text;
};

// What is wrong in the entries of a refused try, for the exercise in view.
// Cheap whatever was pasted: each entry is read once, from its kept start.
Diagnosis Diagnose(const Entries& entries, const HintView& view);

}  // namespace tribulo
