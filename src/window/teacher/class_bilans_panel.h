#pragma once

#include <QGroupBox>
#include <optional>
#include <string>

#include "sheet/class_bilans.h"
#include "window/teacher/replacing_file.h"

class QPagedPaintDevice;
class QPlainTextEdit;
class QPushButton;

namespace tribulo {

// Paints a class's table on A4 landscape pages of a PDF writer or a
// printer, in a fixed-width font small enough for its widest line.
void PaintClassBilans(QPagedPaintDevice& device, const ClassBilans& bilans);
// The table as a PDF at `path`, written whole or not at all and dated
// `date`, as a sheet is.
std::optional<FileFault> WriteClassBilansPdf(const std::string& path, const ClassBilans& bilans,
                                             const std::string& date);

// The teacher's window's « Bilans de la classe »: the pupils' lines pasted,
// the table read from them as they change, and its printing.
class ClassBilansPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit ClassBilansPanel(QWidget* parent = nullptr);
    const ClassBilans& bilans() const { return bilans_; }

private:
    void Read();
    void Print();

    QPlainTextEdit* input_ = nullptr;
    QPlainTextEdit* table_ = nullptr;
    QPushButton* print_ = nullptr;
    ClassBilans bilans_;
};

}  // namespace tribulo
