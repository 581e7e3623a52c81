#include "settings/settings.h"
#include "testsupport.h"
class TestSettingsform : public QObject { Q_OBJECT private slots: void build() { Tsettingsform f("1.0.0.0", nullptr, nullptr); } };
QS_TEST_MAIN(TestSettingsform)
#include "tst_settingsform.moc"
