/*
 * Drives a TRenameTagBatch from a zero-interval timer inside the dialog's modal exec loop. Each
 * timeout steps the batch for about SliceMilliseconds and updates the "n of m" label and the
 * gauge. It then calls the repaint callback and accepts once the batch is at its end, which
 * returns Run.
 */
#include "gui/naming/TfBatchProgress.h"

#include "core/naming/TRenameTagBatch.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

TfBatchProgress::TfBatchProgress(TRenameTagBatch& batch, std::function<void()> repaint, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), batch_(batch),
      repaint_(std::move(repaint)), slices_(new QTimer(this)) {
    setObjectName("TfBatchProgress");
    setModal(true);
    setStyleSheet("TfBatchProgress { border: 1px solid black; }");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Rename / Tag:", this));
    lblProgress = new QLabel(this);
    lblProgress->setObjectName("lblProgress");
    layout->addWidget(lblProgress);
    gauge = new QProgressBar(this);
    gauge->setTextVisible(false);
    gauge->setStyleSheet("QProgressBar::chunk { background: lime; }");
    // A 0 to 0 range makes QProgressBar show a busy indicator, so an empty batch still gets a
    // range of 0 to 1.
    gauge->setRange(0, std::max(1, batch_.StepCount()));
    layout->addWidget(gauge);
    setMinimumWidth(260);
    slices_->setInterval(0);
    connect(slices_, &QTimer::timeout, this, &TfBatchProgress::RunSlice);
}

void TfBatchProgress::RunSlice() {
    QElapsedTimer slice;
    slice.start();
    // The clock starts at 0, so each slice runs at least one step unless the batch is already at
    // its end.
    while (!batch_.AtEnd() && slice.elapsed() < SliceMilliseconds)
        batch_.Step();
    lblProgress->setText(QStringLiteral("%1 of %2").arg(batch_.StepsDone()).arg(batch_.StepCount()));
    gauge->setValue(batch_.StepsDone());
    if (repaint_)
        repaint_();
    if (batch_.AtEnd()) {
        slices_->stop();
        accept();
    }
}

void TfBatchProgress::Run() {
    // A batch already at its end returns at once, without showing the box.
    if (batch_.AtEnd())
        return;
    slices_->start();
    exec();
}
