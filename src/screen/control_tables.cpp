/*
 * Fills the numbered tables that turn a SlotIndex, SignIndex, HatIndex or ZoneIndex into a
 * Control, and shows, hides or locks whole rows on the Screen through them. The functions that
 * take a ControlTables read their controls from the one BindControlTables returns. When a row is
 * shown, its prompt goes up before any of its controls, and the focus is moved at most once per
 * cell call.
 */
#include "screen/control_tables.h"

#include <string>

#include "screen/screen.h"

namespace tribulo {

ControlTables BindControlTables() {
    using C = Control;
    ControlTables t;
    // Index 0 is never used; it holds a harmless control rather than garbage.
    t.editSlots = {C::Button1, C::Edit1,  C::Edit2,  C::Edit3,  C::Edit4,  C::Edit5,
                   C::Edit6,   C::Edit7,  C::Edit8,  C::Edit9,  C::Edit10, C::Edit11,
                   C::Edit12,  C::Edit14, C::Edit15, C::Edit16};
    // Sign 8 is Label10, the conclusion's "=": Label8 and Label9 are "because" texts, not signs,
    // and have no place here.
    t.signLabels = {C::Button1, C::Label1, C::Label2, C::Label3, C::Label4,
                    C::Label5,  C::Label6, C::Label7, C::Label10};
    // Hats 1 to 3 are chap1 to chap3 over the statement, although the enum declares them after
    // chap4 to chap11.
    t.hats = {C::Button1, C::chap1, C::chap2, C::chap3, C::chap4,  C::chap5,
              C::chap6,   C::chap7, C::chap8, C::chap9, C::chap10, C::chap11};
    t.zones = {C::Button1, C::zone1, C::zone2, C::zone3};
    return t;
}

void SetEditsReadOnly(Screen& screen, const ControlTables& t, SlotIndex first, SlotIndex last,
                      bool readOnly) {
    // Example: slots 13 to 15 lock or unlock Edit14, Edit15 and Edit16, the isosceles side row.
    for (SlotIndex i = first; i <= last; ++i) screen.SetReadOnly(t.EditSlot(i), readOnly);
}

void ShowCell(Screen& screen, const ControlTables& t, bool visible, Cell cell) {
    screen.SetShown(t.EditSlot(cell.slot), visible);
    screen.SetShown(t.SignLabel(cell.sign), visible);
    // Hiding a cell leaves the focus where it was.
    if (visible) screen.Focus(t.EditSlot(cell.slot));
}

void ShowSumRow(Screen& screen, const ControlTables& t, bool visible, const SumRow& row) {
    // The message comes before any SetShown.
    if (visible) screen.ShowMessage(std::string(row.prompt));
    screen.SetShown(row.button, visible);
    // The cells appear without taking the focus, which goes once, to the
    // first box shown: a screen reader would speak every box it passed.
    for (const Cell& cell : {row.third, row.total}) {
        screen.SetShown(t.EditSlot(cell.slot), visible);
        screen.SetShown(t.SignLabel(cell.sign), visible);
    }
    // The second term is shown last so that the single Focus call lands on it after the third term
    // and the total have appeared.
    screen.SetShown(t.EditSlot(row.second), visible);
    if (visible) screen.Focus(t.EditSlot(row.second));
}

void ShowResultRow(Screen& screen, const ControlTables& t, bool visible, const ResultRow& row) {
    if (visible) screen.ShowMessage(std::string(row.prompt));
    screen.SetShown(row.button, visible);
    // Example: for kCalculationRow this shows Edit9 with Label7, then chap10 and Edit10, and the
    // focus stays on Edit9.
    ShowCell(screen, t, visible, row.left);
    screen.SetShown(t.Hat(row.hat), visible);
    screen.SetShown(t.EditSlot(row.right), visible);
}

void ShowIsoscelesRow(Screen& screen, bool visible) {
    // These seven controls follow visible together: the property echo, the two base-angle boxes
    // with their hats, the "=" between them and the row's button.
    for (Control c : {Control::ppte0, Control::Edit14, Control::Edit15, Control::Label11,
                      Control::chap12, Control::chap13, Control::valid0}) {
        screen.SetShown(c, visible);
    }
}

void ShowHat(Screen& screen, const ControlTables& t, HatIndex hat, bool visible) {
    screen.SetShown(t.Hat(hat), visible);
}

}  // namespace tribulo
