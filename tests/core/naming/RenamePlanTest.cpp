// The order of a rename batch: names freed by the batch are taken after they are freed, rings
// of names go through a temporary name, and the renames that would replace a file are refused
// up front while the others go on.
#include "common/QtPrinters.h"
#include "core/app/tsound.h"
#include "core/naming/TRenameBatchFixture.h"
#include "core/naming/TRenameTagBatch.h"

#include <QFile>
#include <QFileInfo>

namespace {
// One parameter set of the rename-plan test; all names are bare file names in the test folder.
struct TPlanCase {
    const char* name;
    QStringList files;   // each holds its own name
    QStringList renames; // "from>to"; the files named here are marked
    QStringList after;   // every name in the folder afterwards, with the name its file had
    // The report's Failures in order, each as "<old name>: <reason>"; empty when every rename
    // succeeds.
    QStringList failures;
};

// Lets gtest print a case as its name alone instead of dumping its lists.
void PrintTo(const TPlanCase& plan, std::ostream* out) { *out << plan.name; }

class RenamePlan : public RenameBatch, public testing::WithParamInterface<TPlanCase> {
protected:
    // Builds "name<contents" entries to compare with TPlanCase::after. Every file's content is its
    // first name, so each entry shows which file a name now holds. Names() includes hidden files,
    // so a temporary name left behind would make the lists differ.
    QStringList After() const {
        QStringList after;
        for (const QString& name : folder.Names())
            after << name + "<" + QString::fromUtf8(folder.Read(name));
        return after;
    }
};

// Example, "ring of three": a goes to b, b to c and c to a, so a.wav ends up holding c's content.
// The last three cases refuse renames before any file moves: the target is held by a file outside
// the batch, or two files want it. A refused file keeps its name, so a rename into that name fails
// with "File exists".
const TPlanCase planCases[] = {
    {"chain", {"a.wav", "b.wav"}, {"a.wav>b.wav", "b.wav>c.wav"}, {"b.wav<a.wav", "c.wav<b.wav"}, {}},
    {"swap", {"a.wav", "b.wav"}, {"a.wav>b.wav", "b.wav>a.wav"}, {"a.wav<b.wav", "b.wav<a.wav"}, {}},
    {"ring of three",
     {"a.wav", "b.wav", "c.wav"},
     {"a.wav>b.wav", "b.wav>c.wav", "c.wav>a.wav"},
     {"a.wav<c.wav", "b.wav<a.wav", "c.wav<b.wav"},
     {}},
    {"two swaps and a chain",
     {"a.wav", "b.wav", "c.wav", "d.wav", "e.wav", "f.wav"},
     {"a.wav>b.wav", "b.wav>a.wav", "c.wav>d.wav", "d.wav>c.wav", "e.wav>f.wav", "f.wav>g.wav"},
     {"a.wav<b.wav", "b.wav<a.wav", "c.wav<d.wav", "d.wav<c.wav", "f.wav<e.wav", "g.wav<f.wav"},
     {}},
    {"two files want one name",
     {"a.wav", "b.wav", "c.wav"},
     {"a.wav>x.wav", "b.wav>x.wav", "c.wav>d.wav"},
     {"a.wav<a.wav", "b.wav<b.wav", "d.wav<c.wav"},
     {"a.wav: Cannot rename to \"x.wav\". Another file of the batch would get this name",
      "b.wav: Cannot rename to \"x.wav\". Another file of the batch would get this name"}},
    {"a file that is not moved keeps its name, and so does the file that wanted its name",
     {"a.wav", "b.wav", "c.wav"},
     {"a.wav>b.wav", "c.wav>a.wav"},
     {"a.wav<a.wav", "b.wav<b.wav", "c.wav<c.wav"},
     {"a.wav: Cannot rename to \"b.wav\". File exists", "c.wav: Cannot rename to \"a.wav\". File exists"}},
    {"a refused name is not freed",
     {"a.wav", "b.wav", "c.wav"},
     {"a.wav>x.wav", "b.wav>x.wav", "c.wav>a.wav"},
     {"a.wav<a.wav", "b.wav<b.wav", "c.wav<c.wav"},
     {"a.wav: Cannot rename to \"x.wav\". Another file of the batch would get this name",
      "b.wav: Cannot rename to \"x.wav\". Another file of the batch would get this name",
      "c.wav: Cannot rename to \"a.wav\". File exists"}},
};
} // namespace

TEST_P(RenamePlan, RenamesInAnOrderThatNeverMeetsAFileInTheWay) {
    const TPlanCase& plan = GetParam();
    // Each file's content is its own name, which After() reads back.
    for (const QString& file : plan.files)
        folder.dir.Write(file, file.toUtf8());
    folder.List(sounds, naming);
    std::vector<int> marked;
    // Each "from>to" sets the new filename on the record whose Comment equals the source name and
    // marks that row. The marked list follows the order of plan.renames, not the row order.
    for (const QString& rename : plan.renames) {
        const QStringList names = rename.split('>');
        for (int row = 0; row < sounds.Count(); ++row) {
            if (sounds.Items(row)->Comment == names[0]) {
                sounds.Items(row)->filename = names[1];
                marked.push_back(row);
            }
        }
    }
    // The whole batch is planned and run in one call. Each name is taken only after the batch has
    // freed it.
    const TBatchReport report = batch.RenameMarked(marked);

    EXPECT_EQ(After(), plan.after) << "and no temporary name is left";
    EXPECT_EQ(report.Failures, plan.failures);
    // Each marked rename counts once, as done or as an error, so the two totals add up to the
    // number of renames.
    EXPECT_EQ(report.Ok + report.Errors, int(plan.renames.size()));
    // A done record's path must follow its new name. A refused record must still point at an
    // existing file.
    for (int row : marked) {
        const tsound& sound = *sounds.Items(row);
        if (sound.Status == ssDone)
            EXPECT_EQ(sound.path, folder.File(sound.filename));
        else
            EXPECT_TRUE(QFile::exists(sound.path)) << "a refused file is where its record says";
    }
}

// Only alphanumeric characters of the case name are kept for the test name, so "ring of three"
// becomes "ringofthree".
INSTANTIATE_TEST_SUITE_P(Cases, RenamePlan, testing::ValuesIn(planCases),
                         [](const testing::TestParamInfo<TPlanCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

// A three-file ring that is broken from outside while it runs: a foreign file appears at a name
// the batch has just freed.
TEST_F(RenameBatch, ARingBrokenByAnotherProgramLosesNoFile) {
    for (const char* name : {"a.wav", "b.wav", "c.wav"})
        folder.dir.Write(name, name);
    folder.List(sounds, naming);
    sounds.Items(0)->filename = "b.wav";
    sounds.Items(1)->filename = "c.wav";
    sounds.Items(2)->filename = "a.wav";
    // a.wav steps aside, c.wav takes its name; then another program takes the name c.wav left.
    batch.Run = [this](TRenameTagBatch& run) {
        int intents = 0;
        run.OnRenameStage = [&](TRenameTagBatch::TRenameStage stage) {
            // The third intended rename is b.wav into c.wav, so writing c.wav at that moment makes
            // b.wav's rename fail.
            if (stage == TRenameTagBatch::TRenameStage::Intended && ++intents == 3)
                folder.dir.Write("c.wav", "another program's");
        };
        run.RunToEnd();
    };
    const TBatchReport report = batch.RenameMarked({0, 1, 2});

    // Only c.wav's move into a.wav succeeds. a.wav, set aside, cannot go to b.wav, which was never
    // freed, nor back to its own name, which c.wav now holds.
    EXPECT_EQ(report.StatisticsLine(), "1 of 3 sounds processed ok\n2 errors");
    ASSERT_EQ(report.Failures.size(), 2);
    // startsWith, because the rest of the temporary name is not fixed by the test.
    EXPECT_TRUE(report.Failures[0].startsWith("a.wav: Cannot rename to \"b.wav\". File exists; "
                                              "Cannot rename to \"a.wav\". File exists; "
                                              "The file is left as \".trackmoth-swap-"))
        << report.Failures[0].toStdString();
    EXPECT_EQ(report.Failures[1], "b.wav: Cannot rename to \"c.wav\". File exists");
    QStringList contents;
    for (const QString& name : folder.Names())
        contents << QString::fromUtf8(folder.Read(name));
    contents.sort();
    // Sorting the contents shows that no file was lost: the three originals plus the foreign one.
    EXPECT_EQ(contents, QStringList({"a.wav", "another program's", "b.wav", "c.wav"}));
    const tsound& aside = *sounds.Items(0);
    // The record of a.wav points at its temporary name, where its contents still are.
    EXPECT_EQ(folder.dir.Read(QFileInfo(aside.path).fileName()), "a.wav") << "its record knows where it is";

    EXPECT_EQ(batch.UndoLastRenameBatch().StatisticsLine(), "0 of 2 renames undone")
        << "c.wav's name is taken: it cannot go back, and so a.wav cannot either";
}
