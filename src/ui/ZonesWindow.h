#pragma once
// Results > Zones: the ZONES window. The map of the management zones (ZONES_MAP: the field's
// cells in the colour of their zone, the penetrations as dots of the same colours, a legend),
// the table of the indices of every k with the suggested k marked (ZONES_INDICES), the chooser
// of k (ZONES_K) and ZONES_SAVE, which writes the zones as GIS layers.
//
// The window holds no program state: whoever owns it (ZonesMenu) forms the zones from the loaded
// project and hands over the study and the map of the k chosen.
#include <QWidget>
#include <functional>

#include "jobs/ZonesJob.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace talmaro::ui {

// The colour of zone z (1 .. 6): the Okabe-Ito colours, which read apart for the colour-blind,
// from cool (soft) to warm (hard).
QColor zoneColour(int zone);

// The map (ZONES_MAP).
class ZonesCanvas : public QWidget {
    Q_OBJECT
public:
    explicit ZonesCanvas(QWidget* parent = nullptr);
    void setMap(const jobs::ZoneMap& map, int k);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    jobs::ZoneMap map_;
    int k_ = 0;
};

class ZonesWindow : public QWidget {
    Q_OBJECT
public:
    explicit ZonesWindow(QWidget* parent = nullptr);

    // The study (every k) and the map of the k shown.
    void setStudy(const jobs::ZoneStudy& study, int k, const jobs::ZoneMap& map);
    // What the person left out of the project on screen, said under the summary from the next
    // setStudy on.
    void setLeftOutNote(const QString& note) { leftOutNote_ = note; }
    // The k the chooser asks for.
    int chosenK() const;
    ZonesCanvas* canvas() const { return canvas_; }

    // Tells the person something (a message box; tests replace it).
    std::function<void(const QString&)> tell;

signals:
    // Another k was chosen: the map is to be made again.
    void kChanged(int k);
    // Save was asked for, into `path`.
    void saveRequested(const QString& path);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void fillIndices();
    void askWhereToSave();

    ZonesCanvas* canvas_ = nullptr;
    QTableWidget* indices_ = nullptr;
    QComboBox* k_ = nullptr;
    QLabel* kLabel_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* save_ = nullptr;
    jobs::ZoneStudy study_;
    int shownK_ = 0;
    QString leftOutNote_;
};

}  // namespace talmaro::ui
