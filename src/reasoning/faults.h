#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exercise/exercise.h"
#include "reasoning/reasoning_state.h"
#include "reasoning/verdict.h"

namespace tribulo {

// What each check of a row finds wrong, box by box, once it has refused the
// row, read the way the check reads it: a row whose terms come in any order
// by the best placement of its entries on its targets (the check's own
// placements), a total or a calculation against its accepted texts. Jouer
// calls the finder of the check that refused, so the faults always agree
// with the message the pupil got.

// A row's boxes as the pupil sees them, left to right, each with its Box.
struct Boxed {
    Box box;
    std::string_view text;
};

// An entry as it would read without its spaces, or with its small letters
// made capitals: what a finder tries to tell a space or a small letter from
// a wrong answer.
std::string WithoutSpaces(std::string_view t);
std::string Upper(std::string_view t);

// The first empty box, in the row's order.
std::vector<Finding> EmptyBoxFaults(const std::vector<Boxed>& boxes);

// The total of the equality row or of the measures row, against its
// accepted texts (the first, bare, is the one to show).
std::vector<Finding> TotalFaults(const Exercise& e, const Boxed& total,
                                 const std::vector<std::string>& accepted);

// The names of the equality row, which must be the angles `wanted` (by
// vertex) in any order; of two placements as good, the one in the order of
// `wanted` is read.
std::vector<Finding> EqualityNameFaults(const Exercise& e, const std::vector<Boxed>& names,
                                        const std::vector<int>& wanted);

// The terms of the measures row, in any order. `above` is the equality
// row's name over each term, the order read first of two as good; `total`
// the row's total, which says whether the measures carry "°".
struct Term {
    Boxed boxed;
    std::string_view above;
    bool hat = false;
};
std::vector<Finding> SubstitutionTermFaults(const Exercise& e, Reasoning mode,
                                            const std::vector<Term>& terms, std::string_view total);
std::vector<Finding> HatFaults(const Exercise& e, const std::vector<Term>& terms);

// The measures row of an equilateral triangle: each term the asked angle,
// whose measure no one gives.
std::vector<Finding> EquilateralTermFaults(const Exercise& e, const std::vector<Term>& terms);

// A box that must name the asked angle (the calculation's, the conclusion's).
std::vector<Finding> AskedNameFaults(const Exercise& e, const Boxed& name);

// The calculation, against every form the row accepts.
std::vector<Finding> CalculationFaults(const Exercise& e, Reasoning mode, const Boxed& calculation,
                                       const std::vector<std::string>& accepted);

// The conclusion's measure, which must be the asked angle's with its unit.
std::vector<Finding> ConclusionMeasureFaults(const Exercise& e, const Boxed& measure);

// The side row's two names, which must be the base angles.
std::vector<Finding> BaseAngleFaults(const Exercise& e, const Boxed& first, const Boxed& second);
// The side row's common measure of the base angles.
std::vector<Finding> CommonValueFaults(const Exercise& e, const Boxed& common);

}  // namespace tribulo
