// Repeatable quests and the game's resets: done this period as the grid, the view pane and 今期まだ
// show it, and a reset passing while the window is open.

#include "calendar/ResetLine.h"
#include "store/DataFiles.h"
#include "support/Fixture.h"
#include "support/Sjis.h"
#include "support/TempFiles.h"
#include "support/TestMain.h"
#include "widgets/RadioGroup.h"

#include <QTest>

using namespace korvane;
using namespace korvane::test;

class ResetsTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        f.open({Utf8Lines{"0001,ウィンダス,港,a,p,c,1,1,1", "0002,ウィンダス,港,b,p,c,1,1,0",
                          "0003,ウィンダス,港,c,p,c,0,0,1"},
                Utf8Lines{}, Utf8Lines{}, Utf8Lines{}});
        writeBytes(files::inFolder(f.dir->path(), kResetFile), "daily,,05:00,UTC\r\n");
        f.reopen();
    }
    void cleanup() { f.close(); }
    void doneThisPeriodUntilTheNextReset();

private:
    QString repeatable(int row) const {
        const QAbstractItemModel* model = f.grid()->model();
        return model->data(model->index(row, kRepeatable)).toString();
    }
    Fixture f;
};

void ResetsTest::doneThisPeriodUntilTheNextReset() {
    // Completed before the journal knew of it: done once, not this period.
    QCOMPARE(repeatable(0), "今期まだ");
    QCOMPARE(repeatable(1), ""); // not repeatable
    click(f.box("CheckBox2"));
    click(f.box("CheckBox2")); // completed again
    QTRY_COMPARE(repeatable(0), "今期済");
    QVERIFY(f.label("Label24").endsWith("今期 済"));

    f.get<RadioGroup>("RadioGroup1")->button(static_cast<int>(Progress::NotDoneThisPeriod))->click();
    QCOMPARE(listedNumbers(f.grid()), QStringList{"0003"});

    // A day on: the reset passed while the window was open.
    const QDateTime tomorrow = QDateTime::currentDateTimeUtc().addDays(1);
    f.get<ResetLine>("ResetLine1")->setClock([tomorrow] { return tomorrow; });
    QTRY_COMPARE(listedNumbers(f.grid()), (QStringList{"0001", "0003"}));
    QTRY_COMPARE(repeatable(0), "今期まだ");
    QCOMPARE(readUtf8Lines(f.table()).front(),
             "0001,ウィンダス,港,a,p,c,1,1,1"); // no file changes at a reset
}

KORVANE_WIDGET_TEST_MAIN(ResetsTest)
#include "tst_resets.moc"
