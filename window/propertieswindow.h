#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QFrame;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace FileProperties {

// Item data role holding a group's identifier, on the group's header item and
// on each of its rows: 0 for the video stream, 1 + i for audio stream i,
// audioStreamCount + 1 + j for subtitle stream j.
inline constexpr int GroupIdRole = Qt::UserRole + 1;

// The modeless "File Properties" window: one collapsible group per stream of
// the file, each with caption/value rows, probed afresh for every file.
// Not to be confused with the conversion list's record of the same name.
class PropertiesWindow : public QDialog
{
    Q_OBJECT

public:
    explicit PropertiesWindow(QWidget *parent = nullptr);
    ~PropertiesWindow() override;

    // Probes `path` and replaces the whole list with its streams. A file that
    // cannot be read leaves the list empty, without a message.
    void setFileName(const QString &path);

    // Shows the window without making it modal, or brings it forward.
    void present();

    QTreeWidget *list() const { return m_tree; }

public slots:
    void closeClicked();

private:
    QTreeWidgetItem *addGroup(const QString &header, const QIcon &icon, int id);
    void addRow(QTreeWidgetItem *group, const QString &caption, const QString &value);

    QTreeWidget *m_tree = nullptr;
    QFrame *m_bevel = nullptr;
    QPushButton *m_closeButton = nullptr;
};

} // namespace FileProperties
