#pragma once

class QGridLayout;
class QLabel;
class QWidget;

// The run data the QC heating and add-control pages show: item, QC lot and card lot, three
// rows of caption and value in a grid.
struct QCRunInfo
{
    QLabel *label = nullptr; // "项目"
    QLabel *label_qualityControlProject = nullptr;
    QLabel *label_3 = nullptr; // "质控品批号"
    QLabel *label_qualityControlLotNumber = nullptr;
    QLabel *label_7 = nullptr; // "检测卡批号"
    QLabel *label_qualityControlCardLotNumber = nullptr;

    // Builds the three rows in `grid`, whose widget is `parent`.
    void build(QWidget *parent, QGridLayout *grid);
    // The values from the QC record.
    void show();
};
