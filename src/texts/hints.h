/*
 * Holds every text of the hints and of the diagnoses of a refused try, as templates for Fill,
 * grouped by step: the property choice, the isosceles side row, the equality, the measures row,
 * the calculation, the conclusion and the nature. Each "{name}" is replaced in one pass by the
 * value the caller gives, and a name given no value stays written as it is. Names compare exactly,
 * so {Case} and {case} are two separate fill-ins. An inserted value is never read again, so a text
 * made of two templates needs its inner one filled first.
 */
#pragma once

#include <string_view>

// The hints' texts, whole, each with its named fill-ins:
//   {triangle} RST   {s1} {s2} {s3} the vertices   {a1} {a2} {a3} the angles
//   (a3 the asked one)   {m1} {m2} the given measures, bare   {d1} {d2} {d3}
//   with "°"   {case} the box, as in kBoxNames   {saisie} the entry, quoted
//   {sommet} the vertex of the angle the entry names   {attendu} what the
//   box's place wants   {calcul} the accepted calculation, quoted
//   {forme} a calculation to type   {phrase} a sentence of the list   {total} 180 or 90   {nombre} a number
//   of the entry   {signe} a sign of the entry   {base1} {base2} the base
//   angles' vertices   {apex} the apex
namespace tribulo::hint {

// It has no fill-in, so Fill returns it unchanged.
inline constexpr std::string_view kTryFirst = "Essayez d'abord avec cet indice, puis redemandez-en un.";
// Names the same two ways to ask for a hint as the window's Indice button and its F1 key.
inline constexpr std::string_view kInvitation =
    "Vous bloquez sur cette étape ? Demandez un indice : bouton « Indice » ou touche F1.";
// Both counts are given as text. With {resolus} 5 and {sans} 3 this reads "Exercices réussis : 5,
// dont 3 sans indice".
inline constexpr std::string_view kTally = "Exercices réussis : {resolus}, dont {sans} sans indice";
// Wraps a text in French guillemets, with their inner spaces. The cut form puts "…" just before
// the closing mark, so a shortened entry still shows that it was cut.
inline constexpr std::string_view kQuote = "« {texte} »";
inline constexpr std::string_view kQuoteCut = "« {texte}… »";

// How the pupil types what the hints ask for, said where they ask it.

// The boxes, as the hints name them and the screen reader hears them: by
// their place in the row the pupil sees.
inline constexpr std::string_view kBoxList = "la liste des propriétés";
// These are the values for {case}. Each opens with a lower-case article so that it reads inside
// "Dans {case}, …", and each names its box by its place in the row the pupil sees.
inline constexpr std::string_view kBoxEquality1 = "la 1re case de l'égalité";
inline constexpr std::string_view kBoxEquality2 = "la 2e case de l'égalité";
inline constexpr std::string_view kBoxEquality3 = "la 3e case de l'égalité";
inline constexpr std::string_view kBoxEqualityTotal = "la case du total de l'égalité";
inline constexpr std::string_view kBoxSubstitution1 = "la 1re case de la ligne des mesures";
inline constexpr std::string_view kBoxSubstitution2 = "la 2e case de la ligne des mesures";
inline constexpr std::string_view kBoxSubstitution3 = "la 3e case de la ligne des mesures";
// The two total boxes take 90 or 180, the {total} that kWrongTotalRight and kWrongTotalSum name.
inline constexpr std::string_view kBoxSubstitutionTotal = "la case du total de la ligne des mesures";
inline constexpr std::string_view kBoxCalculationName = "la case du nom, ligne du calcul";
inline constexpr std::string_view kBoxCalculation = "la case du calcul";
inline constexpr std::string_view kBoxConclusionName = "la case du nom, dans la conclusion";
inline constexpr std::string_view kBoxConclusionMeasure = "la case de la mesure, dans la conclusion";
// In the Base form of the side row, the third box takes the base angles' common measure. The Apex
// form stops at the two names, as kSideRowApex shows.
inline constexpr std::string_view kBoxSide1 = "la 1re case de la ligne du triangle isocèle";
inline constexpr std::string_view kBoxSide2 = "la 2e case de la ligne du triangle isocèle";
inline constexpr std::string_view kBoxSideCommon = "la case de la mesure commune";
// The nature row's boxes: its list, the vertex box, and three reason boxes, which kReasonGap asks
// to fill in order.
inline constexpr std::string_view kBoxNature = "la liste des natures";
inline constexpr std::string_view kBoxNatureVertex = "la case du sommet";
inline constexpr std::string_view kBoxNatureReason1 = "la 1re case de la justification";
inline constexpr std::string_view kBoxNatureReason2 = "la 2e case de la justification";
inline constexpr std::string_view kBoxNatureReason3 = "la 3e case de la justification";

// ---- Level 1, 2 and 3 of each step ----

inline constexpr std::string_view kChoosePoint = "Relisez l'énoncé : que sait-on du triangle {triangle} ?";
// Two angles are given and the sum of the three gives {a3}. The Right, Isosceles and Equilateral
// texts give the same step for a triangle the statement calls right, isosceles or equilateral.
inline constexpr std::string_view kChooseTeachAny =
    "L'énoncé donne deux angles du triangle {triangle}. Une propriété de la liste relie les trois "
    "angles d'un triangle : elle donnera {a3}.";
// In every Right text, {s2} is the right angle's vertex and {a1} and {a3} are the two acute
// angles. Either listed property then leads to {a3}.
inline constexpr std::string_view kChooseTeachRight =
    "{triangle} est rectangle en {s2}. Deux propriétés de la liste conviennent : la somme des trois "
    "angles, ou celle des deux angles aigus {a1} et {a3}.";
// Used once the isosceles property has been cited: only the sum of the three angles is left, as
// kPropertyAlreadyUsed also says.
inline constexpr std::string_view kChooseTeachIsoscelesUsed =
    "Vous avez écrit ce que dit le triangle isocèle. Il reste la propriété qui relie les trois angles "
    "de {triangle} : elle donnera {a3}.";
// {apex} is the principal vertex, and {base1} and {base2} are the vertices of the base angles. The
// hint says that both properties will be needed.
inline constexpr std::string_view kChooseTeachIsosceles =
    "{triangle} est isocèle en {apex} : ses angles à la base, en {base1} et en {base2}, ont la même "
    "mesure. Il faudra aussi la somme des trois angles pour trouver {a3}.";
// {phrase} is one whole sentence of the property list, put inside guillemets.
inline constexpr std::string_view kChoose = "Choisissez dans la liste : « {phrase} ».";

// This is level 1 of the side row. The Teach texts below are level 2 and the Row texts level 3,
// which give the whole line to type.
inline constexpr std::string_view kSidePoint =
    "Cette ligne traduit la propriété du triangle isocèle pour {triangle} : quels angles ont la même "
    "mesure ?";
// Base: a base angle is given, so the row ends with the common measure. Apex: the apex angle is
// given, so the row holds only the two base angles' names.
inline constexpr std::string_view kSideTeachBase =
    "{triangle} est isocèle en {apex} : les angles à la base ont leur sommet en {base1} et en "
    "{base2}. Écrivez leurs noms, lettre du sommet au milieu, puis leur mesure commune.";
inline constexpr std::string_view kSideTeachApex =
    "{triangle} est isocèle en {apex} : les angles à la base ont leur sommet en {base1} et en "
    "{base2}. Écrivez leurs deux noms, la lettre du sommet au milieu.";
// With {a1} "SRT", {a2} "RTS" and {d1} "40°" this reads "Écrivez : SRT = RTS = 40°.". {d1} carries
// the "°" while {m1} is bare.
inline constexpr std::string_view kSideRowBase = "Écrivez : {a1} = {a2} = {d1}.";
// In the Apex texts the base angles are {a2} and {a3}, not {a1} and {a2}, since {a1} is the given
// apex angle.
inline constexpr std::string_view kSideRowApex = "Écrivez : {a2} = {a3}.";

// Level 1 of the equality asks for angle names only. Measures come on the next row.
inline constexpr std::string_view kEqualityPoint =
    "Écrivez ce que dit la propriété choisie pour le triangle {triangle}, avec les noms de ses angles, "
    "sans aucune mesure.";
// For a right triangle the row has two terms and the total 90. The right angle at {s2} stays out
// of it.
inline constexpr std::string_view kEqualityTeachRight =
    "{triangle} est rectangle en {s2} : les deux angles aigus, en {s1} et en {s3}, font 90 à eux "
    "deux. Écrivez leurs noms, la lettre du sommet au milieu, puis le total 90.";
// The three angles are named in vertex order s1, s2, s3, the same order as kEqualityRowSum.
inline constexpr std::string_view kEqualityTeachSum =
    "La somme des trois angles de {triangle} est 180 : écrivez l'angle en {s1}, l'angle en {s2} et "
    "l'angle en {s3}, la lettre du sommet au milieu, puis le total 180.";
// For RST right at S, with {a1} "SRT" and {a3} "RTS", this reads "Écrivez : SRT + RTS = 90.".
inline constexpr std::string_view kEqualityRowRight = "Écrivez : {a1} + {a3} = 90.";
// With the same names and {a2} "RST" this reads "Écrivez : SRT + RST + RTS = 180.".
inline constexpr std::string_view kEqualityRowSum = "Écrivez : {a1} + {a2} + {a3} = 180.";

// Level 1 of the measures row: known names become measures, and unknown names keep a hat.
inline constexpr std::string_view kSubstitutionPoint =
    "Recopiez l'égalité du dessus en mettant à la place de chaque nom d'angle connu sa mesure. Les "
    "autres noms restent, avec un chapeau.";
// Right: only {a1} is given, so {a3} is the one name left under a hat.
inline constexpr std::string_view kSubstitutionTeachRight =
    "L'énoncé donne {a1} = {d1}. {a3} est cherché : son nom reste, avec un chapeau ; pas de chapeau "
    "sur une mesure.";
inline constexpr std::string_view kSubstitutionTeachAny =
    "L'énoncé donne {a1} = {d1} et {a2} = {d2}. {a3} est cherché : son nom reste, avec un chapeau ; "
    "pas de chapeau sur une mesure.";
// A right triangle worked with the sum of three angles. The right angle's 90 is a known measure,
// so it replaces {a2} as a given one would.
inline constexpr std::string_view kSubstitutionTeachRightBySum =
    "L'énoncé donne {a1} = {d1} et l'angle droit {a2} = 90°. {a3} est cherché : son nom reste, avec "
    "un chapeau ; pas de chapeau sur une mesure.";
// Base: {a2} shares {a1}'s measure, so both names are replaced by the same number.
inline constexpr std::string_view kSubstitutionTeachBase =
    "L'énoncé donne {a1} = {d1} ; {a2}, l'autre angle à la base, a la même mesure. {a3} est cherché : "
    "son nom reste, avec un chapeau ; pas de chapeau sur une mesure.";
// Apex: only the apex angle is given, so two names keep their hats.
inline constexpr std::string_view kSubstitutionTeachApex =
    "L'énoncé donne {a1} = {d1}. {a2} et {a3} ne sont pas donnés : leurs noms restent, chacun avec un "
    "chapeau ; pas de chapeau sur une mesure.";
// With {m1} 35 the row is "35 + RTS = 90", and the asked angle comes out at 90 − 35 = 55.
inline constexpr std::string_view kSubstitutionRowRight =
    "Écrivez : {m1} + {a3} = 90, avec un chapeau au-dessus de {a3} seulement.";
// With {m1} 50 and {m2} 60, {a3} comes out at 180 − 50 − 60 = 70.
inline constexpr std::string_view kSubstitutionRowAny =
    "Écrivez : {m1} + {m2} + {a3} = 180, avec un chapeau au-dessus de {a3} seulement.";
inline constexpr std::string_view kSubstitutionRowRightBySum =
    "Écrivez : {m1} + 90 + {a3} = 180, avec un chapeau au-dessus de {a3} seulement.";
// {m1} is written twice because the two base angles share it. With 40, {a3} is 180 − 2 × 40 = 100.
inline constexpr std::string_view kSubstitutionRowBase =
    "Écrivez : {m1} + {m1} + {a3} = 180, avec un chapeau au-dessus de {a3} seulement.";
// Only the apex measure is known. With {m1} 40 each base angle is (180 − 40) / 2 = 70, and both
// names keep their hats.
inline constexpr std::string_view kSubstitutionRowApex =
    "Écrivez : {m1} + {a2} + {a3} = 180, avec un chapeau au-dessus de {a2} et de {a3} seulement.";

// These speak of an equality or measures row that writes one measure twice (Base) or puts one
// angle in another's place (Apex). Both point to the property about angles of equal measure.
inline constexpr std::string_view kEqualityReasonPointBase =
    "Vous avez écrit deux fois la même mesure. Une propriété de la liste le justifie : laquelle parle "
    "d'angles de même mesure ?";
inline constexpr std::string_view kEqualityReasonPointApex =
    "Vous avez écrit deux fois le même angle. Une propriété de la liste le justifie : laquelle parle "
    "d'angles de même mesure ?";
// {a1} and {a2} are the base angles here, against {a2} and {a3} in the Apex form, as in the side
// row texts.
inline constexpr std::string_view kEqualityReasonTeachBase =
    "{triangle} est isocèle en {apex} : ses angles à la base, {a1} et {a2}, ont la même mesure. "
    "C'est pour cela que {m1} s'écrit deux fois.";
inline constexpr std::string_view kEqualityReasonTeachApex =
    "{triangle} est isocèle en {apex} : ses angles à la base, {a2} et {a3}, ont la même mesure. "
    "C'est pour cela que {a3} peut remplacer {a2}.";
// The same question, asked of the calculation: counting {m1} twice (Base) or dividing by 2 (Apex)
// rests on the base angles being equal.
inline constexpr std::string_view kHalvingReasonPointBase =
    "Votre calcul compte deux fois la même mesure. Une propriété de la liste le justifie : laquelle "
    "parle d'angles de même mesure ?";
inline constexpr std::string_view kHalvingReasonPointApex =
    "Votre calcul divise par 2 : il partage un reste entre deux angles. Quelle propriété de la liste "
    "dit que ces angles sont égaux ?";
inline constexpr std::string_view kHalvingReasonTeachBase =
    "{triangle} est isocèle en {apex} : ses angles à la base, {a1} et {a2}, ont la même mesure. "
    "C'est ce qui permet de compter {m1} deux fois.";
inline constexpr std::string_view kHalvingReasonTeachApex =
    "{triangle} est isocèle en {apex} : ses angles à la base, {a2} et {a3}, ont la même mesure. "
    "C'est ce qui permet de diviser par 2.";

// Level 1 of the calculation: the asked angle's name, then the expression, left unevaluated.
inline constexpr std::string_view kCalculationPoint =
    "Écrivez le nom de l'angle cherché, puis le calcul qui donne sa mesure, tiré de la ligne du "
    "dessus, sans l'effectuer.";
// {a3} = 90 − {m1}. With {m1} 35 the pupil types 90 minus 35 without working it out.
inline constexpr std::string_view kCalculationTeachRight =
    "{a3} et {a1} font 90 à eux deux, et {a1} = {d1} : {a3} vaut 90 moins {m1}. Écrivez ce calcul "
    "sans le faire et sans espace, le nom {a3} à gauche.";
// With {m1} 40 the expression stands for 180 − 2 × 40, that is 100.
inline constexpr std::string_view kCalculationTeachBase =
    "{a3}, c'est 180 moins deux fois {m1}, la mesure des angles à la base. Écrivez ce calcul sans le "
    "faire et sans espace, le nom {a3} à gauche.";
// {a3} is half of what 180 leaves once {a1}'s {m1} is taken away. This text, unlike the others,
// does not ask for no spaces.
inline constexpr std::string_view kCalculationTeachApex =
    "Les angles à la base {a2} et {a3} se partagent ce qui reste de 180 une fois retirés les {m1} de "
    "{a1} : {a3} en est la moitié. Écrivez ce calcul sans le faire.";
// With {m1} 50 and {m2} 60 the expression stands for 180 − 50 − 60.
inline constexpr std::string_view kCalculationTeachAny =
    "{a3}, c'est 180 moins les deux mesures connues, {m1} et {m2}. Écrivez ce calcul sans le faire "
    "et sans espace, le nom {a3} à gauche.";
// {forme} is put in exactly as the caller gives it. The asked angle's name stands on the left, as
// the Teach texts require.
inline constexpr std::string_view kCalculationRow = "Écrivez : {a3} = {forme}.";

// Level 1 of the conclusion: work out the calculation and write the unit.
inline constexpr std::string_view kConclusionPoint =
    "Effectuez le calcul de la ligne du dessus : son résultat est la mesure de l'angle cherché. "
    "N'oubliez pas l'unité.";
// {calcul} arrives already quoted. {a3} appears twice: once as what the result measures and once
// as what to type.
inline constexpr std::string_view kConclusionTeach =
    "Calculez {calcul} : vous obtenez la mesure de {a3}, en degrés. Écrivez {a3}, puis ce nombre "
    "suivi du symbole ° (touches Maj et « ) », à droite du 0).";
// {d3} carries the "°". With {a3} "RTS" and 70° this reads "Écrivez : RTS = 70°.".
inline constexpr std::string_view kConclusionRow = "Écrivez : {a3} = {d3}.";

// ---- The diagnosis of a refused try: its box, its fault, the entry ----

inline constexpr std::string_view kGeneralList =
    "Relisez ce que l'énoncé dit du triangle {triangle} avant de choisir une propriété dans la liste.";
// The General texts name neither a box nor an entry: each recalls the rules of a whole row.
inline constexpr std::string_view kGeneralEquality =
    "Vérifiez chaque case de l'égalité : un nom d'angle par case, en majuscules, la lettre du sommet "
    "au milieu, sans espace.";
inline constexpr std::string_view kGeneralSubstitution =
    "Vérifiez chaque case de la ligne des mesures : les mesures connues à la place des noms, le nom "
    "de l'angle cherché, et un chapeau sur chaque nom.";
inline constexpr std::string_view kGeneralCalculation =
    "Vérifiez la ligne du calcul : le nom {a3}, puis le calcul tiré de la ligne du dessus, sans "
    "l'effectuer et sans espace.";
inline constexpr std::string_view kGeneralConclusion =
    "Vérifiez la conclusion : le nom de l'angle cherché, puis sa mesure suivie du symbole °.";
// The side row has two general texts, one matching kSideRowBase and one matching kSideRowApex.
inline constexpr std::string_view kGeneralSideBase =
    "Vérifiez la ligne du triangle isocèle : les noms des deux angles à la base, chacun une fois, puis "
    "leur mesure commune.";
inline constexpr std::string_view kGeneralSideApex =
    "Vérifiez la ligne du triangle isocèle : les noms des deux angles à la base, chacun une fois.";

// {Case} opens the sentence and is a separate fill-in from {case}. A call that gives only {case}
// leaves "{Case}" showing in the text.
inline constexpr std::string_view kEmptyBox = "{Case} est vide : remplissez-la avant de valider.";
inline constexpr std::string_view kTooLong =
    "Dans {case}, le texte est bien trop long ({saisie}) : effacez-le et écrivez seulement ce que "
    "demande la case.";
// kSpaceInEntry shows the expected text through {attendu}. kSpaceInName only says not to type
// spaces.
inline constexpr std::string_view kSpaceInEntry =
    "Dans {case}, {saisie} contient un espace. Ne tapez pas d'espace : écrivez {attendu}, tout attaché.";
inline constexpr std::string_view kSpaceInName =
    "Dans {case}, {saisie} contient un espace. Ne tapez pas d'espace.";
inline constexpr std::string_view kNotCapitals =
    "Dans {case}, {saisie} : un nom d'angle s'écrit en lettres majuscules.";
// Lists the triangle's three vertex letters; each one appears exactly once in an angle's name.
inline constexpr std::string_view kNotAnAngle =
    "Dans {case}, {saisie} n'est pas un angle du triangle {triangle} : un nom d'angle s'écrit avec "
    "ses trois lettres {s1}, {s2} et {s3}, chacune une fois.";
// {sommet} is the vertex named by the pupil's entry and {s3} the vertex of the asked angle.
inline constexpr std::string_view kVertexNotInMiddle =
    "Dans {case}, {saisie} désigne l'angle en {sommet} : la lettre du sommet s'écrit au milieu du "
    "nom. L'angle cherché a son sommet en {s3}.";
inline constexpr std::string_view kOtherAngle =
    "Dans {case}, {saisie} désigne l'angle en {sommet}, pas l'angle cherché : celui-ci a son sommet "
    "en {s3}.";
inline constexpr std::string_view kOtherAngleInEquality =
    "Dans {case}, {saisie} désigne l'angle en {sommet}, qui n'est pas dans cette égalité.";
// This belongs to the two-term equality of a right triangle, where the angle at {s2} has no place.
inline constexpr std::string_view kRightAngleNamed =
    "Dans {case}, {saisie} désigne l'angle droit, en {s2} : cette égalité porte sur les deux angles "
    "aigus.";
inline constexpr std::string_view kNameTwice =
    "Dans {case}, {saisie} désigne un angle déjà écrit dans une autre case : chaque angle ne s'écrit "
    "qu'une fois.";
// The equality row takes angle names only, so a number in it is refused with this text.
inline constexpr std::string_view kMeasureInsteadOfName =
    "Dans {case}, {saisie} est une mesure : sur cette ligne, écrivez des noms d'angles.";
inline constexpr std::string_view kMeasureOfUnknownAngle =
    "Dans {case}, {saisie} : l'énoncé ne donne pas la mesure de {attendu}, qui est à cette place. Un "
    "angle dont la mesure n'est pas donnée garde son nom, avec un chapeau.";
// The measures row takes its terms in any order: where the angle a box lacks
// is not the one written above it, the hint says what the row lacks.
inline constexpr std::string_view kMeasureOfUnknownAngleInRow =
    "Dans {case}, {saisie} : l'énoncé ne donne pas cette mesure. Il manque sur cette ligne le nom "
    "{attendu} : un angle dont la mesure n'est pas donnée garde son nom, avec un chapeau.";
inline constexpr std::string_view kKnownAngleNotReplaced =
    "Dans {case}, {saisie} est un angle dont vous connaissez la mesure : mettez cette mesure à la "
    "place de son nom.";
// {angle} is the angle the row above has at that place, and {attendu} is its given measure. The
// InRow forms instead say what the whole measures row lacks.
inline constexpr std::string_view kMissingMeasure =
    "Dans {case}, {saisie} : à cette place, l'égalité du dessus a l'angle {angle}, dont l'énoncé "
    "donne la mesure. Écrivez {attendu} à la place de son nom.";
inline constexpr std::string_view kMissingMeasureInRow =
    "Dans {case}, {saisie} : il manque sur cette ligne la mesure de {angle}, que donne l'énoncé. "
    "Écrivez {attendu} à la place de ce nom.";
inline constexpr std::string_view kWrongMeasure =
    "Dans {case}, {saisie} n'est pas la mesure de {angle}, qui est à cette place : relisez l'énoncé.";
inline constexpr std::string_view kWrongMeasureInRow =
    "Dans {case}, {saisie} ne convient pas : il manque sur cette ligne la mesure de {angle}. Relisez "
    "l'énoncé.";
// {nombre} is one number taken out of the calculation, not the whole entry.
inline constexpr std::string_view kWrongMeasureInCalculation =
    "Dans {case}, {nombre} n'est pas une mesure donnée par l'énoncé : relisez-le.";
inline constexpr std::string_view kWrongCommonMeasure =
    "Dans {case}, {saisie} n'est pas la mesure donnée par l'énoncé pour l'angle à la base : "
    "relisez-le.";
// The four degree texts keep one rule: "°" goes after every measure and the total, or after none.
// Example: in "50 + 60° + RTS = 180°" the box holding 50 lacks it while the total has it.
inline constexpr std::string_view kDegreeMissing =
    "Dans {case}, {saisie} n'a pas le symbole °, mais le total l'a : mettez-le après toutes les "
    "mesures, total compris, ou après aucune.";
inline constexpr std::string_view kDegreeExtra =
    "Dans {case}, {saisie} a le symbole °, mais pas le total : mettez-le après toutes les mesures, "
    "total compris, ou après aucune.";
// The Total pair is said of the total box, when the measures and the total disagree on "°".
inline constexpr std::string_view kTotalDegreeMissing =
    "Dans {case}, {saisie} n'a pas le symbole °, mais les mesures l'ont : mettez-le après toutes les "
    "mesures, total compris, ou après aucune.";
inline constexpr std::string_view kTotalDegreeExtra =
    "Dans {case}, {saisie} a le symbole °, mais pas les mesures : mettez-le après toutes les mesures, "
    "total compris, ou après aucune.";
inline constexpr std::string_view kDegreeMixInCalculation =
    "Dans {case}, {saisie} met le symbole ° après certains nombres seulement : mettez-le après toutes "
    "les mesures, ou après aucune.";
// Ctrl+Up in the box is the same keyboard way to toggle a hat that the window's controls describe.
inline constexpr std::string_view kHatOverMeasure =
    "Dans {case}, {saisie} porte un chapeau, qui se met sur un nom d'angle, pas sur une mesure : "
    "cliquez au-dessus pour l'enlever (au clavier : Ctrl+Flèche haut dans la case).";
inline constexpr std::string_view kNameWithoutHat =
    "Dans {case}, {saisie} est un nom d'angle : il lui faut un chapeau. Cliquez au-dessus de la case "
    "pour le mettre (au clavier : Ctrl+Flèche haut dans la case).";
// A bare result is refused here, and kResultAfterCalculation refuses a calculation followed by "="
// and its result.
inline constexpr std::string_view kResultInsteadOfCalculation =
    "Dans {case}, {saisie} est un résultat : écrivez le calcul qui le donne, sans l'effectuer.";
inline constexpr std::string_view kResultAfterCalculation =
    "Dans {case}, {saisie} donne aussi le résultat : sur cette ligne, écrivez seulement le calcul, "
    "sans « = » ni résultat. Le résultat ira dans la conclusion.";
// The 2 of an isosceles calculation counts angles. kDegreeOnDivisor says the same of the 3 in an
// equilateral one.
inline constexpr std::string_view kDegreeOnFactor =
    "Dans {case}, {saisie} met le symbole ° après le 2 : ce 2 compte des angles, ce n'est pas une "
    "mesure. Il s'écrit sans °.";
// {signe} is the sign the box refused. The text names the signs it reads: / or : to divide, x or *
// to multiply.
inline constexpr std::string_view kOperatorSign =
    "Dans {case}, {saisie} utilise le signe {signe}, que la case ne lit pas : divisez avec / ou :, "
    "multipliez avec x ou *.";
// {attendu} is the product written again with the 2 in front.
inline constexpr std::string_view kProductOrder =
    "Dans {case}, {saisie} : avec le signe {signe}, le 2 s'écrit devant la mesure. Écrivez {attendu}.";
inline constexpr std::string_view kOtherOperation =
    "Dans {case}, {saisie} : le signe {signe} n'est pas la bonne opération. Le reste du calcul est "
    "juste.";
// The "=" already stands before the calculation box, so a leading "=" would double it.
inline constexpr std::string_view kStartsWithEquals =
    "Dans {case}, {saisie} commence par « = » : ce signe est déjà écrit devant la case. Écrivez "
    "seulement le calcul.";
inline constexpr std::string_view kNameInCalculation =
    "Dans {case}, {saisie} contient un nom d'angle : écrivez le calcul avec des nombres seulement.";
inline constexpr std::string_view kParentheses =
    "Dans {case}, {saisie} a une parenthèse ouverte sans être fermée, ou fermée sans être ouverte : "
    "chaque « ( » va avec une « ) ».";
inline constexpr std::string_view kSomethingMissing =
    "Dans {case}, {saisie} est presque le bon calcul, mais il y manque un signe, une "
    "parenthèse ou un chiffre : relisez-le caractère par caractère.";
// A Right calculation starts from 90 and a Sum calculation from 180, as in the Teach texts above.
inline constexpr std::string_view kCalculationStartRight =
    "Dans {case}, {saisie} ne part pas de 90, la somme des deux angles aigus.";
inline constexpr std::string_view kCalculationStartSum =
    "Dans {case}, {saisie} ne part pas de 180, la somme des trois angles du triangle.";
// These are said of the total box. The right triangle's pair of acute angles totals 90 and any
// triangle's three angles total 180.
inline constexpr std::string_view kWrongTotalRight =
    "Dans {case}, {saisie} ne convient pas : les deux angles aigus d'un triangle rectangle font 90 à "
    "eux deux.";
inline constexpr std::string_view kWrongTotalSum =
    "Dans {case}, {saisie} ne convient pas : la somme des trois angles d'un triangle est 180.";
// The unit is "°" written right after the number. kWrongUnit, kDoubledDegree and kLookalikeDegree
// cover its other faults.
inline constexpr std::string_view kMissingUnit =
    "Dans {case}, {saisie} n'a pas d'unité : ajoutez le symbole ° juste après le nombre (touches Maj "
    "et « ) », à droite du 0).";
inline constexpr std::string_view kWrongUnit =
    "Dans {case}, {saisie} : l'unité s'écrit avec le symbole °, juste après le nombre, et rien "
    "d'autre (touches Maj et « ) », à droite du 0).";
inline constexpr std::string_view kDoubledDegree =
    "Dans {case}, {saisie} a deux fois le symbole ° : une seule fois suffit.";
inline constexpr std::string_view kLookalikeDegree =
    "Dans {case}, {saisie} : ce petit rond n'est pas le symbole °. Le symbole ° se tape avec les "
    "touches Maj et « ) », à droite du 0.";
inline constexpr std::string_view kNotANumber =
    "Dans {case}, {saisie} n'est pas une mesure : effectuez le calcul et écrivez seulement son "
    "résultat, suivi du symbole °.";
// {calcul} is the calculation row above, quoted, so the pupil is sent back to it.
inline constexpr std::string_view kWrongConclusionMeasure =
    "Dans {case}, {saisie} n'est pas la mesure de {a3} : refaites le calcul {calcul} de la ligne du "
    "dessus.";
// Here {saisie} is a property sentence, not an angle or a measure.
inline constexpr std::string_view kJustificationDoesNotFit =
    "Dans {case}, {saisie} ne parle pas d'angles de même mesure : cette propriété ne justifie pas ce "
    "que vous avez écrit.";
// The four texts that refuse a property the statement does not support: right for an isosceles
// triangle, right for an unstated one, and the two isosceles counterparts.
inline constexpr std::string_view kRightPropertyForIsosceles =
    "Le triangle {triangle} est isocèle en {apex}, pas rectangle : la propriété des angles aigus "
    "complémentaires ne s'applique pas.";
inline constexpr std::string_view kRightPropertyNotRight =
    "L'énoncé ne dit pas que {triangle} est rectangle : la propriété des angles aigus complémentaires "
    "ne s'applique pas.";
inline constexpr std::string_view kIsoscelesPropertyForRight =
    "Le triangle {triangle} est rectangle en {s2}, pas isocèle : la propriété du triangle isocèle ne "
    "s'applique pas.";
inline constexpr std::string_view kIsoscelesPropertyNotIsosceles =
    "L'énoncé ne dit pas que {triangle} est isocèle : la propriété du triangle isocèle ne s'applique "
    "pas.";
inline constexpr std::string_view kPropertyAlreadyUsed =
    "Vous avez déjà utilisé la propriété du triangle isocèle, sur la ligne du haut. Choisissez "
    "maintenant celle qui relie les trois angles du triangle.";
// {sommet} is the apex here. The side row wants the base angles at {base1} and {base2}.
inline constexpr std::string_view kNotBaseAngle =
    "Dans {case}, {saisie} désigne l'angle en {sommet}, le sommet principal : les angles à la base ont "
    "leur sommet en {base1} et en {base2}.";

// ---- The equilateral triangle, and the nature of a triangle ----

inline constexpr std::string_view kChooseTeachEquilateral =
    "{triangle} est équilatéral : ses trois angles ont la même mesure, et leur somme fait 180. "
    "Commencez par la propriété qui relie les trois angles.";
// A nature question needs all three angles, so it also starts with the sum property to find {a3}.
inline constexpr std::string_view kChooseTeachNature =
    "L'énoncé donne deux angles du triangle {triangle}. Pour connaître sa nature, il faut d'abord "
    "trouver le troisième angle, {a3} : une propriété de la liste relie les trois angles.";
// No measure is given. All three angles are equal, so {a3} stands in every box with a hat.
inline constexpr std::string_view kSubstitutionTeachEquilateral =
    "L'énoncé ne donne aucune mesure. Mais {triangle} est équilatéral : {a1} et {a2} ont la même "
    "mesure que {a3}. Écrivez {a3} à la place de chaque nom, avec un chapeau.";
// With {a3} "RTS" this reads "Écrivez : RTS + RTS + RTS = 180, …", and each angle is 180 / 3 = 60.
inline constexpr std::string_view kSubstitutionRowEquilateral =
    "Écrivez : {a3} + {a3} + {a3} = 180, avec un chapeau au-dessus de chaque case.";
inline constexpr std::string_view kEqualityReasonPointEquilateral =
    "Vous avez écrit trois fois le même angle. Une propriété de la liste le justifie : laquelle parle "
    "de trois angles de même mesure ?";
inline constexpr std::string_view kEqualityReasonTeachEquilateral =
    "{triangle} est équilatéral : ses trois angles ont la même mesure. C'est pour cela que {a3} peut "
    "remplacer {a1} et {a2}.";
// The 3 counts angles, which is why kDegreeOnDivisor refuses a "°" after it.
inline constexpr std::string_view kCalculationTeachEquilateral =
    "Trois angles de même mesure font 180 : chacun est le tiers de 180. Écrivez la division par 3, "
    "sans l'effectuer.";
// In an equilateral exercise the equilateral property belongs to the measures row. The sum
// property comes first.
inline constexpr std::string_view kPropertyTooEarly =
    "Cette propriété servira pour la ligne des mesures. D'abord, choisissez celle qui relie les "
    "trois angles de {triangle}.";
inline constexpr std::string_view kEquilateralPropertyNotEquilateral =
    "L'énoncé ne dit pas que {triangle} est équilatéral : la propriété du triangle équilatéral ne "
    "s'applique pas.";
// A nature question, or any triangle whose angles all measure 60 without the
// statement saying it is equilateral.
inline constexpr std::string_view kEquilateralPropertyNotStated =
    "L'énoncé ne dit pas que {triangle} est équilatéral : cette propriété ne peut pas servir à "
    "trouver {a3}. Choisissez celle qui relie les trois angles.";
inline constexpr std::string_view kSubstitutionPointEquilateral =
    "L'énoncé ne donne aucune mesure : dans chaque case de cette ligne, écrivez le nom de l'angle "
    "cherché, {a3}, avec un chapeau.";
inline constexpr std::string_view kMeasureInEquilateralRow =
    "Dans {case}, {saisie} : l'énoncé ne donne aucune mesure. Écrivez ici le nom de l'angle cherché, "
    "{attendu}, avec un chapeau.";
// Two equal angles against three: the pupil's row and the property cited disagree in count.
inline constexpr std::string_view kJustificationTwoNotThree =
    "Dans {case}, {saisie} parle de deux angles de même mesure, et vous en avez écrit trois : "
    "choisissez la propriété qui parle de trois angles de même mesure.";
inline constexpr std::string_view kJustificationThreeNotTwo =
    "Dans {case}, {saisie} parle de trois angles de même mesure : l'énoncé ne dit pas que {triangle} "
    "est équilatéral. Choisissez la propriété qui parle de deux angles de même mesure.";
inline constexpr std::string_view kDegreeOnDivisor =
    "Dans {case}, {saisie} met le symbole ° après le 3 : ce 3 compte des angles, ce n'est pas une "
    "mesure. Il s'écrit sans °.";
// {nombre} is a number found in the calculation. An equilateral statement gives no measure at all.
inline constexpr std::string_view kNoMeasureGiven =
    "Dans {case}, {nombre} n'est pas une mesure donnée : l'énoncé n'en donne aucune. Trois angles "
    "de même mesure font 180 : chacun en est le tiers.";
inline constexpr std::string_view kPropertyDoesNotServe =
    "Dans {case}, {saisie} ne sert pas ici : choisissez la propriété qui relie les trois angles de "
    "{triangle}.";

// Gives all three measures at once. With 90°, 45°, 45° the pupil can see both a right angle and
// two equal ones.
inline constexpr std::string_view kNaturePoint =
    "Regardez les trois angles de {triangle} : {a1} = {d1}, {a2} = {d2}, {a3} = {d3}. Y a-t-il un "
    "angle droit ? Des angles de même mesure ?";
inline constexpr std::string_view kNatureTeach =
    "Un angle droit : le triangle est rectangle, en ce sommet. Deux angles de même mesure : isocèle, "
    "au sommet du troisième angle. Trois : équilatéral. Sinon : quelconque.";
// {nature} the nature's word, {en} " en C" or nothing, {raison} the reason or nothing.
inline constexpr std::string_view kNatureRow = "Choisissez « {nature} »{en}{raison}.";
// These are parts of kNatureRow and must be filled before they become its values. Fill never reads
// an inserted value again, so an unfilled part would show "{sommet}" or "{raison}" as written.
inline constexpr std::string_view kNatureRowVertex = ", tapez {sommet} dans la case du sommet";
inline constexpr std::string_view kNatureRowReason = ", puis écrivez : car {raison}";
// Ends the row for a triangle with nothing to justify, as kScaleneReason says of a scalene one.
inline constexpr std::string_view kNatureRowNoReason = ", et laissez les autres cases vides";
inline constexpr std::string_view kWrongNature =
    "Dans {case}, {saisie} ne convient pas : comparez les mesures de {a1}, {a2} et {a3}.";
// A right triangle is named at its right angle's vertex. An isosceles one is named at the odd
// angle's vertex: 40°, 70°, 70° is isosceles at the vertex of the 40° angle.
inline constexpr std::string_view kWrongVertexRight =
    "Dans {case}, {saisie} n'est pas le bon sommet : un triangle rectangle l'est au sommet de son "
    "angle droit.";
inline constexpr std::string_view kWrongVertexApex =
    "Dans {case}, {saisie} n'est pas le bon sommet : un triangle isocèle l'est au sommet de l'angle "
    "différent des deux autres.";
// Refuses a letter that is not one of the triangle's three vertices.
inline constexpr std::string_view kNotAVertex =
    "Dans {case}, {saisie} n'est pas un sommet du triangle {triangle} : ses sommets sont {s1}, {s2} "
    "et {s3}.";
// Refuses a three-letter angle name where a single vertex letter is wanted.
inline constexpr std::string_view kNameForVertex =
    "Dans {case}, {saisie} est un nom d'angle : tapez seulement une lettre, celle du sommet.";
inline constexpr std::string_view kVertexNotCapital =
    "Dans {case}, {saisie} : la lettre d'un sommet s'écrit en majuscule.";
// No nature was chosen in the list, so no box is named.
inline constexpr std::string_view kNatureNotChosen =
    "Aucune nature n'est choisie : choisissez dans la liste des natures celle du triangle {triangle}.";
// A nature that is true of the triangle, and what it leaves out.
inline constexpr std::string_view kNatureAlsoRight =
    "Dans {case}, {saisie} est vrai du triangle {triangle}, mais ce n'est pas tout : il a aussi un "
    "angle droit.";
// True but incomplete natures: 90°, 45°, 45° is both right and isosceles, so either word alone
// leaves out the other. 60°, 60°, 60° called isosceles leaves out that all three angles are equal.
inline constexpr std::string_view kNatureAlsoIsosceles =
    "Dans {case}, {saisie} est vrai du triangle {triangle}, mais ce n'est pas tout : deux de ses "
    "angles ont aussi la même mesure.";
inline constexpr std::string_view kNatureAllThree =
    "Dans {case}, {saisie} est vrai du triangle {triangle}, mais ce n'est pas tout : ses trois angles "
    "ont la même mesure, pas seulement deux.";
// {Case} opens the sentence here too. The reason boxes are to be filled from the first, with no
// gap.
inline constexpr std::string_view kReasonGap =
    "{Case} est vide, alors qu'une case après elle est remplie : remplissez les cases de la "
    "justification dans l'ordre, sans en sauter.";
// {mesure} is the measure of the angle the entry names, so the pupil sees why it does not fit.
inline constexpr std::string_view kReasonNotRightAngle =
    "Dans {case}, {saisie} désigne l'angle en {sommet}, qui mesure {mesure} : ce n'est pas l'angle "
    "droit.";
inline constexpr std::string_view kReasonNotEqualAngle =
    "Dans {case}, {saisie} désigne l'angle en {sommet}, qui mesure {mesure} : ce n'est pas un des "
    "angles de même mesure.";
// A right angle always measures 90°, whatever the triangle.
inline constexpr std::string_view kReasonNot90 =
    "Dans {case}, {saisie} n'est pas la mesure d'un angle droit : un angle droit mesure 90°.";
// {attendu} is the shared measure, for example 70° for a triangle of 40°, 70°, 70°.
inline constexpr std::string_view kReasonWrongMeasure =
    "Dans {case}, {saisie} n'est pas la mesure des angles de même mesure : ils mesurent {attendu}.";
// In the reason, the angle names come first and the measure last.
inline constexpr std::string_view kMeasureFirst =
    "Dans {case}, {saisie} est une mesure écrite avant un nom d'angle : écrivez d'abord les noms des "
    "angles, la mesure en dernier.";
inline constexpr std::string_view kMeasureForNameInReason =
    "Dans {case}, {saisie} est une mesure : à cette place, écrivez le nom d'un angle, par exemple "
    "{attendu}.";
// Where a right angle's measure belongs, {attendu} is 90°.
inline constexpr std::string_view kNameForRightMeasure =
    "Dans {case}, {saisie} est un nom d'angle : à cette place, écrivez la mesure de l'angle droit, "
    "{attendu}.";
inline constexpr std::string_view kNameForEqualMeasure =
    "Dans {case}, {saisie} est un nom d'angle : à cette place, écrivez la mesure des angles de même "
    "mesure, {attendu}.";
// Said of a filled reason box that this triangle leaves empty.
inline constexpr std::string_view kExtraReason =
    "Dans {case}, {saisie} est en trop : pour ce triangle, cette case reste vide.";
// A scalene triangle has neither a right angle nor equal angles, so every reason box stays empty.
inline constexpr std::string_view kScaleneReason =
    "Dans {case}, {saisie} : un triangle quelconque n'a ni angle droit ni angles de même mesure, il "
    "n'y a rien à justifier. Laissez cette case vide.";
// The second hint of the nature row: what this triangle's angles show, then
// every nature a triangle may have. {faits} is one of the kNatureFacts texts.
inline constexpr std::string_view kNatureTeachThis =
    "Dans {triangle} : {faits}. Angle droit : rectangle ; deux angles égaux : isocèle ; les deux : "
    "rectangle et isocèle ; trois : équilatéral ; sinon : quelconque.";
// {droit} the right angle, {egal1} {egal2} the equal angles, {mesure} their measure.
inline constexpr std::string_view kNatureFactsRight = "{droit} = 90°, et aucun angle égal à un autre";
// With base angles of 70° in 40°, 70°, 70°, {mesure} is 70° and there is no right angle. A facts
// text is filled before it becomes kNatureTeachThis's {faits}, for the same one-pass reason as
// kNatureRow's parts.
inline constexpr std::string_view kNatureFactsIsosceles = "{egal1} = {egal2} = {mesure}, et aucun angle droit";
// The 45° is fixed: beside a 90° angle the two equal angles share 180 − 90 = 90, so each is 45.
inline constexpr std::string_view kNatureFactsRightIsosceles = "{droit} = 90° et {egal1} = {egal2} = 45°";
// The 60° is fixed at 180 / 3.
inline constexpr std::string_view kNatureFactsEquilateral = "{a1} = {a2} = {a3} = 60°";
// It has no fill-in, since a scalene triangle has no angle to name.
inline constexpr std::string_view kNatureFactsScalene = "ni angle droit ni angles égaux";
// An equilateral or scalene triangle has no vertex to name, so the vertex box must be empty.
inline constexpr std::string_view kNoVertex =
    "Dans {case}, {saisie} : un triangle équilatéral ou quelconque n'a pas de sommet à nommer. "
    "Videz cette case.";
// {Case} opens the sentence, and {attendu} is one example of what would prove the nature.
inline constexpr std::string_view kMissingReason =
    "{Case} est vide : écrivez-y ce qui prouve la nature du triangle, par exemple {attendu}.";

}  // namespace tribulo::hint
