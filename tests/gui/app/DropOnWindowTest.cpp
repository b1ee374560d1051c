// Files and folders dropped from a file manager onto the main window.
#include "gui/app/TfMainForm.h"

#include "common/PickFolderInWindow.h"
#include "common/TRecordingMessages.h"
#include "common/TTestDir.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

namespace {
// Sends the drag-enter and drop a file manager's drag would; `fromOurList` as a drag out of
// the program's own list.
bool Drop(TfMainForm& form, const QList<QUrl>& urls) {
    // Both events hold a pointer to this mime data; it lives long enough because sendEvent
    // delivers each event before returning.
    QMimeData data;
    data.setUrls(urls);
    const QPointF at(400, 300);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &enter);
    // A refused drag-enter ends the drag as a real one would: no drop is sent and the result is
    // false.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &drop);
    return drop.isAccepted();
}
} // namespace

// The first drop also leaves import mode, which the window starts in, and switches to rename mode.
TEST(DropOnWindow, ADroppedFileOrFolderOpensItsFolderInRenameMode) {
    TTestDir dir;
    TRecordingMessages messages;
    const QString rain = dir.MakeFolder("Rain");
    const QString wind = dir.MakeFolder("Wind");
    const QString gust = dir.Write("Wind/gust.wav", "RIFF");
    TfMainForm form(dir.MakeFolder("program"), nullptr, messages);
    form.StartUp();
    ASSERT_TRUE(form.ImportMode());

    EXPECT_TRUE(Drop(form, {QUrl::fromLocalFile(rain)}));
    // qWaitFor keeps the event loop running for up to 5000 ms until the mode has changed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.ImportMode(); }, 5000));
    EXPECT_TRUE(WaitForFolderListed(form));
    EXPECT_FALSE(form.ImportMode());
    EXPECT_EQ(form.CurrentFolder(), rain);

    // A file opens the folder it is in: gust.wav was written under Wind, so the window moves from
    // Rain to Wind.
    EXPECT_TRUE(Drop(form, {QUrl::fromLocalFile(gust)}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.CurrentFolder() == wind; }, 5000));
    EXPECT_EQ(form.CurrentFolder(), wind) << "a file opens the folder it is in";

    // A web URL has no local path, so the drag-enter is refused and the drop returns false.
    EXPECT_FALSE(Drop(form, {QUrl("https://example.org/x.wav")})) << "nothing local: refused";
    // None of the three drops may raise a message.
    EXPECT_TRUE(messages.Messages.isEmpty());
}
