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
    {ErrorCode::EmptyCell, "Complétez toutes les cases."},
    {ErrorCode::WrongProperty, "Cette propriété n'est pas adaptée."},
    {ErrorCode::WrongSubstitution,
     "Somme erronée. Vérifiez que vous avez écrit des noms corrects et que vous avez remplacé "
     "toutes les valeurs possibles. Si vous écrivez le symbole \"°\", écrivez-le pour toutes les "
     "mesures."},
    {ErrorCode::WrongTotal, "Total erroné."},
    {ErrorCode::WrongExpression, "Expression à revoir."},
    {ErrorCode::WrongHats, "Placez les chapeaux où il faut."},
    {ErrorCode::WrongBaseAngles, "Les noms des angles ne sont pas corrects."},
    {ErrorCode::WrongCommonValue, "La valeur finale n'est pas correcte."},
    {ErrorCode::WrongConclusionName, "Le nom de l'angle n'est pas correct."},
    {ErrorCode::WrongEqualityNames,
     "Somme erronée. Vérifiez les noms de chaque angle. Ne tapez pas d'espace."},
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
