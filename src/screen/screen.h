#pragma once

#include <string>
#include <vector>

#include "screen/controls.h"
#include "screen/layout.h"

namespace tribulo {

// Everything the reasoning needs of the window. The Qt window implements it;
// tests and benchmarks use an in-memory one. Texts are UTF-8.
class Screen {
public:
    virtual ~Screen() = default;

    virtual void SetShown(Control c, bool shown) = 0;
    // The control's own visibility setting, whatever its parent shows.
    virtual bool IsShown(Control c) const = 0;

    // Edit boxes, label captions and the list's text field. Writing the list's
    // text from here never counts as the pupil's change.
    virtual std::string Text(Control c) const = 0;
    virtual void SetText(Control c, const std::string& text) = 0;

    virtual void SetReadOnly(Control edit, bool readOnly) = 0;
    virtual bool IsReadOnly(Control edit) const = 0;

    // Gives the keyboard focus to a control that is shown and enabled.
    virtual void Focus(Control c) = 0;
    virtual void SetListEnabled(bool enabled) = 0;
    // Replaces the list's items, leaving its text field as it was.
    virtual void SetListItems(const std::vector<std::string>& items) = 0;

    // A modal box with one OK button; returns once the pupil has dismissed it.
    virtual void ShowMessage(const std::string& text) = 0;

    virtual void Close() = 0;

    // The controls the window adds to its 57 (the nature row): the same
    // calls. The nature list's text is the nature picked, empty for none.
    virtual void SetShown(ExtraControl c, bool shown) = 0;
    virtual bool IsShown(ExtraControl c) const = 0;
    virtual std::string Text(ExtraControl c) const = 0;
    virtual void SetText(ExtraControl c, const std::string& text) = 0;
    virtual void SetReadOnly(ExtraControl c, bool readOnly) = 0;
    virtual void Focus(ExtraControl c) = 0;
};

}  // namespace tribulo
