/*
 * Holds the position, size, font height, caption, hint, tab place and accessible texts of each of
 * the 57 controls and of the added controls. Rows sit in enum order, so LayoutOf reads a control's
 * row by its enum value. Compile-time checks reject a row out of order, a tab order with a gap or
 * a shared place, and an added control that overlaps one of the 57. The nature row's lefts are
 * computed at run time by FlowLefts, which packs its shown parts from the gaps of kNatureRowFlow.
 */
#include "screen/layout.h"

#include "texts/controls.h"

namespace tribulo {
namespace {

using namespace control_text;

using K = ControlKind;
using C = Control;

constexpr int W = kWindowPixelHeight;  // window font
// Font pixel heights, the eighth field of each row: answer boxes use 15 and the "+" and "=" signs
// 16.
constexpr int A = 15;                  // answer boxes
constexpr int S = 16;                  // "+" and "=" signs

// Each row gives the control, its name, kind, left, top, width, height and font height, then
// caption, hint, tab place, a flag and the accessible name and description. A width and height of
// 0 mark a label sized to its text, as consigne1 to consigne4. Tab places run 0 to 24 in answering
// order: the two buttons, the list, the echo, the four rows, then the side row at 20 to 24
// although it sits higher, at top 192.
constexpr std::array<ControlLayout, kControlCount> kLayout = {{
    {C::Button1, "Button1", K::Button, 320, 568, 129, 25, W, kButton1Caption, kButton1Hint, 0, true, "",
     kButton1Description},
    {C::Button2, "Button2", K::Button, 488, 568, 129, 25, W, kButton2Caption, "", 1, true},
    {C::pptes, "pptes", K::List, 136, 72, 505, 26, W, "", kPptesHint, 2, false, kPptesName, kPptesDescription},
    {C::ppte1, "ppte1", K::Echo, 136, 232, 498, 26, W, "", "", 3, false, kPpte1Name},

    {C::Edit1, "Edit1", K::Edit, 136, 280, 45, 28, A, "", kNameHint, 4, false, kEdit1Name, kNameDescription},
    {C::Edit2, "Edit2", K::Edit, 216, 280, 45, 28, A, "", kNameHint, 5, false, kEdit2Name, kNameDescription},
    {C::Edit3, "Edit3", K::Edit, 296, 280, 45, 28, A, "", kNameHint, 6, false, kEdit3Name, kNameDescription},
    {C::Edit4, "Edit4", K::Edit, 376, 280, 49, 28, A, "", kSumHint, 7, false, kEdit4Name},
    {C::valid2, "valid2", K::Button, 672, 280, 82, 25, W, kValidCaption, "", 8, false},

    {C::Edit5, "Edit5", K::Edit, 136, 328, 45, 28, A, "", kTermHint, 9, false, kEdit5Name, kTermDescription},
    {C::Edit6, "Edit6", K::Edit, 216, 328, 45, 28, A, "", kTermHint, 10, false, kEdit6Name, kTermDescription},
    {C::Edit7, "Edit7", K::Edit, 296, 328, 45, 28, A, "", kTermHint, 11, false, kEdit7Name, kTermDescription},
    {C::Edit8, "Edit8", K::Edit, 376, 328, 49, 28, A, "", kSumHint, 12, false, kEdit8Name},
    {C::valid3, "valid3", K::Button, 672, 328, 82, 25, W, kValidCaption, "", 13, false},

    {C::Edit9, "Edit9", K::Edit, 136, 408, 45, 28, A, "", kAskedHint, 14, false, kEdit9Name, kAskedDescription},
    {C::Edit10, "Edit10", K::Edit, 216, 408, 129, 28, A, "", kEdit10Hint, 15, false, kEdit10Name},
    {C::valid4, "valid4", K::Button, 672, 408, 82, 25, W, kValidCaption, "", 16, false},

    {C::Edit11, "Edit11", K::Edit, 136, 488, 45, 28, A, "", kAskedHint, 17, false, kEdit11Name, kAskedDescription},
    {C::Edit12, "Edit12", K::Edit, 216, 488, 65, 28, A, "", kEdit12Hint, 18, false, kEdit12Name},
    {C::valid5, "valid5", K::Button, 672, 488, 82, 25, W, kValidCaption, "", 19, false},

    {C::consigne1, "consigne1", K::Label, 136, 24, 0, 0, W, "", "", kNoTab, true},

    {C::Label1, "Label1", K::Label, 192, 280, 8, 23, S, kPlusCaption, "", kNoTab, false},
    {C::Label2, "Label2", K::Label, 272, 280, 8, 23, S, kPlusCaption, "", kNoTab, false},
    {C::Label3, "Label3", K::Label, 352, 280, 8, 23, S, kEqualsCaption, "", kNoTab, false},
    {C::Label4, "Label4", K::Label, 192, 328, 8, 23, S, kPlusCaption, "", kNoTab, false},
    {C::Label5, "Label5", K::Label, 272, 328, 8, 23, S, kPlusCaption, "", kNoTab, false},
    {C::Label6, "Label6", K::Label, 353, 328, 8, 23, S, kEqualsCaption, "", kNoTab, false},
    {C::Label7, "Label7", K::Label, 193, 408, 8, 23, S, kEqualsCaption, "", kNoTab, false},
    {C::Label8, "Label8", K::Label, 138, 360, 422, 18, W, kBecause, "", kNoTab, false},
    {C::Label9, "Label9", K::Label, 138, 440, 422, 18, W, kBecause, "", kNoTab, false},
    {C::Label10, "Label10", K::Label, 193, 488, 8, 23, S, kEqualsCaption, "", kNoTab, false},

    {C::chap4, "chap4", K::Picture, 136, 267, 41, 17, W, "", "", kNoTab, false, kChap4Name},
    {C::chap5, "chap5", K::Picture, 216, 267, 41, 17, W, "", "", kNoTab, false, kChap5Name},
    {C::chap6, "chap6", K::Picture, 296, 267, 41, 17, W, "", "", kNoTab, false, kChap6Name},
    {C::chap7, "chap7", K::Picture, 136, 315, 41, 17, W, "", "", kNoTab, false, kChap7Name},
    {C::chap8, "chap8", K::Picture, 216, 315, 41, 17, W, "", "", kNoTab, false, kChap8Name},
    {C::chap9, "chap9", K::Picture, 296, 315, 41, 17, W, "", "", kNoTab, false, kChap9Name},
    {C::chap10, "chap10", K::Picture, 136, 395, 41, 9, W, "", "", kNoTab, false, kChap10Name},
    {C::chap11, "chap11", K::Picture, 136, 478, 41, 9, W, "", "", kNoTab, false, kChap11Name},
    {C::chap1, "chap1", K::Picture, 300, 18, 33, 9, W, "", "", kNoTab, false, kChap1Name},
    {C::chap2, "chap2", K::Picture, 415, 18, 34, 9, W, "", "", kNoTab, false, kChap2Name},
    {C::chap3, "chap3", K::Picture, 586, 18, 33, 9, W, "", "", kNoTab, false, kChap3Name},

    {C::zone1, "zone1", K::ClickArea, 120, 308, 73, 25, W, kZoneCaption, kZoneHint, kNoTab, true, kZone1Name,
     kZoneDescription},
    {C::zone2, "zone2", K::ClickArea, 200, 308, 73, 25, W, kZoneCaption, kZoneHint, kNoTab, true, kZone2Name,
     kZoneDescription},
    {C::zone3, "zone3", K::ClickArea, 280, 308, 73, 25, W, kZoneCaption, kZoneHint, kNoTab, true, kZone3Name,
     kZoneDescription},

    {C::consigne2, "consigne2", K::Label, 304, 24, 0, 0, W, "", "", kNoTab, true},
    {C::consigne3, "consigne3", K::Label, 416, 24, 0, 0, W, "", "", kNoTab, true},
    {C::consigne4, "consigne4", K::Label, 536, 24, 0, 0, W, "", "", kNoTab, true},

    {C::ppte0, "ppte0", K::Echo, 136, 144, 498, 26, W, kPpte0Text, "", 20, false, kPpte0Name},
    {C::Label11, "Label11", K::Label, 193, 192, 8, 23, S, kEqualsCaption, "", kNoTab, false},
    {C::chap12, "chap12", K::Picture, 136, 182, 41, 9, W, "", "", kNoTab, false, kChap12Name},
    {C::Edit14, "Edit14", K::Edit, 136, 192, 45, 28, A, "", kBaseAngleHint, 21, false, kEdit14Name,
     kBaseAngleDescription},
    {C::Label12, "Label12", K::Label, 265, 192, 8, 23, S, kEqualsCaption, "", kNoTab, false},
    {C::chap13, "chap13", K::Picture, 208, 182, 41, 9, W, "", "", kNoTab, false, kChap13Name},
    {C::Edit15, "Edit15", K::Edit, 208, 192, 45, 28, A, "", kBaseAngleHint, 22, false, kEdit15Name,
     kBaseAngleDescription},
    {C::Edit16, "Edit16", K::Edit, 288, 192, 41, 28, A, "", kCommonHint, 23, false, kEdit16Name},
    {C::valid0, "valid0", K::Button, 672, 192, 82, 25, W, kValidCaption, "", 24, false},
}};

// LayoutOf(Control) indexes kLayout by the enum value, so a row out of place would hand one
// control another's geometry and texts.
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
    // Example: the 57 rows hold 25 focusable controls with places 0 to 24; a twenty-sixth
    // focusable one given place 30 would leave place 25 with no holder and fail.
    int stops = 0;
    for (const ControlLayout& row : kLayout) {
        const bool focusable = TakesFocus(row.kind);
        // A focusable kind with kNoTab fails, and so does a label, picture or click area given a
        // place.
        if (focusable != (row.tab != kNoTab)) return false;
        if (focusable) ++stops;
    }
    for (int place = 0; place < stops; ++place) {
        int holders = 0;
        // Holders are counted, not just found, so two controls sharing a place fail as surely as a
        // gap does.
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
    {X::Indice, "Indice", K::Button, 152, 568, 129, 25, W, kIndiceCaption, kIndiceHint, 31, false, "",
     kIndiceDescription},
    // Under the conclusion, for a question of nature only.
    {X::natureText, "natureText", K::Label, 136, 532, 0, 0, W, "", "", kNoTab, false},  // kNatureTextCaption, filled
    {X::natureList, "natureList", K::Choice, 236, 528, 150, 26, W, "", kNatureListHint, 25, false, kNatureListName},
    {X::natureEn, "natureEn", K::Label, 392, 532, 0, 0, W, kNatureEnCaption, "", kNoTab, false},
    {X::natureVertex, "natureVertex", K::Edit, 414, 528, 30, 28, A, "", kNatureVertexHint, 26, false,
     kNatureVertexName},
    {X::natureCar, "natureCar", K::Label, 452, 532, 0, 0, W, kNatureCarCaption, "", kNoTab, false},
    {X::natureReason1, "natureReason1", K::Edit, 480, 528, 45, 28, A, "", kNatureReasonHint, 27, false,
     kNatureReason1Name, kNatureReasonDescription},
    {X::natureEquals1, "natureEquals1", K::Label, 529, 528, 8, 23, S, kEqualsCaption, "", kNoTab, false},
    {X::natureReason2, "natureReason2", K::Edit, 541, 528, 45, 28, A, "", kNatureReasonHint, 28, false,
     kNatureReason2Name, kNatureReasonDescription},
    {X::natureEquals2, "natureEquals2", K::Label, 590, 528, 8, 23, S, kEqualsCaption, "", kNoTab, false},
    {X::natureReason3, "natureReason3", K::Edit, 602, 528, 50, 28, A, "", kNatureReasonHint, 29, false,
     kNatureReason3Name, kNatureReasonDescription},
    {X::validNature, "validNature", K::Button, 672, 528, 82, 25, W, kValidCaption, "", 30, false},
    {X::natureHat1, "natureHat1", K::Picture, 480, 518, 41, 9, W, "", "", kNoTab, false, kNatureHat1Name},
    {X::natureHat2, "natureHat2", K::Picture, 541, 518, 41, 9, W, "", "", kNoTab, false, kNatureHat2Name},
    {X::natureHat3, "natureHat3", K::Picture, 602, 518, 41, 9, W, "", "", kNoTab, false, kNatureHat3Name},
}};

// LayoutOf(ExtraControl) indexes kExtraLayout the same way, by the enum value.
constexpr bool ExtraRowsFollowTheEnum() {
    for (std::size_t i = 0; i < kExtraLayout.size(); ++i) {
        if (static_cast<std::size_t>(kExtraLayout[i].control) != i) return false;
    }
    return true;
}
static_assert(ExtraRowsFollowTheEnum(), "extra layout rows must follow the ExtraControl order");

// With the table as it stands this gives 25, the first place the added controls may take.
constexpr int TabStopCount() {
    int stops = 0;
    for (const ControlLayout& row : kLayout) stops += row.tab != kNoTab ? 1 : 0;
    return stops;
}

// The added controls that take focus have the tab places after all of the
// 57's, one each (the nature row's, then "Indice"); none overlaps a control.
constexpr bool ExtraTabStopsFollow() {
    // Example: with first at 25, natureList, natureVertex, the three reasons and validNature hold
    // 25 to 30 and Indice 31, which is first + stops - 1, the last place.
    const int first = TabStopCount();
    int stops = 0;
    for (const ExtraControlLayout& row : kExtraLayout) {
        if (!TakesFocus(row.kind)) {
            if (row.tab != kNoTab) return false;  // a text, a sign or a hat of an added row
            continue;
        }
        ++stops;
    }
    // Each place from first to the last must have exactly one holder among the added controls;
    // places are not checked against the 57's, which all lie below first.
    for (int place = first; place < first + stops; ++place) {
        int holders = 0;
        for (const ExtraControlLayout& row : kExtraLayout) holders += row.tab == place ? 1 : 0;
        if (holders != 1) return false;
    }
    return kExtraLayout[static_cast<std::size_t>(ExtraControl::Indice)].tab == first + stops - 1;
}
static_assert(ExtraTabStopsFollow(), "added controls take the tab places after the 57's, one each, \"Indice\" last");

// Open on the right and bottom: boxes that only touch, as when l1 + w1 equals l2, do not overlap.
constexpr bool Overlap(int l1, int t1, int w1, int h1, int l2, int t2, int w2, int h2) {
    return l1 < l2 + w2 && l2 < l1 + w1 && t1 < t2 + h2 && t2 < t1 + h1;
}

// Each added control is tested against every one of the 57, so moving either side into the other
// fails the build.
constexpr bool ExtrasOverlapNoControl() {
    for (const ExtraControlLayout& x : kExtraLayout) {
        for (const ControlLayout& row : kLayout) {
            // A control sized to its text has no width here: its line from
            // its left to the area's right edge stands for it.
            const int width = row.width > 0 ? row.width : kAreaWidth - row.left;
            // A height of 0 stands for the font's line plus 4 pixels. Example: natureList at top
            // 528 against Edit12 at top 488 and height 28: 528 < 516 is false, so they do not
            // overlap.
            const int height = row.height > 0 ? row.height : row.pixelHeight + 4;
            if (Overlap(x.left, x.top, x.width, x.height, row.left, row.top, width, height)) return false;
        }
    }
    return true;
}
static_assert(ExtrasOverlapNoControl(), "an added control overlaps one of the 57");

// The gaps of the row as it stands with every box, under its left.
constexpr std::array<FlowStep, kNatureFlowLength> kNatureRowFlow = {{
    {X::natureText, 0},
    {X::natureList, 8},
    {X::natureEn, 6},
    {X::natureVertex, 4},
    {X::natureCar, 8},
    {X::natureReason1, 6},
    {X::natureEquals1, 4},
    {X::natureReason2, 4},
    {X::natureEquals2, 4},
    {X::natureReason3, 4},
}};

// The right-triangle reasoning shows the equality and substitution rows
// without their first term: their boxes, hats and click areas are then
// named by their place in the shorter row, as the pupil sees it.
constexpr std::array<ShapeName, 12> kTwoTermNames = {{
    {C::Edit2, kEdit1Name},
    {C::Edit3, kEdit2Name},
    {C::chap5, kChap4Name},
    {C::chap6, kChap5Name},
    {C::Edit6, kEdit5Name},
    {C::Edit7, kEdit6Name},
    {C::chap8, kChap7Name},
    {C::chap9, kChap8Name},
    {C::zone2, kZone1Name},
    {C::zone3, kZone2Name},
    // Over the first term, which this row does not show.
    {C::chap7, kChap7TwoTermName},
    {C::zone1, kZone1TwoTermName},
}};

}  // namespace

// Example: in the two-term substitution row Edit6 is named with Edit5's name, the first box the
// pupil sees there.
const std::array<ShapeName, 12>& TwoTermRowNames() { return kTwoTermNames; }

const std::array<ControlLayout, kControlCount>& Layout() { return kLayout; }

// Reads the row at the enum value, which RowsFollowTheEnum makes the control's own.
const ControlLayout& LayoutOf(Control c) { return kLayout[IndexOf(c)]; }

const std::array<ExtraControlLayout, kExtraControlCount>& ExtraLayout() { return kExtraLayout; }

// Same direct indexing, kept right by ExtraRowsFollowTheEnum.
const ExtraControlLayout& LayoutOf(ExtraControl c) { return kExtraLayout[static_cast<std::size_t>(c)]; }

// The gaps are fixed here; only the widths and which parts are shown vary, and FlowLefts takes
// those from its caller.
const std::array<FlowStep, kNatureFlowLength>& NatureRowFlow() { return kNatureRowFlow; }

// Each part's left is the right edge of the last shown part plus the part's own gap; the first
// part starts at natureText's left, 136, with no gap. A hidden part still gets a left, but it does
// not move the right edge, so the next shown part closes up on the one before it.
std::array<int, kNatureFlowLength> FlowLefts(const std::array<int, kNatureFlowLength>& widths,
                                             const std::array<bool, kNatureFlowLength>& shown) {
    std::array<int, kNatureFlowLength> lefts{};
    int right = LayoutOf(kNatureRowFlow[0].control).left;
    for (std::size_t i = 0; i < kNatureFlowLength; ++i) {
        // Example: natureText 100 wide and shown gives right 236; natureList at 244 and 150 wide
        // gives 394; natureEn hidden gets 400 but leaves 394, so natureVertex goes to 398.
        lefts[i] = i == 0 ? right : right + kNatureRowFlow[i].gap;
        // Only a shown part pushes the edge, so a hidden part's gap is dropped along with it.
        if (shown[i]) right = lefts[i] + widths[i];
    }
    return lefts;
}

}  // namespace tribulo
