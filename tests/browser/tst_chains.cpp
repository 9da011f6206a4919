// What each quest needs: typed in the edit pane, refused there when it cannot be, shown on the view
// pane with where the character stands, and followed to the quest it names.

#include "store/DataFiles.h"
#include "support/Fixture.h"
#include "support/Sjis.h"
#include "support/TempFiles.h"
#include "support/TestMain.h"

#include <QTest>
#include <QToolButton>

using namespace korvane;
using namespace korvane::test;

class ChainsTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        f.open({Utf8Lines{"0001,ウィンダス,港,a,p,c,0,0,0", "0002,ジュノ,ジュノ港,b,p,c,1,1,0",
                          "0003,ウィンダス,港,c,p,c,0,0,0"},
                Utf8Lines{}, Utf8Lines{}, Utf8Lines{}});
    }
    void cleanup() { f.close(); }
    void needsTypedShownAndFollowed();

private:
    QString chains() const { return files::inFolder(f.dir->path(), files::kChains); }
    QStringList links() const {
        QStringList shown;
        for (const QToolButton* button : f.get<QWidget>("ChainLinks1")->findChildren<QToolButton*>())
            if (button->isVisible())
                shown << button->text();
        return shown;
    }
    QToolButton* link(const QString& text) const {
        for (QToolButton* button : f.get<QWidget>("ChainLinks1")->findChildren<QToolButton*>())
            if (button->isVisible() && button->text() == text)
                return button;
        return nullptr;
    }
    void modifyNeeds(const QString& typed) {
        click(f.button("Button8"));
        typeInto(f.field("Edit10"), typed);
        f.answerer.setAnswer(kYes);
        click(f.button("Button9"));
    }
    Fixture f;
};

void ChainsTest::needsTypedShownAndFollowed() {
    choose(f.dropDown("ComboBox1"), QStringLiteral("ウィンダス"));
    clickRow(f.grid(), 2);
    QCOMPARE(f.label("Label14"), "0003");
    modifyNeeds(QStringLiteral("1、 0002"));
    QCOMPARE(readBytes(chains()), sjLines({"0003,0001,0002"}));
    QTRY_COMPARE(links(), (QStringList{"0001 未", "0002 済"}));

    // What cannot be needed is refused in the pane, the file as it was.
    for (const QString& typed : {QStringLiteral("3"), QStringLiteral("9"), QStringLiteral("x")}) {
        f.answerer.clear();
        modifyNeeds(typed);
        QCOMPARE(f.answerer.seen().size(), 2); // the question, then what is wrong
        QCOMPARE(readBytes(chains()), sjLines({"0003,0001,0002"}));
        f.answerer.setAnswer(QStringLiteral("破棄"));
        click(f.button("Button7"));
    }

    // A quest the filter hides is shown all the same, the filter turned to it; it opens 0003.
    QToolButton* done = link(QStringLiteral("0002 済"));
    QVERIFY(done);
    click(done);
    QCOMPARE(f.label("Label14"), "0002");
    QTRY_COMPARE(links(), (QStringList{"0003 未"}));
    // A new quest needs one; the file takes its line in order.
    click(f.button("Button5"));
    typeInto(f.field("Edit10"), QStringLiteral("3"));
    click(f.button("Button4"));
    QCOMPARE(readBytes(chains()), sjLines({"0003,0001,0002", "0004,0003"}));
}

KORVANE_WIDGET_TEST_MAIN(ChainsTest)
#include "tst_chains.moc"
