/*
 * Checks only that a Tmainform can be built from an empty argument list.
 */
#include "app/mainform.h"
#include "testsupport.h"
class TestMainform : public QObject { Q_OBJECT private slots: void build() { Tmainform w({}); } };
QS_TEST_MAIN(TestMainform)
#include "tst_mainform.moc"
