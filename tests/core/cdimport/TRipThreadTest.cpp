/*
 * Checks that TRipThread stops at the first failed write, keeps the reason, and reports no block
 * as copied.
 */
#include "core/cdimport/TMemoryPcmSource.h"
#include "core/cdimport/TRipThread.h"

#include <gtest/gtest.h>

TEST(TRipThread, WriteFailureStopsTheCopyWithTheReason) {
    // Every write to /dev/full fails for lack of space; Unbuffered makes the first block's write
    // fail at once rather than at a later flush.
    auto file = std::make_unique<QFile>("/dev/full");
    ASSERT_TRUE(file->open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    std::atomic<bool> cancel = false;
    TRipThread thread(std::make_unique<TMemoryPcmSource>(QByteArray(50000, '\1')), std::move(file),
                      cancel);
    int blocks = 0;
    QObject::connect(&thread, &TRipThread::BlockCopied, [&] { ++blocks; });

    thread.start();
    thread.wait();
    EXPECT_FALSE(thread.ErrorText().isEmpty());
    EXPECT_EQ(blocks, 0);
    // One block was read from the source before its write failed, so the position is exactly one
    // BlockSize.
    EXPECT_EQ(thread.TakeSource()->Position(), TRipThread::BlockSize);
}
