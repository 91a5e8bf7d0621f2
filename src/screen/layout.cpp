#include "screen/layout.h"

namespace tribulo {
namespace {

using K = ControlKind;
using C = Control;

constexpr std::string_view kNameHint = "Tapez le nom d'un des trois angles ";  // sic: trailing space
constexpr std::string_view kSumHint = "Ecrivez à combien est égale la somme des angles";
constexpr std::string_view kTermHint = "Ecrivez le nom de l'angle ou sa mesure si vous la connaissez";
constexpr std::string_view kAskedHint = "Ecrivez le nom de l'angle cherché";
constexpr std::string_view kCommonHint = "Tapez la mesure commune aux deux angles";
constexpr std::string_view kZoneHint = "Clique pour dessiner ou effacer un chapeau";
// The substitution boxes also draw their hat from the keyboard; the window
// puts the hat's state before this, and the prompt of the row has said
// what to write.
constexpr std::string_view kTermDescription = "Ctrl+Flèche haut dessine ou efface le chapeau.";
// The program draws the hats over the equality row's names; a pupil who
// cannot see them hears it on entering each box. Short, since it is heard on
// every visit, and true of the two-term rows as of the full ones.
constexpr std::string_view kNameDescription =
    "Tapez le nom d'un angle. Le programme a déjà dessiné son chapeau.";
constexpr std::string_view kBecause =
    "(car dans un triangle isocèle, les angles à la base ont la même mesure)";

constexpr int W = kWindowPixelHeight;  // window font
constexpr int A = 15;                  // answer boxes
constexpr int S = 16;                  // "+" and "=" signs

constexpr std::array<ControlLayout, kControlCount> kLayout = {{
    {C::Button1, "Button1", K::Button, 320, 568, 129, 25, W, "Nouvelle consigne",
     "Clique ici pour commencer un nouvel exercice", 0, true},
    {C::Button2, "Button2", K::Button, 488, 568, 129, 25, W, "Quitter", "", 1, true},
    {C::pptes, "pptes", K::List, 136, 72, 505, 26, W, "",
     "Utilise la flèche à droite pour sélectionner une propriété", 2, false,
     "Choix de la propriété"},
    {C::ppte1, "ppte1", K::Echo, 136, 232, 498, 26, W, "", "", 3, false,
     "Propriété choisie"},

    {C::Edit1, "Edit1", K::Edit, 136, 280, 45, 28, A, "", kNameHint, 4, false,
     "Égalité, 1re case", kNameDescription},
    {C::Edit2, "Edit2", K::Edit, 216, 280, 45, 28, A, "", kNameHint, 5, false,
     "Égalité, 2e case", kNameDescription},
    {C::Edit3, "Edit3", K::Edit, 296, 280, 45, 28, A, "", kNameHint, 6, false,
     "Égalité, 3e case", kNameDescription},
    {C::Edit4, "Edit4", K::Edit, 376, 280, 49, 28, A, "", kSumHint, 7, false,
     "Égalité, case du total"},
    {C::valid2, "valid2", K::Button, 672, 280, 82, 25, W, "valider", "", 8, false},

    {C::Edit5, "Edit5", K::Edit, 136, 328, 45, 28, A, "", kTermHint, 9, false,
     "Ligne des mesures, 1re case", kTermDescription},
    {C::Edit6, "Edit6", K::Edit, 216, 328, 45, 28, A, "", kTermHint, 10, false,
     "Ligne des mesures, 2e case", kTermDescription},
    {C::Edit7, "Edit7", K::Edit, 296, 328, 45, 28, A, "", kTermHint, 11, false,
     "Ligne des mesures, 3e case", kTermDescription},
    {C::Edit8, "Edit8", K::Edit, 376, 328, 49, 28, A, "", kSumHint, 12, false,
     "Ligne des mesures, case du total"},
    {C::valid3, "valid3", K::Button, 672, 328, 82, 25, W, "valider", "", 13, false},

    {C::Edit9, "Edit9", K::Edit, 136, 408, 45, 28, A, "", kAskedHint, 14, false,
     "Ligne du calcul, case du nom"},
    {C::Edit10, "Edit10", K::Edit, 216, 408, 129, 28, A, "",
     "Ecrivez une expression sans faire aucun calcul", 15, false,
     "Ligne du calcul, case du calcul"},
    {C::valid4, "valid4", K::Button, 672, 408, 82, 25, W, "valider", "", 16, false},

    {C::Edit11, "Edit11", K::Edit, 136, 488, 45, 28, A, "", kAskedHint, 17, false,
     "Conclusion, case du nom"},
    {C::Edit12, "Edit12", K::Edit, 216, 488, 65, 28, A, "",
     "Ecrivez la mesure trouvée sans oublier l'unité", 18, false,
     "Conclusion, case de la mesure"},
    {C::valid5, "valid5", K::Button, 672, 488, 82, 25, W, "valider", "", 19, false},

    {C::consigne1, "consigne1", K::Label, 136, 24, 0, 0, W, "", "", kNoTab, true},

    {C::Label1, "Label1", K::Label, 192, 280, 8, 23, S, "+", "", kNoTab, false},
    {C::Label2, "Label2", K::Label, 272, 280, 8, 23, S, "+", "", kNoTab, false},
    {C::Label3, "Label3", K::Label, 352, 280, 8, 23, S, "=", "", kNoTab, false},
    {C::Label4, "Label4", K::Label, 192, 328, 8, 23, S, "+", "", kNoTab, false},
    {C::Label5, "Label5", K::Label, 272, 328, 8, 23, S, "+", "", kNoTab, false},
    {C::Label6, "Label6", K::Label, 353, 328, 8, 23, S, "=", "", kNoTab, false},
    {C::Label7, "Label7", K::Label, 193, 408, 8, 23, S, "=", "", kNoTab, false},
    {C::Label8, "Label8", K::Label, 138, 360, 422, 18, W, kBecause, "", kNoTab, false},
    {C::Label9, "Label9", K::Label, 138, 440, 422, 18, W, kBecause, "", kNoTab, false},
    {C::Label10, "Label10", K::Label, 193, 488, 8, 23, S, "=", "", kNoTab, false},

    {C::chap4, "chap4", K::Picture, 136, 267, 41, 17, W, "", "", kNoTab, false,
     "Chapeau sur la 1re case de l'égalité"},
    {C::chap5, "chap5", K::Picture, 216, 267, 41, 17, W, "", "", kNoTab, false,
     "Chapeau sur la 2e case de l'égalité"},
    {C::chap6, "chap6", K::Picture, 296, 267, 41, 17, W, "", "", kNoTab, false,
     "Chapeau sur la 3e case de l'égalité"},
    {C::chap7, "chap7", K::Picture, 136, 315, 41, 17, W, "", "", kNoTab, false,
     "Chapeau sur la 1re case de la ligne des mesures"},
    {C::chap8, "chap8", K::Picture, 216, 315, 41, 17, W, "", "", kNoTab, false,
     "Chapeau sur la 2e case de la ligne des mesures"},
    {C::chap9, "chap9", K::Picture, 296, 315, 41, 17, W, "", "", kNoTab, false,
     "Chapeau sur la 3e case de la ligne des mesures"},
    {C::chap10, "chap10", K::Picture, 136, 395, 41, 9, W, "", "", kNoTab, false,
     "Chapeau sur la case du nom, ligne du calcul"},
    {C::chap11, "chap11", K::Picture, 136, 478, 41, 9, W, "", "", kNoTab, false,
     "Chapeau sur la case du nom, dans la conclusion"},
    {C::chap1, "chap1", K::Picture, 300, 18, 33, 9, W, "", "", kNoTab, false,
     "Chapeau sur le premier angle donné"},
    {C::chap2, "chap2", K::Picture, 415, 18, 34, 9, W, "", "", kNoTab, false,
     "Chapeau sur le dernier angle donné"},
    {C::chap3, "chap3", K::Picture, 586, 18, 33, 9, W, "", "", kNoTab, false,
     "Chapeau sur l'angle demandé"},

    {C::zone1, "zone1", K::ClickArea, 120, 308, 73, 25, W, " ", kZoneHint, kNoTab, true,
     "Zone du chapeau sur la 1re case de la ligne des mesures"},
    {C::zone2, "zone2", K::ClickArea, 200, 308, 73, 25, W, " ", kZoneHint, kNoTab, true,
     "Zone du chapeau sur la 2e case de la ligne des mesures"},
    {C::zone3, "zone3", K::ClickArea, 280, 308, 73, 25, W, " ", kZoneHint, kNoTab, true,
     "Zone du chapeau sur la 3e case de la ligne des mesures"},

    {C::consigne2, "consigne2", K::Label, 304, 24, 0, 0, W, "", "", kNoTab, true},
    {C::consigne3, "consigne3", K::Label, 416, 24, 0, 0, W, "", "", kNoTab, true},
    {C::consigne4, "consigne4", K::Label, 536, 24, 0, 0, W, "", "", kNoTab, true},

    {C::ppte0, "ppte0", K::Echo, 136, 144, 498, 26, W,
     "Dans un triangle isocèle, les angles à la base ont la même mesure donc", "", 20, false,
     "Propriété du triangle isocèle citée"},
    {C::Label11, "Label11", K::Label, 193, 192, 8, 23, S, "=", "", kNoTab, false},
    {C::chap12, "chap12", K::Picture, 136, 182, 41, 9, W, "", "", kNoTab, false,
     "Chapeau sur la 1re case de la ligne du triangle isocèle"},
    {C::Edit14, "Edit14", K::Edit, 136, 192, 45, 28, A, "", kCommonHint, 21, false,
     "Ligne du triangle isocèle, 1re case"},
    {C::Label12, "Label12", K::Label, 265, 192, 8, 23, S, "=", "", kNoTab, false},
    {C::chap13, "chap13", K::Picture, 208, 182, 41, 9, W, "", "", kNoTab, false,
     "Chapeau sur la 2e case de la ligne du triangle isocèle"},
    {C::Edit15, "Edit15", K::Edit, 208, 192, 45, 28, A, "", kCommonHint, 22, false,
     "Ligne du triangle isocèle, 2e case"},
    {C::Edit16, "Edit16", K::Edit, 288, 192, 41, 28, A, "", kCommonHint, 23, false,
     "Ligne du triangle isocèle, case de la mesure commune"},
    {C::valid0, "valid0", K::Button, 672, 192, 82, 25, W, "valider", "", 24, false},
}};

constexpr bool RowsFollowTheEnum() {
    for (std::size_t i = 0; i < kLayout.size(); ++i) {
        if (IndexOf(kLayout[i].control) != i) return false;
    }
    return true;
}
static_assert(RowsFollowTheEnum(), "layout rows must follow the Control order");

// Every control that can take the focus has one place in the tab order, the
// places run from 0 without a gap, and nothing else has one.
constexpr bool TabStopsAreOnePerFocusableControl() {
    int stops = 0;
    for (const ControlLayout& row : kLayout) {
        const bool focusable = TakesFocus(row.kind);
        if (focusable != (row.tab != kNoTab)) return false;
        if (focusable) ++stops;
    }
    for (int place = 0; place < stops; ++place) {
        int holders = 0;
        for (const ControlLayout& row : kLayout) holders += row.tab == place ? 1 : 0;
        if (holders != 1) return false;
    }
    return true;
}
static_assert(TabStopsAreOnePerFocusableControl(), "tab places must be 0..n-1, one per focusable control");

using X = ExtraControl;

// Left of "Nouvelle consigne", in the row of the two buttons, with their
// size and font; hidden until there is an exercise to ask about.
constexpr std::array<ExtraControlLayout, kExtraControlCount> kExtraLayout = {{
    {X::Indice, "Indice", K::Button, 152, 568, 129, 25, W, "Indice",
     "Cliquez ici pour un indice sur l'étape en cours (touche F1)", 25, false},
}};

constexpr bool ExtraRowsFollowTheEnum() {
    for (std::size_t i = 0; i < kExtraLayout.size(); ++i) {
        if (static_cast<std::size_t>(kExtraLayout[i].control) != i) return false;
    }
    return true;
}
static_assert(ExtraRowsFollowTheEnum(), "extra layout rows must follow the ExtraControl order");

constexpr int TabStopCount() {
    int stops = 0;
    for (const ControlLayout& row : kLayout) stops += row.tab != kNoTab ? 1 : 0;
    return stops;
}

// The added controls come after all of the 57 in the tab order, in the
// order of their table, each taking focus and none overlapping a control.
constexpr bool ExtraTabStopsFollow() {
    int next = TabStopCount();
    for (const ExtraControlLayout& row : kExtraLayout) {
        if (!TakesFocus(row.kind) || row.tab != next++) return false;
    }
    return true;
}
static_assert(ExtraTabStopsFollow(), "added controls take the tab places after the 57's, in order");

constexpr bool Overlap(int l1, int t1, int w1, int h1, int l2, int t2, int w2, int h2) {
    return l1 < l2 + w2 && l2 < l1 + w1 && t1 < t2 + h2 && t2 < t1 + h1;
}

constexpr bool ExtrasOverlapNoControl() {
    for (const ExtraControlLayout& x : kExtraLayout) {
        for (const ControlLayout& row : kLayout) {
            // A control sized to its text has no width here: its line from
            // its left to the area's right edge stands for it.
            const int width = row.width > 0 ? row.width : kAreaWidth - row.left;
            const int height = row.height > 0 ? row.height : row.pixelHeight + 4;
            if (Overlap(x.left, x.top, x.width, x.height, row.left, row.top, width, height)) return false;
        }
    }
    return true;
}
static_assert(ExtrasOverlapNoControl(), "an added control overlaps one of the 57");

// The right-triangle reasoning shows the equality and substitution rows
// without their first term: their boxes, hats and click areas are then
// named by their place in the shorter row, as the pupil sees it.
constexpr std::array<ShapeName, 12> kTwoTermNames = {{
    {C::Edit2, "Égalité, 1re case"},
    {C::Edit3, "Égalité, 2e case"},
    {C::chap5, "Chapeau sur la 1re case de l'égalité"},
    {C::chap6, "Chapeau sur la 2e case de l'égalité"},
    {C::Edit6, "Ligne des mesures, 1re case"},
    {C::Edit7, "Ligne des mesures, 2e case"},
    {C::chap8, "Chapeau sur la 1re case de la ligne des mesures"},
    {C::chap9, "Chapeau sur la 2e case de la ligne des mesures"},
    {C::zone2, "Zone du chapeau sur la 1re case de la ligne des mesures"},
    {C::zone3, "Zone du chapeau sur la 2e case de la ligne des mesures"},
    // Over the first term, which this row does not show.
    {C::chap7, "Chapeau sur la case cachée de la ligne des mesures"},
    {C::zone1, "Zone du chapeau sur la case cachée de la ligne des mesures"},
}};

}  // namespace

const std::array<ShapeName, 12>& TwoTermRowNames() { return kTwoTermNames; }

const std::array<ControlLayout, kControlCount>& Layout() { return kLayout; }

const ControlLayout& LayoutOf(Control c) { return kLayout[IndexOf(c)]; }

const std::array<ExtraControlLayout, kExtraControlCount>& ExtraLayout() { return kExtraLayout; }

const ExtraControlLayout& LayoutOf(ExtraControl c) { return kExtraLayout[static_cast<std::size_t>(c)]; }

}  // namespace tribulo
