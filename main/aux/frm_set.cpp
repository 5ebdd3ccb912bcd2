/*
 * Builds the settings window and connects its widgets to slots that read and write the shared
 * Globals. The constructor lays out a scroll-mode group and two size frames made by sizeFrame,
 * then wires every arrow, apply button and radio button. Form_Load has to run before the window is
 * shown, because only it puts the values in force into the boxes and checks the current option.
 * Arrow clicks change label_SIZE or txt_SIZE at once through stepSize, the apply buttons only emit
 * the stored value, and radio clicks write scroll_MODE directly. Form_Load sets loaded_ and
 * closeEvent clears it.
 */
#include "main/aux/frm_set.h"

#include "main/aux/size_step.h"
#include "main/program/globals.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A size box with its two arrows (an up-down control) and its "立即生效" button.
QGroupBox* sizeFrame(QWidget* parent, const QString& caption, QLineEdit*& box, QToolButton*& up,
                     QToolButton*& down, QPushButton*& apply)
{
    auto* frame = new QGroupBox(caption, parent);
    auto* grid = new QGridLayout(frame);
    box = new QLineEdit(frame);
    box->setMaximumWidth(60);
    up = new QToolButton(frame);
    up->setArrowType(Qt::UpArrow);
    down = new QToolButton(frame);
    down->setArrowType(Qt::DownArrow);
    for (QToolButton* arrow : {up, down})
        arrow->setFixedSize(20, 12);
    apply = new QPushButton(QStringLiteral("立即生效"), frame);
    // The box spans both rows of column 0 so the two arrows stack beside it. Column 2 stays empty
    // and takes the stretch, which pushes the apply button to the right edge.
    grid->addWidget(box, 0, 0, 2, 1);
    grid->addWidget(up, 0, 1);
    grid->addWidget(down, 1, 1);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(0);
    grid->setColumnStretch(2, 1);
    grid->addWidget(apply, 0, 3, 2, 1);
    return frame;
}

// One arrow of a size box: the box and the value take the new size; a box that holds no
// number shows the value in force again.
void stepSize(QLineEdit* box, qint16& value, sizestep::Arrow arrow)
{
    // The outcome depends only on the box's text and the arrow, not on value, so a step starts
    // from what the box shows.
    const sizestep::Outcome outcome = sizestep::step(box->text(), arrow);
    switch (outcome.kind) {
    case sizestep::Outcome::Stepped:
        value = outcome.size;
        box->setText(QString::number(value));
        return;
    // At a limit the value and the box are both left as they are.
    case sizestep::Outcome::AtEnd: return;
    case sizestep::Outcome::NotANumber: box->setText(QString::number(value)); return;
    }
}

}  // namespace

Frm_set::Frm_set(Globals& g, const QIcon& icon, QWidget* parent) : QWidget(parent, Qt::Window), g_(g), icon_(icon)
{
    auto* outer = new QVBoxLayout(this);
    auto* text = new QGroupBox(QStringLiteral("文本"), this);
    outer->addWidget(text);
    auto* column = new QVBoxLayout(text);

    Frame3 = new QGroupBox(QStringLiteral("文本框内自动滚动文字"), text);
    auto* options = new QVBoxLayout(Frame3);
    Option1 = new QRadioButton(QStringLiteral("有文字就滚动"), Frame3);
    // Users can never choose Option1, but Form_Load still checks it when scroll_MODE is 1.
    Option1->setEnabled(false);
    Option2 = new QRadioButton(QStringLiteral("有同步信息时滚动"), Frame3);
    Option3 = new QRadioButton(QStringLiteral("不滚动"), Frame3);
    for (QRadioButton* o : {Option1, Option2, Option3})
        options->addWidget(o);
    column->addWidget(Frame3);

    Frame2 = sizeFrame(text, QStringLiteral("英文标签内字体大小"), Text_label, UpDown_labelsize_up,
                       UpDown_labelsize_down, cmd_label_size);
    column->addWidget(Frame2);
    Frame1 = sizeFrame(text, QStringLiteral("文本框内字体大小"), Text_size, UpDown_txtsize_up, UpDown_txtsize_down,
                       Cmd_txt_size);
    column->addWidget(Frame1);
    resize(300, 330);

    connect(UpDown_labelsize_down, &QToolButton::clicked, this, &Frm_set::UpDown_labelsize_DownClick);
    connect(UpDown_labelsize_up, &QToolButton::clicked, this, &Frm_set::UpDown_labelsize_UpClick);
    connect(UpDown_txtsize_down, &QToolButton::clicked, this, &Frm_set::UpDown_txtsize_DownClick);
    connect(UpDown_txtsize_up, &QToolButton::clicked, this, &Frm_set::UpDown_txtsize_UpClick);
    connect(cmd_label_size, &QPushButton::clicked, this, &Frm_set::cmd_label_size_Click);
    connect(Cmd_txt_size, &QPushButton::clicked, this, &Frm_set::Cmd_txt_size_Click);
    connect(Option1, &QRadioButton::clicked, this, &Frm_set::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &Frm_set::Option2_Click);
    connect(Option3, &QRadioButton::clicked, this, &Frm_set::Option3_Click);
}

void Frm_set::Form_Load()
{
    setWindowTitle(g_.app_TITLE + QStringLiteral("   Tovik设置"));
    setWindowIcon(icon_);
    // The boxes are filled here, not in the constructor, so each load shows what the globals hold
    // at that moment.
    Text_label->setText(QString::number(g_.label_SIZE));
    Text_size->setText(QString::number(g_.txt_SIZE));
    // The option of the mode in force (only "不滚动" and "有同步信息时滚动" can be chosen).
    (g_.scroll_MODE == 1 ? Option1 : g_.scroll_MODE == 2 ? Option3 : Option2)->setChecked(true);
    loaded_ = true;
}

void Frm_set::closeEvent(QCloseEvent* event)
{
    // From here on isLoaded reports false, which marks that Form_Load has to run again before the
    // window is next used.
    loaded_ = false;
    QWidget::closeEvent(event);
}

void Frm_set::UpDown_labelsize_DownClick() { stepSize(Text_label, g_.label_SIZE, sizestep::Arrow::Down); }

void Frm_set::UpDown_labelsize_UpClick() { stepSize(Text_label, g_.label_SIZE, sizestep::Arrow::Up); }

void Frm_set::UpDown_txtsize_DownClick() { stepSize(Text_size, g_.txt_SIZE, sizestep::Arrow::Down); }

void Frm_set::UpDown_txtsize_UpClick() { stepSize(Text_size, g_.txt_SIZE, sizestep::Arrow::Up); }

// This sends the stored size, which only the arrows change. A number typed into the box without an
// arrow click is not sent.
void Frm_set::cmd_label_size_Click() { emit labelSizeApplied(g_.label_SIZE); }

void Frm_set::Cmd_txt_size_Click() { emit textSizeApplied(g_.txt_SIZE); }

// The radio buttons map to scroll_MODE as Option1 to 1, Option2 to 0 and Option3 to 2, the same
// mapping Form_Load reads back.
void Frm_set::Option1_Click() { g_.scroll_MODE = 1; }

void Frm_set::Option2_Click() { g_.scroll_MODE = 0; }

void Frm_set::Option3_Click() { g_.scroll_MODE = 2; }
