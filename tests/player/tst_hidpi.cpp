// Crisp on screens with more device pixels than logical ones: run with
// QT_SCALE_FACTOR (2 and 1.5), the preview's idle picture, the row pictures
// and the format icons are made at the screen's pixel ratio, at full size.

#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QLabel>

#include "window/bottompanel.h"
#include "window/mainwindow.h"
#include "windowparts.h"
#include "window/playerpanel.h"
#include "listview/conversionlist.h"
#include "listview/rowicons.h"
#include "player/playercontrol.h"
#include "window/presetchooser.h"
#include "presets/presettables.h"
#include "resources/iconcollection.h"

namespace {

QSize scaled(const QSize &logical, qreal dpr)
{
    return (QSizeF(logical) * dpr).toSize();
}

} // namespace

class TestHiDpi : public QObject
{
    Q_OBJECT

    qreal m_ratio = 1.0;

private slots:
    void initTestCase()
    {
        bool ok = false;
        m_ratio = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
        if (!ok || m_ratio <= 1.0)
            QSKIP("meant to run with QT_SCALE_FACTOR above 1");
        QDir::setCurrent(QsTest::scratchDir());
    }

    // The idle picture is scaled for the screen once, and painted at its
    // logical size with all of the screen's pixels.
    void idlePicture()
    {
        const QString source = qEnvironmentVariable("QS_SOURCE_DIR") + QStringLiteral("/resources/background.png");
        QImage original(source);
        QVERIFY(!original.isNull());
        QFile::remove(QStringLiteral("background.png"));
        QVERIFY(QFile::copy(source, QStringLiteral("background.png")));
        {
            QWidget host;
            host.resize(319, 200);
            auto *player = new PlayerControl(&host);
            player->setGeometry(0, 0, 319, 200);
            host.show();
            QVERIFY(QTest::qWaitForWindowExposed(&host));
            QTRY_VERIFY(player->outputReady());
            QCOMPARE(player->devicePixelRatioF(), m_ratio);
            const QImage &idle = player->idlePicture();
            QCOMPARE(idle.devicePixelRatio(), m_ratio);
            QCOMPARE(idle.size(), scaled(original.size(), m_ratio));
            QCOMPARE(idle.deviceIndependentSize().toSize(), original.size());

            // On screen: the play symbol's orange in the middle, the draw
            // colour in the corners, at full resolution.
            const QImage shot = player->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shot.size(), scaled(QSize(319, 200), m_ratio));
            const QColor middle = shot.pixelColor(int(162 * m_ratio), int(87 * m_ratio));
            QVERIFY2(qAbs(middle.red() - 230) < 40 && qAbs(middle.green() - 120) < 40, qPrintable(middle.name()));
            const QColor corner = shot.pixelColor(3, 3);
            QVERIFY2(qAbs(corner.red() - 26) < 8 && qAbs(corner.blue() - 44) < 8, qPrintable(corner.name()));
        }
        QFile::remove(QStringLiteral("background.png"));
    }

    // The row pictures come at the ratio of the list that paints them.
    void rowPictures()
    {
        ConversionList list;
        list.resize(600, 300);
        MediaEntry rec;
        rec.fileName = QStringLiteral("/videos/none.mkv");
        rec.title = QStringLiteral("none");
        rec.audioTracks = {QStringLiteral("1: aac stereo")};
        list.fileModel()->appendRow(rec);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const qreal dpr = list.viewport()->devicePixelRatioF();
        QCOMPARE(dpr, m_ratio);
        const QImage shot = list.viewport()->grab().toImage();
        QCOMPARE(shot.devicePixelRatio(), m_ratio);
        QCOMPARE(shot.size(), scaled(list.viewport()->size(), m_ratio));

        for (int position : {int(QsIcons::niFilm), int(QsIcons::niDelete), int(QsIcons::niSpeaker)}) {
            const QPixmap &icon = RowIcons::row(position, dpr);
            QCOMPARE(icon.devicePixelRatio(), m_ratio);
            QCOMPARE(icon.size(), scaled(RowIcons::iconSize(), m_ratio));
        }
        QCOMPARE(RowIcons::play(dpr).size(), scaled(RowIcons::overlaySize(), m_ratio));
        QCOMPARE(RowIcons::play(dpr).devicePixelRatio(), m_ratio);
        QCOMPARE(RowIcons::noVideo(dpr).size(), scaled(RowIcons::noVideoSize(), m_ratio));
        QCOMPARE(RowIcons::noVideo(dpr).devicePixelRatio(), m_ratio);

        // The no-video picture, painted: the grab holds it pixel for pixel.
        const QRect image = list.areaRect(list.fileModel()->index(0, 0), AreaImage, false);
        const QPoint at = (QPointF(image.topLeft()) * m_ratio).toPoint() + QPoint(3, 3);
        const QImage noVideo = RowIcons::noVideo(dpr).toImage();
        const QColor painted = shot.pixelColor(at);
        const QColor own = noVideo.pixelColor(3, 3);
        QVERIFY2(qAbs(painted.red() - own.red()) <= 3 && qAbs(painted.green() - own.green()) <= 3
                     && qAbs(painted.blue() - own.blue()) <= 3,
                 qPrintable(painted.name() + QLatin1Char(' ') + own.name()));
    }

    // Format icons and the window's own pictures have the screen's pixels.
    void formatIconsAndWindowPictures()
    {
        buildTables();
        for (qsizetype i = 0; i < formatTable.size(); ++i) {
            const QPixmap pm = formatIcon(int(i)).pixmap(QSize(32, 32), m_ratio);
            QCOMPARE(pm.devicePixelRatio(), m_ratio);
            QCOMPARE(pm.size(), scaled(QSize(32, 32), m_ratio));
        }
        MainWindow w({});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QPixmap arrow = parts(w).bottomPanel()->formatBoxArrow->pixmap();
        QCOMPARE(arrow.devicePixelRatio(), m_ratio);
        QCOMPARE(arrow.size(), scaled(QSize(16, 16), m_ratio));
        const QPixmap noVideo = parts(w).noVideoImage()->pixmap();
        QCOMPARE(noVideo.devicePixelRatio(), m_ratio);
        QCOMPARE(noVideo.size(), scaled(QSize(100, 62), m_ratio));
    }
};

QS_TEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
