#include "hints/hint_texts.h"

#include "screen/layout.h"

namespace tribulo {
namespace {

using namespace std::string_literals;

const std::string kDeg = "°";

std::string Letter(char c) { return std::string(1, c); }

char VertexOf(const Exercise& e, int angle) {
    return angle == 0 ? e.vertex1 : angle == 1 ? e.vertex2 : e.vertex3;
}

std::string Choose(std::string_view sentence) {
    return "Choisissez dans la liste : « "s + std::string(sentence) + " ».";
}

std::string Ordinal(int i) { return i == 1 ? "1re"s : std::to_string(i) + "e"; }

std::string BoxName(Box box) {
    switch (box) {
        case Box::List: return "la liste des propriétés";
        case Box::Equality1:
        case Box::Equality2:
        case Box::Equality3:
            return "la " + Ordinal(static_cast<int>(box) - static_cast<int>(Box::Equality1) + 1) +
                   " case de l'égalité";
        case Box::EqualityTotal: return "la case du total de l'égalité";
        case Box::Substitution1:
        case Box::Substitution2:
        case Box::Substitution3:
            return "la " +
                   Ordinal(static_cast<int>(box) - static_cast<int>(Box::Substitution1) + 1) +
                   " case de la ligne des mesures";
        case Box::SubstitutionTotal: return "la case du total de la ligne des mesures";
        case Box::CalculationName: return "la case du nom, ligne du calcul";
        case Box::Calculation: return "la case du calcul";
        case Box::ConclusionName: return "la case du nom, dans la conclusion";
        case Box::ConclusionMeasure: return "la case de la mesure, dans la conclusion";
        case Box::Side1: return "la 1re case de la ligne du triangle isocèle";
        case Box::Side2: return "la 2e case de la ligne du triangle isocèle";
        case Box::SideCommon: return "la case de la mesure commune";
    }
    return {};
}

bool IsEqualityBox(Box b) { return b >= Box::Equality1 && b <= Box::EqualityTotal; }
bool IsSubstitutionBox(Box b) { return b >= Box::Substitution1 && b <= Box::SubstitutionTotal; }
bool IsConclusionBox(Box b) { return b == Box::ConclusionName || b == Box::ConclusionMeasure; }

// A pointer for the row of the box, when nothing more precise was found.
std::string GeneralText(Box box, const TextFacts& f) {
    const Exercise& e = f.exercise;
    if (box == Box::List) {
        return "Relisez ce que l'énoncé dit du triangle " + e.triangleName +
               " avant de choisir une propriété dans la liste.";
    }
    if (IsEqualityBox(box)) {
        return "Vérifiez chaque case de l'égalité : un nom d'angle par case, en majuscules, la lettre "
               "du sommet au milieu, sans espace.";
    }
    if (IsSubstitutionBox(box)) {
        return "Vérifiez chaque case de la ligne des mesures : les mesures connues à la place des "
               "noms, le nom de l'angle cherché, et un chapeau sur chaque nom.";
    }
    if (box == Box::CalculationName || box == Box::Calculation) {
        return "Vérifiez la ligne du calcul : le nom " + e.angleName3 +
               ", puis le calcul tiré de la ligne du dessus, sans l'effectuer et sans espace.";
    }
    if (IsConclusionBox(box)) {
        return "Vérifiez la conclusion : le nom de l'angle cherché, puis sa mesure suivie du "
               "symbole °.";
    }
    return "Vérifiez la ligne du triangle isocèle : les noms des deux angles à la base, chacun une "
           "fois" + std::string(e.kind == Kind::IsoscelesBaseGiven ? ", puis leur mesure commune." : ".");
}

std::string Capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace

std::string Quote(std::string_view entry) {
    // Counts UTF-8 characters by their lead bytes; never cuts inside one.
    std::size_t chars = 0, cut = entry.size();
    for (std::size_t i = 0; i < entry.size(); ++i) {
        if ((static_cast<unsigned char>(entry[i]) & 0xC0) == 0x80) continue;
        if (chars == hint::kQuoteLength - 1) cut = i;
        if (++chars > hint::kQuoteLength) break;
    }
    if (chars <= hint::kQuoteLength) cut = entry.size();
    std::string quoted = "« ";
    quoted.append(entry.substr(0, cut));
    if (cut < entry.size()) quoted += "…";
    return quoted + " »";
}

std::string TallyText(int solved, int solvedWithoutHint) {
    return "Exercices réussis : " + std::to_string(solved) + ", dont " +
           std::to_string(solvedWithoutHint) + " sans indice";
}

std::array<std::string, 3> LevelTexts(Step step, const TextFacts& f) {
    const Exercise& e = f.exercise;
    const std::string& t = e.triangleName;
    const std::string v1 = Letter(e.vertex1), v2 = Letter(e.vertex2), v3 = Letter(e.vertex3);
    const std::string& a1 = e.angleName1;
    const std::string& a2 = e.angleName2;
    const std::string& a3 = e.angleName3;
    const std::string& m1 = e.measureText1;
    const bool right = f.mode == Reasoning::RightTriangle;
    const std::string hatOn3 = ", avec un chapeau au-dessus de " + a3 + " seulement.";

    switch (step) {
        case Step::ChooseProperty: {
            std::string teach;
            switch (e.kind) {
                case Kind::TwoAnglesGiven:
                    teach = "L'énoncé donne deux angles du triangle " + t +
                            ". Une propriété de la liste relie les trois angles d'un triangle : elle "
                            "donnera " + a3 + ".";
                    break;
                case Kind::RightOneAcuteGiven:
                    teach = t + " est rectangle en " + v2 +
                            ". Deux propriétés de la liste conviennent : la somme des trois angles, ou "
                            "celle des deux angles aigus " + a1 + " et " + a3 + ".";
                    break;
                default:
                    if (f.isoscelesUsed) {
                        teach = "Vous avez écrit ce que dit le triangle isocèle. Il reste la propriété "
                                "qui relie les trois angles de " + t + " : elle donnera " + a3 + ".";
                    } else {
                        const bool base = e.kind == Kind::IsoscelesBaseGiven;
                        teach = t + " est isocèle en " + (base ? v3 : v1) +
                                " : ses angles à la base, en " + (base ? v1 : v2) + " et en " +
                                (base ? v2 : v3) + ", ont la même mesure. Il faudra aussi la somme "
                                "des trois angles pour trouver " + a3 + ".";
                    }
                    break;
            }
            return {"Relisez l'énoncé : que sait-on du triangle " + t + " ?", teach,
                    Choose(e.kind == Kind::RightOneAcuteGiven ? kRightTriangleSentence
                                                              : kAngleSumSentence)};
        }
        case Step::SideRow: {
            const bool base = e.kind == Kind::IsoscelesBaseGiven;
            return {"Cette ligne traduit la propriété du triangle isocèle pour " + t +
                        " : quels angles ont la même mesure ?",
                    base ? t + " est isocèle en " + v3 +
                               " : les angles à la base ont leur sommet en " + v1 + " et en " + v2 +
                               ". Écrivez leurs noms, lettre du sommet au milieu, puis leur mesure "
                               "commune."
                         : t + " est isocèle en " + v1 +
                               " : les angles à la base ont leur sommet en " + v2 + " et en " + v3 +
                               ". Écrivez leurs deux noms, la lettre du sommet au milieu.",
                    base ? "Écrivez : " + a1 + " = " + a2 + " = " + e.degreeText1 + "."
                         : "Écrivez : " + a2 + " = " + a3 + "."};
        }
        case Step::Equality:
            return {"Écrivez ce que dit la propriété choisie pour le triangle " + t +
                        ", avec les noms de ses angles, sans aucune mesure.",
                    right ? t + " est rectangle en " + v2 + " : les deux angles aigus, en " + v1 +
                                " et en " + v3 + ", font 90 à eux deux. Écrivez leurs noms, la lettre "
                                "du sommet au milieu, puis le total 90."
                          : "La somme des trois angles de " + t + " est 180 : écrivez l'angle en " +
                                v1 + ", l'angle en " + v2 + " et l'angle en " + v3 +
                                ", la lettre du sommet au milieu, puis le total 180.",
                    right ? "Écrivez : " + a1 + " + " + a3 + " = 90."
                          : "Écrivez : " + a1 + " + " + a2 + " + " + a3 + " = 180."};
        case Step::Substitution: {
            const std::string point =
                "Recopiez l'égalité du dessus en mettant à la place de chaque nom d'angle connu sa "
                "mesure. Les autres noms restent, avec un chapeau.";
            const std::string keep = a3 + " est cherché : son nom reste, avec un chapeau ; pas de "
                                          "chapeau sur une mesure.";
            if (right) {
                return {point, "L'énoncé donne " + a1 + " = " + e.degreeText1 + ". " + keep,
                        "Écrivez : " + m1 + " + " + a3 + " = 90" + hatOn3};
            }
            switch (e.kind) {
                case Kind::TwoAnglesGiven:
                    return {point,
                            "L'énoncé donne " + a1 + " = " + e.degreeText1 + " et " + a2 + " = " +
                                e.degreeText2 + ". " + keep,
                            "Écrivez : " + m1 + " + " + e.measureText2 + " + " + a3 + " = 180" + hatOn3};
                case Kind::RightOneAcuteGiven:
                    return {point,
                            "L'énoncé donne " + a1 + " = " + e.degreeText1 + " et l'angle droit " +
                                a2 + " = 90°. " + keep,
                            "Écrivez : " + m1 + " + 90 + " + a3 + " = 180" + hatOn3};
                case Kind::IsoscelesBaseGiven:
                    return {point,
                            "L'énoncé donne " + a1 + " = " + e.degreeText1 + " ; " + a2 +
                                ", l'autre angle à la base, a la même mesure. " + keep,
                            "Écrivez : " + m1 + " + " + m1 + " + " + a3 + " = 180" + hatOn3};
                default:
                    return {point,
                            "L'énoncé donne " + a1 + " = " + e.degreeText1 + ". " + a2 + " et " + a3 +
                                " ne sont pas donnés : leurs noms restent, chacun avec un chapeau ; "
                                "pas de chapeau sur une mesure.",
                            "Écrivez : " + m1 + " + " + a2 + " + " + a3 +
                                " = 180, avec un chapeau au-dessus de " + a2 + " et de " + a3 +
                                " seulement."};
            }
        }
        case Step::EqualityReason:
        case Step::HalvingReason: {
            const bool base = e.kind == Kind::IsoscelesBaseGiven;
            const std::string isosceles = t + " est isocèle en " + (base ? v3 : v1) +
                                          " : ses angles à la base, " + (base ? a1 : a2) + " et " +
                                          (base ? a2 : a3) + ", ont la même mesure. ";
            std::string point, teach;
            if (step == Step::EqualityReason) {
                point = std::string("Vous avez écrit deux fois ") +
                        (base ? "la même mesure" : "le même angle") +
                        ". Une propriété de la liste le justifie : laquelle parle d'angles de même "
                        "mesure ?";
                teach = isosceles + (base ? "C'est pour cela que " + m1 + " s'écrit deux fois."
                                          : "C'est pour cela que " + a3 + " peut remplacer " + a2 + ".");
            } else {
                point = base ? "Votre calcul compte deux fois la même mesure. Une propriété de la liste "
                               "le justifie : laquelle parle d'angles de même mesure ?"
                             : "Votre calcul divise par 2 : il partage un reste entre deux angles. "
                               "Quelle propriété de la liste dit que ces angles sont égaux ?";
                teach = isosceles + (base ? "C'est ce qui permet de compter " + m1 + " deux fois."
                                          : "C'est ce qui permet de diviser par 2.");
            }
            return {point, teach, Choose(kIsoscelesSentence)};
        }
        case Step::Calculation: {
            const std::string point = "Écrivez le nom de l'angle cherché, puis le calcul qui donne sa "
                                      "mesure, tiré de la ligne du dessus, sans l'effectuer.";
            const std::string how = "Écrivez ce calcul sans le faire et sans espace, le nom " + a3 +
                                    " à gauche.";
            if (right) {
                return {point,
                        a3 + " et " + a1 + " font 90 à eux deux, et " + a1 + " = " + e.degreeText1 +
                            " : " + a3 + " vaut 90 moins " + m1 + ". " + how,
                        "Écrivez : " + a3 + " = 90-" + m1 + "."};
            }
            switch (e.kind) {
                case Kind::IsoscelesBaseGiven:
                    return {point,
                            a3 + ", c'est 180 moins deux fois " + m1 +
                                ", la mesure des angles à la base. " + how,
                            "Écrivez : " + a3 + " = 180-2x" + m1 + "."};
                case Kind::IsoscelesApexGiven:
                    return {point,
                            "Les angles à la base " + a2 + " et " + a3 + " se partagent ce qui reste de "
                            "180 une fois retirés les " + m1 + " de " + a1 + " : " + a3 +
                                " en est la moitié. Écrivez ce calcul sans le faire.",
                            "Écrivez : " + a3 + " = (180-" + m1 + ")/2."};
                default:
                    return {point,
                            a3 + ", c'est 180 moins les deux mesures connues, " + m1 + " et " +
                                e.measureText2 + ". " + how,
                            "Écrivez : " + a3 + " = 180-(" + m1 + "+" + e.measureText2 + ")."};
            }
        }
        case Step::Conclusion:
            return {"Effectuez le calcul de la ligne du dessus : son résultat est la mesure de l'angle "
                    "cherché. N'oubliez pas l'unité.",
                    "Calculez " + Quote(f.calculation) + " : vous obtenez la mesure de " + a3 +
                        ", en degrés. Écrivez " + a3 + ", puis ce nombre suivi du symbole °.",
                    "Écrivez : " + a3 + " = " + e.degreeText3 + "."};
        case Step::None:
        case Step::Solved: break;
    }
    return {};
}

std::string DiagnosisText(const FaultFacts& d, const TextFacts& f) {
    const Exercise& e = f.exercise;
    const std::string box = BoxName(d.box);
    const std::string in = "Dans " + box + ", ";
    const std::string q = Quote(d.entry);
    const std::string named = d.angle >= 0 ? Letter(VertexOf(e, d.angle)) : std::string();
    const std::string v1 = Letter(e.vertex1), v2 = Letter(e.vertex2), v3 = Letter(e.vertex3);

    switch (d.fault) {
        case Fault::General: return GeneralText(d.box, f);
        case Fault::EmptyBox: return Capitalised(box) + " est vide : remplissez-la avant de valider.";
        case Fault::TooLong:
            return in + "le texte est bien trop long (" + q +
                   ") : effacez-le et écrivez seulement ce que demande la case.";
        case Fault::SpaceInEntry: return in + q + " contient un espace. Ne tapez pas d'espace.";
        case Fault::NotCapitals: return in + q + " : un nom d'angle s'écrit en lettres majuscules.";
        case Fault::NotAnAngle:
            return in + q + " n'est pas un angle du triangle " + e.triangleName +
                   " : un nom d'angle s'écrit avec ses trois lettres " + v1 + ", " + v2 + " et " + v3 +
                   ", chacune une fois.";
        case Fault::VertexNotInMiddle:
            return in + q + " désigne l'angle en " + named +
                   " : la lettre du sommet s'écrit au milieu du nom. L'angle cherché a son sommet en " +
                   v3 + ".";
        case Fault::OtherAngle:
            return in + q + " désigne l'angle en " + named +
                   ", pas l'angle cherché : celui-ci a son sommet en " + v3 + ".";
        case Fault::RightAngleNamed:
            return in + q + " désigne l'angle droit, en " + v2 +
                   " : cette égalité porte sur les deux angles aigus.";
        case Fault::NameTwice:
            return in + q + " désigne un angle déjà écrit dans une autre case : chaque angle ne "
                            "s'écrit qu'une fois.";
        case Fault::MeasureInsteadOfName:
            return in + q + " est une mesure : sur cette ligne, écrivez des noms d'angles.";
        case Fault::MeasureOfUnknownAngle:
            return in + q + " : l'énoncé ne donne pas cette mesure. Un angle dont la mesure n'est pas "
                            "donnée garde son nom, avec un chapeau.";
        case Fault::KnownAngleNotReplaced:
            return in + q + " est un angle dont vous connaissez la mesure : mettez cette mesure à la "
                            "place de son nom.";
        case Fault::WrongMeasure:
            return in + q + " n'est pas une mesure donnée par l'énoncé : relisez-le.";
        case Fault::DegreeMix:
            if (d.box == Box::Calculation) {
                return in + q + " met le symbole ° après certains nombres seulement : mettez-le "
                                "après tous, ou après aucun.";
            }
            return in + q + (d.entryHasDegree ? " a le symbole °, mais pas le total"
                                              : " n'a pas le symbole °, mais le total l'a") +
                   " : mettez-le après toutes les mesures, total compris, ou après aucune.";
        case Fault::HatOverMeasure:
            return in + q + " porte un chapeau, qui se met sur un nom d'angle, pas sur une "
                            "mesure : cliquez au-dessus pour l'enlever.";
        case Fault::NameWithoutHat:
            return in + q + " est un nom d'angle : il lui faut un chapeau. Cliquez au-dessus de la "
                            "case pour le mettre.";
        case Fault::ResultInsteadOfCalculation:
            return in + q + " est un résultat : écrivez le calcul qui le donne, sans l'effectuer.";
        case Fault::NameInCalculation:
            return in + q + " contient un nom d'angle : écrivez le calcul avec des nombres seulement.";
        case Fault::WrongTotal: {
            if (d.box == Box::Calculation) {
                return in + q + " ne part pas de " + (f.mode == Reasoning::RightTriangle ? "90" : "180") +
                       ", " + (f.mode == Reasoning::RightTriangle
                                   ? "la somme des deux angles aigus."
                                   : "la somme des trois angles du triangle.");
            }
            if (f.mode == Reasoning::RightTriangle) {
                return in + q + " ne convient pas : les deux angles aigus d'un triangle rectangle font "
                                "90 à eux deux" +
                       std::string(IsEqualityBox(d.box) ? ", et ce total s'écrit 90, sans °." : ".");
            }
            return in + q + " ne convient pas : la somme des trois angles d'un triangle est 180.";
        }
        case Fault::MissingUnit:
            return in + q + " n'a pas d'unité : ajoutez le symbole ° juste après le nombre.";
        case Fault::WrongUnit:
            return in + q + " : l'unité s'écrit avec le symbole °, juste après le nombre.";
        case Fault::WrongConclusionMeasure:
            return in + q + " n'est pas la mesure de " + e.angleName3 + " : refaites le calcul " +
                   Quote(f.calculation) + " de la ligne du dessus.";
        case Fault::PropertyDoesNotFit:
            if (d.justification) {
                return in + q + " ne parle pas d'angles de même mesure : cette propriété ne justifie "
                                "pas ce que vous avez écrit.";
            }
            if (d.entry == kRightTriangleSentence) {
                if (IsIsosceles(e.kind)) {
                    return "Le triangle " + e.triangleName + " est isocèle en " +
                           (e.kind == Kind::IsoscelesBaseGiven ? v3 : v1) +
                           ", pas rectangle : la propriété des angles aigus complémentaires ne "
                           "s'applique pas.";
                }
                return "L'énoncé ne dit pas que " + e.triangleName +
                       " est rectangle : la propriété des angles aigus complémentaires ne s'applique "
                       "pas.";
            }
            if (e.kind == Kind::RightOneAcuteGiven) {
                return "Le triangle " + e.triangleName + " est rectangle en " + v2 +
                       ", pas isocèle : la propriété du triangle isocèle ne s'applique pas.";
            }
            return "L'énoncé ne dit pas que " + e.triangleName +
                   " est isocèle : la propriété du triangle isocèle ne s'applique pas.";
        case Fault::PropertyAlreadyUsed:
            return "Vous avez déjà utilisé la propriété du triangle isocèle, sur la ligne du haut. "
                   "Choisissez maintenant celle qui relie les trois angles du triangle.";
        case Fault::NotBaseAngle: {
            const bool base = e.kind == Kind::IsoscelesBaseGiven;
            return in + q + " désigne l'angle en " + named +
                   ", le sommet principal : les angles à la base ont leur sommet en " +
                   (base ? v1 : v2) + " et en " + (base ? v2 : v3) + ".";
        }
    }
    return GeneralText(d.box, f);
}

}  // namespace tribulo
