#include <QtTest>
class TestFrame : public QObject { Q_OBJECT private slots: void nothing() {} };
QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
