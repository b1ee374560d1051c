/*
 * Runs the rip loop on its own thread. Each pass reads one block, adds it to the optional checksum
 * and writes it to the file. It counts blocks down to the next BlockCopied report and stops when
 * the source ends, a write fails, or a cancel is seen.
 */
#include "core/cdimport/TRipThread.h"

#include "core/cdimport/WriteFully.h"

#include <QByteArray>

TRipThread::TRipThread(std::unique_ptr<IPcmSource> source, std::unique_ptr<QFile> file,
                       const std::atomic<bool>& cancelRequest)
    : source_(std::move(source)), file_(std::move(file)), cancelRequest_(cancelRequest) {}

void TRipThread::run() {
    QByteArray buffer(BlockSize, Qt::Uninitialized);
    // ReportEvery(3, 5) reports after blocks 3, 8, 13 and so on.
    int untilReport = nextReport_;
    while (source_ && source_->IsActive()) {
        // The cancel flag is read after the copy, so the block being read when the cancel came is
        // still written.
        if (!CopyBlock(buffer.data()) || cancelRequest_)
            break;
        ++blocksSinceReport_;
        if (--untilReport == 0) {
            emit BlockCopied(source_->Position(), source_->Length());
            blocksSinceReport_ = 0;
            untilReport = interval_;
        }
    }
}

bool TRipThread::CopyBlock(char* buffer) {
    const qint64 count = source_->Read(buffer, BlockSize);
    if (count <= 0)
        return true; // an end or a read error ends the source; the loop sees it
    if (sum_)
        sum_->Add(buffer, count);
    const TResult written = WriteFully(*file_, buffer, count);
    // Overwritten on every written block, so it holds the last write's error or stays empty.
    errorText_ = written.ErrorText();
    return written.IsOk();
}
