#include "window/teacher/teacher_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "texts/teacher.h"
#include "window/application.h"
#include "window/teacher/sheet_painter.h"
#include "window/text.h"

namespace tribulo {

TeacherWindow::TeacherWindow(const Series& first, int exercises, int copies, QWidget* parent)
    : QWidget(parent), number_(first.number) {
    const KindSet kinds = first.kinds;
    setObjectName("teacherWindow");
    // The program's icon, font and ground, under a caption of its own.
    DressMainWindow(*this);
    setWindowTitle(Q(teacher::kTeacherCaption));
    auto* layout = new QVBoxLayout(this);

    auto* box = new QGroupBox(Q(teacher::kKindsBox));
    auto* boxLayout = new QVBoxLayout(box);
    const std::array<std::string_view, 6> captions = {teacher::kKindTwoAngles, teacher::kKindRight,
                                                      teacher::kKindIsoscelesBase,
                                                      teacher::kKindIsoscelesApex,
                                                      teacher::kKindEquilateral, teacher::kKindNature};
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
        kinds_[i] = new QCheckBox(Q(captions[i]));
        kinds_[i]->setObjectName(Q(KindWord(kAllKinds[i])));
        // No choice yet checks the four kinds the pupil's window draws alone.
        kinds_[i]->setChecked(kinds.Empty() ? i < kKinds.size() : kinds.Has(kAllKinds[i]));
        connect(kinds_[i], &QCheckBox::toggled, this, &TeacherWindow::Refresh);
        boxLayout->addWidget(kinds_[i]);
    }
    layout->addWidget(box);

    auto* form = new QFormLayout;
    exercises_ = new QSpinBox;
    exercises_->setObjectName("exercises");
    exercises_->setRange(kMinExercises, kMaxExercises);
    exercises_->setValue(exercises);
    copies_ = new QSpinBox;
    copies_->setObjectName("copies");
    copies_->setRange(kMinCopies, kMaxCopies);
    copies_->setValue(copies);
    form->addRow(Q(teacher::kExercisesCount), exercises_);
    form->addRow(Q(teacher::kCopiesCount), copies_);
    layout->addLayout(form);

    code_ = new QLabel;
    code_->setObjectName("code");
    code_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(code_);
    warning_ = new QLabel(Q(teacher::kNoKind));
    warning_->setObjectName("warning");
    layout->addWidget(warning_);

    auto* row = new QHBoxLayout;
    const std::array<std::string_view, 3> names = {teacher::kPreview, teacher::kPrint, teacher::kProject};
    const std::array<const char*, 3> objects = {"preview", "print", "project"};
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i] = new QPushButton(Q(names[i]));
        buttons_[i]->setObjectName(objects[i]);
        row->addWidget(buttons_[i]);
    }
    connect(buttons_[0], &QPushButton::clicked, this, &TeacherWindow::Preview);
    connect(buttons_[1], &QPushButton::clicked, this, &TeacherWindow::Print);
    connect(buttons_[2], &QPushButton::clicked, this, &TeacherWindow::Project);
    layout->addLayout(row);
    Refresh();
}

Series TeacherWindow::series() const {
    KindSet kinds;
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
        if (kinds_[i]->isChecked()) kinds = kinds.With(kAllKinds[i]);
    }
    return {kinds, number_};
}

Sheet TeacherWindow::sheet() const { return SheetOf(series(), exercises_->value(), copies_->value()); }

void TeacherWindow::Refresh() {
    const Series s = series();
    const bool any = !s.kinds.Empty();
    code_->setText(any ? Q(Fill(teacher::kFirstSeries, {{"code", CodeOf(s)}})) : QString());
    warning_->setVisible(!any);
    for (QPushButton* b : buttons_) b->setEnabled(any);
}

void TeacherWindow::PrintOn(QPrinter& printer) {
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const Sheet s = sheet();
    QProgressDialog progress(Q(teacher::kPreparing), QString(), 0, static_cast<int>(s.copies.size()), this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(1000);
    PaintSheet(printer, s, [&progress](int done) { progress.setValue(done); });
}

void TeacherWindow::Preview() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setObjectName("previewDialog");
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { PrintOn(*p); });
    dialog.exec();
}

void TeacherWindow::Print() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) PrintOn(printer);
}

QStringList TeacherWindow::ProjectorArguments() const {
    return {QStringLiteral("--serie"), Q(CodeOf(series())), QStringLiteral("--zoom"),
            QString::number(kProjectorZoom)};
}

void TeacherWindow::Project() {
    QProcess::startDetached(QCoreApplication::applicationFilePath(), ProjectorArguments());
}

}  // namespace tribulo
