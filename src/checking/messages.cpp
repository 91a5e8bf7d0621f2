#include "checking/messages.h"

#include <array>
#include <string>

#include "ui/screen.h"

namespace tribulo {
namespace {

constexpr std::array<std::string_view, kErrorCodeCount> kErrorTexts = {
    "Complétez toutes les cases.",
    "Cette propriété n'est pas adaptée.",
    "Somme erronée. Vérifiez que vous avez écrit des noms corrects et que vous avez remplacé "
    "toutes les valeurs possibles. Si vous écrivez le symbole \"°\", écrivez-le pour toutes les "
    "mesures.",
    "Total erroné.",
    "Expression à revoir.",
    "Placez les chapeaux où il faut.",
    "Les noms des angles ne sont pas corrects.",
    "La valeur finale n'est pas correcte.",
    "Le nom de l'angle n'est pas correct.",
    "Somme erronée. Vérifiez les noms de chaque angle. Ne tapez pas d'espace.",
};

}  // namespace

std::string_view ErrorText(ErrorCode code) { return kErrorTexts[static_cast<std::size_t>(code)]; }

void ShowError(Screen& screen, ErrorCode code) { screen.ShowMessage(std::string(ErrorText(code))); }

}  // namespace tribulo
