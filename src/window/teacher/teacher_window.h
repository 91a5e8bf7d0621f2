#pragma once

#include <QWidget>
#include <array>

#include "exercise/series.h"
#include "sheet/sheet.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QLabel;
class QPrinter;
class QPushButton;
class QSpinBox;

namespace tribulo {

// The teacher's window: the kinds to practise (or a series' code typed),
// the number of exercises and of copies, then the print preview, the print
// dialog (which also saves a PDF), and the pupil's window on the first
// copy's series, enlarged for a projector.
class TeacherWindow : public QWidget {
    Q_OBJECT

public:
    // Starts on the first copy's series: its kinds ticked, its number kept
    // whatever boxes are ticked later.
    TeacherWindow(const Series& first, int exercises, int copies, const SheetOptions& options = {},
                  QWidget* parent = nullptr);

    // The first copy's series, of the kinds ticked and the measures chosen.
    Series series() const;
    SheetOptions sheetOptions() const;
    Sheet sheet() const;
    // Paints the sheet on the printer, with a progress bar if it is long.
    void PrintOn(QPrinter& printer);
    // The arguments "Projeter la série" starts the program with: the
    // projected window, at the largest zoom its screen holds.
    QStringList ProjectorArguments() const;
    // The program "Projeter la série" starts: this one, unless a test says.
    void SetProgram(const QString& program) { program_ = program; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Preview();
    void Print();
    void Project();
    void Refresh();
    void CodeTyped(const QString& text);

    std::array<QCheckBox*, 6> kinds_{};  // in the order of kAllKinds
    QSpinBox* exercises_ = nullptr;
    QSpinBox* copies_ = nullptr;
    QCheckBox* easy_ = nullptr;
    QComboBox* corrections_ = nullptr;
    QLineEdit* title_ = nullptr;
    QLabel* code_ = nullptr;
    QLineEdit* codeBox_ = nullptr;  // a code typed chooses the kinds and the number
    QLabel* warning_ = nullptr;
    std::array<QPushButton*, 3> buttons_{};
    std::uint32_t number_;
    QString program_;
};

}  // namespace tribulo
