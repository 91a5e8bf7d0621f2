#include "window/teacher/teacher_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include "texts/teacher.h"
#include "window/application.h"
#include "window/teacher/class_bilans_panel.h"
#include "window/teacher/sheet_painter.h"
#include "window/text.h"

namespace tribulo {

TeacherWindow::TeacherWindow(const Series& first, int exercises, int copies, const SheetOptions& options,
                             QWidget* parent)
    : QWidget(parent), number_(first.number), program_(QCoreApplication::applicationFilePath()) {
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
    easy_ = new QCheckBox(Q(teacher::kEasyMeasures));
    easy_->setObjectName("mesures-faciles");
    easy_->setChecked(first.measures == Measures::Easy);
    connect(easy_, &QCheckBox::toggled, this, &TeacherWindow::Refresh);
    layout->addWidget(easy_);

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
    corrections_ = new QComboBox;
    corrections_->setObjectName("corrige");
    for (auto [caption, where] : {std::pair{teacher::kCorrectionsAtEnd, Corrections::AtEnd},
                                  std::pair{teacher::kCorrectionsAfterEachCopy, Corrections::AfterEachCopy},
                                  std::pair{teacher::kCorrectionsNone, Corrections::None}}) {
        corrections_->addItem(Q(caption), static_cast<int>(where));
    }
    corrections_->setCurrentIndex(corrections_->findData(static_cast<int>(options.corrections)));
    title_ = new QLineEdit(Q(options.title));
    title_->setObjectName("titre");
    title_->setMaxLength(static_cast<int>(kMaxTitleLength));
    form->addRow(Q(teacher::kCorrectionsLabel), corrections_);
    form->addRow(Q(teacher::kSheetTitleLabel), title_);
    codeBox_ = new QLineEdit;
    codeBox_->setObjectName("seriesCode");
    codeBox_->setToolTip(Q(teacher::kSeriesCodeTip));
    codeBox_->setMaxLength(16);
    connect(codeBox_, &QLineEdit::textEdited, this, &TeacherWindow::CodeTyped);
    form->addRow(Q(teacher::kSeriesCodeBox), codeBox_);
    layout->addLayout(form);

    code_ = new QLabel;
    code_->setObjectName("code");
    code_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(code_);
    warning_ = new QLabel(Q(teacher::kNoKind));
    warning_->setObjectName("warning");
    // A warning wraps at the window's width and keeps its room while
    // hidden (see resizeEvent), and the code's line while empty: typing a
    // code never moves the window's edges.
    warning_->setWordWrap(true);
    QSizePolicy keepRoom = warning_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    warning_->setSizePolicy(keepRoom);
    code_->setMinimumHeight(code_->fontMetrics().height());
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
    // At the end of the hour: the codes the pupils copied, read back.
    layout->addWidget(new ClassBilansPanel);
    Refresh();
}

Series TeacherWindow::series() const {
    KindSet kinds;
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
        if (kinds_[i]->isChecked()) kinds = kinds.With(kAllKinds[i]);
    }
    return {kinds, number_, easy_->isChecked() ? Measures::Easy : Measures::Any};
}

SheetOptions TeacherWindow::sheetOptions() const {
    SheetOptions options;
    options.corrections = static_cast<Corrections>(corrections_->currentData().toInt());
    // A title pasted with line breaks is printed on one line.
    options.title = title_->text().simplified().toStdString();
    return options;
}

Sheet TeacherWindow::sheet() const {
    return SheetOf(series(), exercises_->value(), copies_->value(), sheetOptions());
}

void TeacherWindow::Refresh() {
    const Series s = series();
    const bool any = !s.kinds.Empty();
    code_->setText(any ? Q(Fill(teacher::kFirstSeries, {{"code", CodeOf(s)}})) : QString());
    // The box shows the code the boxes make, unless the teacher is typing one.
    if (any && !codeBox_->hasFocus()) codeBox_->setText(Q(CodeOf(s)));
    warning_->setText(Q(teacher::kNoKind));
    warning_->setVisible(!any);
    for (QPushButton* b : buttons_) b->setEnabled(any);
}

// A whole code gives its kinds, its number and its measures: its sheet and
// its projection.
// Anything else leaves nothing to print or project until it is mended.
void TeacherWindow::CodeTyped(const QString& text) {
    const std::optional<Series> typed = SeriesOfCode(text.trimmed().toStdString());
    if (!typed) {
        // No series until the code is mended: the label names none.
        code_->clear();
        warning_->setText(Q(teacher::kBadSeriesCode));
        warning_->setVisible(true);
        for (QPushButton* b : buttons_) b->setEnabled(false);
        return;
    }
    number_ = typed->number;
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
        const QSignalBlocker quiet(kinds_[i]);
        kinds_[i]->setChecked(typed->kinds.Has(kAllKinds[i]));
    }
    {
        const QSignalBlocker quiet(easy_);
        easy_->setChecked(typed->measures == Measures::Easy);
    }
    Refresh();
}

// The warning's room is the longest warning's at the window's width.
void TeacherWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QMargins margins = layout()->contentsMargins();
    const int width = event->size().width() - margins.left() - margins.right();
    QLabel probe;
    probe.setWordWrap(true);
    probe.setFont(warning_->font());
    int room = 0;
    for (std::string_view text : {teacher::kNoKind, teacher::kBadSeriesCode}) {
        probe.setText(Q(text));
        room = std::max(room, probe.heightForWidth(width));
    }
    warning_->setMinimumHeight(room);
}

void TeacherWindow::PrintOn(QPrinter& printer) {
    // The PDF's title and creator, as the command line's sheet has them.
    printer.setDocName(Q(teacher::kSheetTitle));
    printer.setCreator(QStringLiteral("Tribulo"));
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
    return {QStringLiteral("--serie"), Q(CodeOf(series())), QStringLiteral("--projection")};
}

// The program's own file, which an upgrade may have replaced while this one
// runs: Linux then names the old one "(deleted)", and the new one is meant.
void TeacherWindow::Project() {
    QString program = program_;
    program.remove(QRegularExpression(" \\(deleted\\)$"));
    QProcess process;
    process.setProgram(program);
    process.setArguments(ProjectorArguments());
    if (!process.startDetached()) {
        QMessageBox box(QMessageBox::Warning, Q(teacher::kTeacherCaption),
                        Q(Fill(teacher::kProjectionFailed, {{"reason", process.errorString().toStdString()}})),
                        QMessageBox::Ok, this);
        box.setObjectName("projectionFailed");
        box.exec();
    }
}

}  // namespace tribulo
