/*
 * Lays out the hospital form at fixed pixel positions for an 800 by 1064 page and gives it its
 * texts and icons. The constructor lets setupUi create and name the widgets, fill in the captions
 * and connect the slots by name, and only then sets the icons of the four IconButtons. The doctor
 * table is a stack of equal rows made by a local helper, with its heading row built like the
 * others. Back is the one button with a slot in this class; it asks for the settings page through
 * sigSwithPage.
 */
#include "Widget/Setting/HospitalInformationWidget.h"

#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/WidgetStyle.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Pointers to the form's widgets, which belong to their Qt parents. Of the table only the two
// heading cells are kept here; the cells of the four rows below can be reached only through their
// object names, such as label_11.
class Ui_HospitalInformationWidget
{
public:
    QLabel *label;
    QLabel *label_2, *label_3, *label_4, *label_5, *label_6, *label_7, *label_8;
    QLineEdit *lineEdit_hospitalName, *lineEdit_address, *lineEdit_telephoneNumber;
    QPushButton *pushButton_logo, *pushButton_add, *pushButton_edit, *pushButton_delete;
    QPushButton *pushButton_laboratoryDoctor, *pushButton_attendingDoctor;
    QLabel *label_left, *label_right;
    QFrame *frame_2;
    IconButton *pushButton_Up, *pushButton_Down;
    QLabel *label_Page;
    IconButton *pushButton_back, *pushButton_OK;

    // Creates, names and places a widget in one step. W must derive from QWidget and have a
    // constructor taking just the parent. The braces at the calls form a QRect of x, y, width and
    // height, not of two corners: {74, 31, 652, 45} covers x 74 to 725.
    template <typename W> static W *make(QWidget *parent, const char *name, QRect geometry)
    {
        auto *w = new W(parent);
        w->setObjectName(QLatin1String(name));
        w->setGeometry(geometry);
        return w;
    }

    // The order of creation is also the stacking order, so a widget made later lies above an
    // earlier one that it overlaps.
    void setupUi(QWidget *widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("HospitalInformationWidget"));
        widget->resize(800, 1064);
        label = make<QLabel>(widget, "label", {74, 31, 652, 45});
        label->setAlignment(Qt::AlignCenter);
        label_2 = make<QLabel>(widget, "label_2", {60, 110, 140, 56});
        lineEdit_hospitalName = make<QLineEdit>(widget, "lineEdit_hospitalName", {210, 110, 530, 56});
        label_3 = make<QLabel>(widget, "label_3", {60, 186, 140, 56});
        lineEdit_address = make<QLineEdit>(widget, "lineEdit_address", {210, 186, 530, 56});
        label_4 = make<QLabel>(widget, "label_4", {60, 262, 140, 56});
        lineEdit_telephoneNumber = make<QLineEdit>(widget, "lineEdit_telephoneNumber", {210, 262, 530, 56});
        for (QLineEdit *edit : {lineEdit_hospitalName, lineEdit_address, lineEdit_telephoneNumber})
            edit->setMinimumHeight(56);
        label_5 = make<QLabel>(widget, "label_5", {60, 338, 140, 100});
        label_5->setWordWrap(true);
        label_6 = make<QLabel>(widget, "label_6", {210, 338, 100, 100});
        label_6->setFrameShape(QFrame::Box);
        label_6->setAlignment(Qt::AlignCenter);
        label_6->setPixmap(QPixmap(QStringLiteral(":/Icon/add_logo.png")));
        // Takes the same rectangle as label_6 and is created after it, so the button lies on top
        // and receives the clicks on the logo area. Move both together.
        pushButton_logo = make<QPushButton>(widget, "pushButton_logo", {210, 338, 100, 100});

        pushButton_laboratoryDoctor = make<QPushButton>(widget, "pushButton_laboratoryDoctor", {70, 470, 200, 50});
        pushButton_attendingDoctor = make<QPushButton>(widget, "pushButton_attendingDoctor", {290, 470, 200, 50});
        // Each bar is centred 2 pixels below its button. The left button spans 70 to 270 with its
        // centre at 170, and the bar starts at 130 with a width of 80, so its centre is 170 too;
        // on the right both centres are at 390.
        label_left = make<QLabel>(widget, "label_left", {130, 522, 80, 4});
        label_right = make<QLabel>(widget, "label_right", {350, 522, 80, 4});
        pushButton_add = make<QPushButton>(widget, "pushButton_add", {580, 470, 48, 48});
        pushButton_edit = make<QPushButton>(widget, "pushButton_edit", {636, 470, 48, 48});
        pushButton_delete = make<QPushButton>(widget, "pushButton_delete", {692, 470, 48, 48});

        // The size follows from the rows: five of 64 make the height of 320, and two cells of 330
        // make the width of 660. This works out only with the margins and spacing at zero; another
        // row needs a taller frame, and the paging buttons start just 10 pixels below it.
        frame_2 = make<QFrame>(widget, "frame_2", {70, 540, 660, 320});
        auto *rows = new QVBoxLayout(frame_2);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        // Adds one row of two centred cells to the table and returns both labels. The pair copies
        // the pointers, so they stay valid after the local array is gone. The lambda captures by
        // reference and must not outlive setupUi.
        auto addRow = [&](const char *rowName, const char *left, const char *right) {
            auto *row = new QFrame(frame_2);
            row->setObjectName(QLatin1String(rowName));
            row->setFixedSize(660, 64);
            auto *cells = new QHBoxLayout(row);
            cells->setContentsMargins(0, 0, 0, 0);
            cells->setSpacing(0);
            QLabel *cells2[2];
            const char *names[2] = {left, right};
            for (int i = 0; i < 2; ++i) {
                cells2[i] = new QLabel(row);
                cells2[i]->setObjectName(QLatin1String(names[i]));
                cells2[i]->setFixedWidth(330);
                cells2[i]->setAlignment(Qt::AlignCenter);
                cells->addWidget(cells2[i]);
            }
            rows->addWidget(row);
            return std::make_pair(cells2[0], cells2[1]);
        };
        // The heading goes first because the layout stacks rows in the order they are added. Its
        // two labels are kept for retranslateUi; the results of the calls below are dropped.
        std::tie(label_7, label_8) = addRow("Head_2", "label_7", "label_8");
        addRow("Row1", "label_11", "label_12");
        addRow("Row2", "label_21", "label_22");
        addRow("Row3", "label_31", "label_32");
        addRow("Row4", "label_41", "label_42");

        // The paging group is centred on the page: it runs from 250 to 550, around the middle at
        // 400, with gaps of 16 pixels on both sides of the page label.
        pushButton_Up = make<IconButton>(widget, "pushButton_Up", {250, 870, 64, 48});
        label_Page = make<QLabel>(widget, "label_Page", {330, 870, 140, 48});
        label_Page->setAlignment(Qt::AlignCenter);
        pushButton_Down = make<IconButton>(widget, "pushButton_Down", {486, 870, 64, 48});
        pushButton_back = make<IconButton>(widget, "pushButton_back", {100, 940, 240, 64});
        pushButton_OK = make<IconButton>(widget, "pushButton_OK", {460, 940, 240, 64});
        retranslateUi(widget);
        // Has to come after all widgets are named, since the matching goes by object name. It
        // works on the page itself because the slots are members of the widget passed in.
        QMetaObject::connectSlotsByName(widget);
    }

    // Besides setting the captions it empties the three input fields, so calling it again on a
    // form in use would discard what was typed.
    void retranslateUi(QWidget *widget)
    {
        widget->setWindowTitle(QStringLiteral("Form"));
        // Only the address caption has translations; the other captions stay in Chinese.
        label->setText(QStringLiteral("医院信息"));
        label_2->setText(QStringLiteral("医院名称"));
        // The four spaces inside the caption belong to the translation key; changing them loses
        // the translation.
        label_3->setText(QCoreApplication::translate("HospitalInformationWidget", "地    址"));
        label_4->setText(QStringLiteral("联系电话"));
        label_5->setText(QStringLiteral("医院标志"));
        label_7->setText(QStringLiteral("医师名称"));
        label_8->setText(QStringLiteral("默认用户"));
        pushButton_laboratoryDoctor->setText(QStringLiteral("检验医师"));
        pushButton_attendingDoctor->setText(QStringLiteral("主治医师"));
        for (QLineEdit *edit : {lineEdit_hospitalName, lineEdit_address, lineEdit_telephoneNumber})
            edit->clear();
    }
};

// setupUi comes first since everything below it works on the widgets it creates. The page gets its
// object name before that, so the fallback name in setupUi is not needed here.
HospitalInformationWidget::HospitalInformationWidget(QWidget *parent)
    : BaseWidget(parent), ui(new Ui_HospitalInformationWidget)
{
    WidgetStyle::setFamilyStyleSheet(this, QStringLiteral("HospitalInformationWidget"));
    setObjectName(QStringLiteral("HospitalInformationWidget"));
    ui->setupUi(this);
    initKbEvent();
    ui->pushButton_back->setIconAndQss(QStringLiteral(":/Icon/pushButton_back_normal.png"),
                                       QStringLiteral(":/Icon/pushButton_back_click.png"),
                                       QStringLiteral(":/Icon/pushButton_back_grey.png"), tr("返回"));
    ui->pushButton_OK->setIconAndQss(QStringLiteral(":/Icon/pushButton_OK_normal.png"),
                                     QStringLiteral(":/Icon/pushButton_OK_click.png"),
                                     QStringLiteral(":/Icon/pushButton_OK_grey.png"), tr("保存"));
    ui->pushButton_Up->setIconAndQss(QStringLiteral(":/Icon/page_up_normal.png"),
                                     QStringLiteral(":/Icon/page_up_click.png"),
                                     QStringLiteral(":/Icon/page_up_grey.png"), QString());
    ui->pushButton_Down->setIconAndQss(QStringLiteral(":/Icon/page_down_normal.png"),
                                       QStringLiteral(":/Icon/page_down_click.png"),
                                       QStringLiteral(":/Icon/page_down_grey.png"), QString());
    // Both paging buttons start disabled, and nothing in this class enables them again: the table
    // has just its four fixed rows and no further page to turn to.
    ui->pushButton_Up->setEnabled(false);
    ui->pushButton_Down->setEnabled(false);
}

// Frees the pointer holder only; the child widgets are deleted by QWidget's own destructor.
HospitalInformationWidget::~HospitalInformationWidget()
{
    delete ui;
}

// The empty QVariant means that no data goes along with the page change.
void HospitalInformationWidget::on_pushButton_back_clicked()
{
    emit sigSwithPage(SettingWidgetPage, QVariant());
}
