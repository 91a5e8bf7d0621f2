#pragma once

#include <array>
#include <string_view>

#include "screen/controls.h"
#include "texts/messages.h"

namespace tribulo {

enum class ControlKind : std::uint8_t {
    Button,
    List,       // drop-down list whose text field can be typed into
    Edit,       // single-line edit box
    Echo,       // read-only edit box echoing a chosen property
    Label,      // static text; sized to its text when width is 0
    Picture,    // the hat bitmap, scaled to the box's width
    ClickArea,  // transparent fixed-size label that answers clicks
    Choice,     // drop-down list of the natures of a triangle, nothing typed
};

// Controls of these kinds take the keyboard focus, and each has a place in
// the tab order; the others (texts, pictures, click areas) never do.
constexpr bool TakesFocus(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::List || kind == ControlKind::Edit ||
           kind == ControlKind::Echo || kind == ControlKind::Choice;
}

inline constexpr int kNoTab = -1;

// One control of the window, in pixels from the top-left of the scrolled
// area at 96 dots per inch. Id names the control: one of the 57, or one the
// window adds to them.
template <class Id>
struct LayoutRow {
    Id control;
    std::string_view name;
    ControlKind kind;
    int left, top, width, height;  // width and height 0: sized to the text
    int pixelHeight;               // character height
    std::string_view text;
    std::string_view hint;         // empty: no tooltip
    int tab;                       // place in the tab order, or kNoTab
    bool shownAtStart;
    // What a screen reader says for a control without a caption of its own
    // (boxes, the list, click areas, hats); empty: the caption is the name.
    std::string_view accessibleName = {};
    // What a screen reader says of the control's use; empty: the hint.
    std::string_view accessibleDescription = {};
};

using ControlLayout = LayoutRow<Control>;

// The controls the window adds to its 57, kept out of their table, their
// enum and their count, and built the same way.
enum class ExtraControl : std::uint8_t {
    Indice,  // asks for a hint on the step in progress
    // The nature row, under the conclusion: "Le triangle KGM est [nature]
    // en [vertex] car [reason] = [reason] = [reason]" and its "valider",
    // each box shown where the nature picked needs it.
    natureText, natureList, natureEn, natureVertex, natureCar,
    natureReason1, natureEquals1, natureReason2, natureEquals2, natureReason3, validNature,
    // The hats over the reason boxes, each shown while its box names an angle.
    natureHat1, natureHat2, natureHat3,
};
inline constexpr std::size_t kExtraControlCount = 15;
// The nature row's controls, hidden together until the row is asked.
inline constexpr std::array<ExtraControl, 11> kNatureRow = {
    ExtraControl::natureText,    ExtraControl::natureList,    ExtraControl::natureEn,
    ExtraControl::natureVertex,  ExtraControl::natureCar,     ExtraControl::natureReason1,
    ExtraControl::natureEquals1, ExtraControl::natureReason2, ExtraControl::natureEquals2,
    ExtraControl::natureReason3, ExtraControl::validNature};
inline constexpr std::array<ExtraControl, 4> kNatureBoxes = {
    ExtraControl::natureVertex, ExtraControl::natureReason1, ExtraControl::natureReason2,
    ExtraControl::natureReason3};
inline constexpr std::array<ExtraControl, 3> kNatureReasonBoxes = {
    ExtraControl::natureReason1, ExtraControl::natureReason2, ExtraControl::natureReason3};
inline constexpr std::array<ExtraControl, 3> kNatureHats = {
    ExtraControl::natureHat1, ExtraControl::natureHat2, ExtraControl::natureHat3};
using ExtraControlLayout = LayoutRow<ExtraControl>;

inline constexpr int kWindowPixelHeight = 13;
// The scroll range: every control, the buttons at the bottom included.
inline constexpr int kAreaWidth = 800;
inline constexpr int kAreaHeight = 600;
inline constexpr int kListItemHeight = 18;

// What an answer box or the list's field holds at most, in characters: a
// few times the longest text any of them accepts (a sentence of the list,
// under 80). Qt would shape and paint a pasted megabyte whole, for minutes;
// cut there, the window answers at once, and a text that long is still far
// beyond anything a box accepts. The page's boxes hold as much.
inline constexpr int kMaxEntryLength = 256;

// Where the figure of the triangle may go: right of every control, from this
// corner to the client area's right and bottom edges less a gap.
inline constexpr int kFigureAreaLeft = 776;
inline constexpr int kFigureAreaTop = 16;
inline constexpr int kFigureAreaGap = 16;

// The restored bounds of the window; it opens maximised.
inline constexpr int kWindowLeft = 144;
inline constexpr int kWindowTop = 63;
inline constexpr int kWindowOuterWidth = 854;
inline constexpr int kWindowOuterHeight = 644;

inline constexpr std::string_view kCaption = "Tribulo";


// Every control, in declaration order (which is also the stacking order of
// labels and pictures, bottom to top).
const std::array<ControlLayout, kControlCount>& Layout();

const ControlLayout& LayoutOf(Control c);

// A control's name for screen readers in the other shape of its row.
struct ShapeName {
    Control control;
    std::string_view name;
};

// The names that change when the equality and substitution rows show
// without their first term (the right-triangle reasoning); the layout's
// names are those of the full rows.
const std::array<ShapeName, 12>& TwoTermRowNames();

// The added controls; their tab places follow the 57's, the nature row's
// before "Indice", which comes last.
const std::array<ExtraControlLayout, kExtraControlCount>& ExtraLayout();

const ExtraControlLayout& LayoutOf(ExtraControl c);

// The nature row closes up over the controls its nature does not need: from
// the row's left, each control shown stands its gap right of the one shown
// before it (the text, sized to the triangle's name, first); "valider"
// keeps its column, and each hat its box's left.
struct FlowStep {
    ExtraControl control;
    int gap;  // from the right of the control shown before it
};
inline constexpr std::size_t kNatureFlowLength = 10;
const std::array<FlowStep, kNatureFlowLength>& NatureRowFlow();
// Each flowed control's left, from its width and whether it shows; a hidden
// one gets the left it would have, and takes no room.
std::array<int, kNatureFlowLength> FlowLefts(const std::array<int, kNatureFlowLength>& widths,
                                             const std::array<bool, kNatureFlowLength>& shown);

}  // namespace tribulo
