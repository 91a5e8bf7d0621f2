#pragma once

#include <QWidget>
#include <array>

#include "exercise/series.h"
#include "sheet/sheet.h"

class QCheckBox;
class QLabel;
class QPrinter;
class QPushButton;
class QSpinBox;

namespace tribulo {

// The teacher's window: the kinds to practise, the number of exercises and
// of copies, then the print preview, the print dialog (which also saves a
// PDF), and the pupil's window on the first copy's series, enlarged for a
// projector.
class TeacherWindow : public QWidget {
    Q_OBJECT

public:
    // Starts on the first copy's series: its kinds ticked, its number kept
    // whatever boxes are ticked later.
    TeacherWindow(const Series& first, int exercises, int copies, QWidget* parent = nullptr);

    // The first copy's series, of the kinds ticked.
    Series series() const;
    Sheet sheet() const;
    // Paints the sheet on the printer, with a progress bar if it is long.
    void PrintOn(QPrinter& printer);
    // The arguments "Projeter la série" starts the program with.
    QStringList ProjectorArguments() const;

    // The zoom of the projected window: 800 x 600 made 1200 x 900, which a
    // 1920 x 1080 projector holds whole.
    static constexpr double kProjectorZoom = 1.5;

private:
    void Preview();
    void Print();
    void Project();
    void Refresh();

    std::array<QCheckBox*, 6> kinds_{};  // in the order of kAllKinds
    QSpinBox* exercises_ = nullptr;
    QSpinBox* copies_ = nullptr;
    QLabel* code_ = nullptr;
    QLabel* warning_ = nullptr;
    std::array<QPushButton*, 3> buttons_{};
    std::uint32_t number_;
};

}  // namespace tribulo
