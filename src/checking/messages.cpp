#include "checking/messages.h"

#include <array>
#include <cstddef>

namespace tribulo {
namespace {

struct ErrorRow {
    ErrorCode code;
    std::string_view text;
};

// Each code beside its text, so that a reordering cannot pair a code with
// another code's text unnoticed: the check below runs at compile time.
constexpr ErrorRow kErrorTexts[] = {
    {ErrorCode::EmptyCell, error::kEmptyCell},
    {ErrorCode::WrongProperty, error::kWrongProperty},
    {ErrorCode::WrongSubstitution, error::kWrongSubstitution},
    {ErrorCode::WrongTotal, error::kWrongTotal},
    {ErrorCode::WrongExpression, error::kWrongExpression},
    {ErrorCode::WrongHats, error::kWrongHats},
    {ErrorCode::WrongBaseAngles, error::kWrongBaseAngles},
    {ErrorCode::WrongCommonValue, error::kWrongCommonValue},
    {ErrorCode::WrongConclusionName, error::kWrongConclusionName},
    {ErrorCode::WrongEqualityNames, error::kWrongEqualityNames},
};

constexpr bool EveryCodeOnItsOwnRow() {
    for (std::size_t i = 0; i < std::size(kErrorTexts); ++i) {
        if (static_cast<std::size_t>(kErrorTexts[i].code) != i) return false;
    }
    return true;
}
static_assert(std::size(kErrorTexts) == static_cast<std::size_t>(kErrorCodeCount), "one text for every error code");
static_assert(EveryCodeOnItsOwnRow(), "the error texts are listed in the order of their codes");

}  // namespace

std::string_view ErrorText(ErrorCode code) { return kErrorTexts[static_cast<std::size_t>(code)].text; }

}  // namespace tribulo
