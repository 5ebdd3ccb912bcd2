/*
 * Builds the recognition test window and binds it both ways to its SrSession. buildControls
 * creates the menus and widgets and forwards every user action to a session method. The
 * constructor then installs callbacks, so the session's state, log and tree changes are drawn by
 * showControls, showLogLine, showLog and showNode. items_ maps tree keys to their widget items for
 * later text changes and child placement. showControls copies the session's SrControls into the
 * widgets with their signals blocked, so redrawing never feeds back into the session.
 */
#include "main/aux/frm_sr.h"

#include "main/aux/event_boxes.h"
#include "platform/widgets/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

Frm_sr::Frm_sr(Services s, QWidget* parent)
    : QMainWindow(parent), programTitle_(s.programTitle),
      session_({s.recognizer, s.dialogs, s.shell, s.settings, s.folder, s.sr_reco_count})
{
    buildControls();
    // The callbacks are installed after buildControls because each one touches widgets that must
    // already exist. The closing showControls call gives the controls their first state.
    session_.controlsChanged = [this] { showControls(); };
    session_.log.appended = [this](const QString& line) { showLogLine(line); };
    session_.log.replaced = [this] { showLog(); };
    session_.tree.added = [this](const RecoTree::Node& node) { showNode(node); };
    session_.tree.textChanged = [this](const QString& key, const QString& text) {
        // A key with no item, such as a node whose parent was never shown, is ignored.
        if (QTreeWidgetItem* item = items_.value(key))
            item->setText(0, text);
    };
    // QTreeWidget::clear deletes the items, so items_ has to be emptied with it or it would keep
    // pointers to deleted items.
    session_.tree.cleared = [this] {
        TreeView1->clear();
        items_.clear();
    };
    showControls();
}

Frm_sr::~Frm_sr()
{
    // The context goes with the session; nothing of it may reach the widgets meanwhile.
    session_.controlsChanged = nullptr;
    session_.log.appended = nullptr;
    session_.log.replaced = nullptr;
    session_.tree.added = nullptr;
    session_.tree.textChanged = nullptr;
    session_.tree.cleared = nullptr;
}

void Frm_sr::buildControls()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
    Exit = file->addAction(QStringLiteral("退出(&E)"), this, &Frm_sr::Exit_Click);
    QMenu* reco = menuBar()->addMenu(QStringLiteral("识别(&R)"));
    // The menu and button lambdas only forward to the session, which does the work and reports
    // back through the callbacks set in the constructor.
    LoadGrammar = reco->addAction(QStringLiteral("装入语法(&L)"), this, [this] { session_.LoadGrammar_Click(); });
    QMenu* help = menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    About = help->addAction(QStringLiteral("关于(&A)"), this, [this] { session_.About_Click(); });
    USE = help->addAction(QStringLiteral("用法(&U)"), this, [this] { session_.USE_Click(); });

    auto* central = new QWidget(this);
    auto* columns = new QHBoxLayout(central);
    auto* left = new QVBoxLayout;
    columns->addLayout(left, 0);

    Frame4 = new QGroupBox(QStringLiteral("创建引擎"), central);
    auto* f4 = new QVBoxLayout(Frame4);
    SharedRC = new QRadioButton(QStringLiteral("共享"), Frame4);
    Inproc = new QRadioButton(QStringLiteral("Inproc"), Frame4);
    SREngines = new QComboBox(Frame4);
    f4->addWidget(SharedRC);
    f4->addWidget(Inproc);
    f4->addWidget(SREngines);
    left->addWidget(Frame4);
    connect(SharedRC, &QRadioButton::clicked, this, [this] { session_.SharedRC_Click(); });
    connect(Inproc, &QRadioButton::clicked, this, [this] { session_.Inproc_Click(); });
    // activated fires only on a user choice, so setCurrentIndex in showControls does not reach the
    // session through this connection.
    connect(SREngines, qOverload<int>(&QComboBox::activated), this, [this](int i) { session_.SREngines_Click(i); });

    Frame2 = new QGroupBox(QStringLiteral("引擎类型"), central);
    auto* f2 = new QVBoxLayout(Frame2);
    Dict = new QRadioButton(QStringLiteral("命令"), Frame2);
    candc = new QRadioButton(QStringLiteral("命令和控制"), Frame2);
    f2->addWidget(Dict);
    f2->addWidget(candc);
    left->addWidget(Frame2);
    // The first button passes true to setDict and the second false, and showControls checks them
    // the same way from ui.Dict.
    connect(Dict, &QRadioButton::clicked, this, [this] { session_.setDict(true); });
    connect(candc, &QRadioButton::clicked, this, [this] { session_.setDict(false); });

    CCLabel = new QLabel(central);
    left->addWidget(CCLabel);
    Recognition = new QPushButton(central);
    left->addWidget(Recognition);
    connect(Recognition, &QPushButton::clicked, this, [this] { session_.Recognition_Click(); });
    ActivateMic = new QCheckBox(QStringLiteral("打开麦克风"), central);
    left->addWidget(ActivateMic);
    // Unlike clicked, toggled also fires when the program changes the box, which is why
    // showControls blocks these boxes before setting them.
    connect(ActivateMic, &QCheckBox::toggled, this, [this](bool on) { session_.setActivateMic(on); });
    RetainAudio = new QCheckBox(QStringLiteral("保持音频"), central);
    left->addWidget(RetainAudio);
    connect(RetainAudio, &QCheckBox::toggled, this, [this](bool on) { session_.setRetainAudio(on); });
    PlayAudio = new QPushButton(QStringLiteral("播放音频"), central);
    left->addWidget(PlayAudio);
    connect(PlayAudio, &QPushButton::clicked, this, [this] { session_.PlayAudio_Click(); });

    Frame1 = new QGroupBox(QStringLiteral("识别训练"), central);
    auto* f1 = new QVBoxLayout(Frame1);
    EmulateRecoTxt = new QPlainTextEdit(Frame1);
    // The filter lets Enter in this box press 训练 while that button is the default; see
    // eventFilter.
    EmulateRecoTxt->installEventFilter(this);
    Emulate = new QPushButton(QStringLiteral("训练"), Frame1);
    f1->addWidget(EmulateRecoTxt);
    f1->addWidget(Emulate);
    left->addWidget(Frame1);
    connect(EmulateRecoTxt, &QPlainTextEdit::textChanged, this, [this] { session_.EmulateRecoTxt_Change(); });
    // The text is read when the button is clicked and passed whole, line breaks included.
    connect(Emulate, &QPushButton::clicked, this, [this] { session_.Emulate_Click(EmulateRecoTxt->toPlainText()); });

    Frame3 = new QGroupBox(QStringLiteral("事件特性"), central);
    auto* f3 = new QGridLayout(Frame3);
    int i = 0;
    for (const EventBox& box : eventBoxes()) {
        auto* check = new QCheckBox(QString::fromUtf8(box.caption), Frame3);
        check->setObjectName(QString::fromLatin1(box.name));
        // eventBox is keyed by flag so that showControls can test each box against the
        // ui.eventBoxes mask.
        eventBox.insert(box.flag, check);
        // Boxes go two to a row: box i sits at row i / 2, column i % 2, so with five boxes the
        // last one is at row 2, column 0.
        f3->addWidget(check, i / 2, i % 2);
        // The flag is copied so the lambda captures it by value.
        const RecoEventFlag flag = box.flag;
        connect(check, &QCheckBox::toggled, this, [this, flag](bool on) { session_.setEventBox(flag, on); });
        ++i;
    }
    ShowStreamInfo = new QCheckBox(QStringLiteral("显示音频流信息"), Frame3);
    // showControls never sets this box, so toggling it here is the only way its state reaches the
    // session.
    ShowStreamInfo->setChecked(true);
    // The box spans both columns below the event boxes. After five boxes i is 5, so it goes to row
    // 3.
    f3->addWidget(ShowStreamInfo, i / 2 + 1, 0, 1, 2);
    connect(ShowStreamInfo, &QCheckBox::toggled, this, [this](bool on) { session_.setShowStreamInfo(on); });
    left->addWidget(Frame3);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    // The right column takes all the extra width (stretch 1 against 0 on the left). Within it, the
    // log and the tree share the height equally and the buttons keep their natural size.
    columns->addLayout(right, 1);
    EventTextField = new QPlainTextEdit(central);
    EventTextField->setReadOnly(true);
    EventTextField->setLineWrapMode(QPlainTextEdit::NoWrap);
    EventTextField->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EventTextField->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ClearEvents = new QPushButton(QStringLiteral("清除事件列表"), central);
    connect(ClearEvents, &QPushButton::clicked, this, [this] { session_.ClearEvents_Click(); });
    TreeView1 = new QTreeWidget(central);
    TreeView1->setHeaderHidden(true);
    ClearTree = new QPushButton(QStringLiteral("清除树型节点"), central);
    connect(ClearTree, &QPushButton::clicked, this, [this] { session_.ClearTree_Click(); });
    right->addWidget(EventTextField, 1);
    right->addWidget(ClearEvents, 0, Qt::AlignLeft);
    right->addWidget(TreeView1, 1);
    right->addWidget(ClearTree, 0, Qt::AlignLeft);

    setCentralWidget(central);
}

bool Frm_sr::Form_Load()
{
    setWindowTitle(programTitle_ + QStringLiteral("  语音识别模块"));
    // With no primary screen, the geometry is left as Qt chose it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // The window takes the screen's full width and its top-left corner, with 500 twips of
        // height, converted by twips::toPixels, left free at the bottom.
        setGeometry(area.left(), area.top(), area.width(), area.height() - twips::toPixels(500));
    }
    // The session's answer becomes the caller's cue: false means the window is not to be shown.
    return session_.Form_Load();
}

void Frm_sr::Exit_Click() { close(); }

// The controls as the session says; the changes made here raise no signals of their own,
// because the session has already acted on them.
void Frm_sr::showControls()
{
    const SrControls& ui = session_.ui;
    // Only controls whose signals lead to the session are blocked. CCLabel, Recognition, PlayAudio
    // and Emulate get only text, enabled state or default state here.
    QList<QObject*> all{SharedRC, Inproc, SREngines, Dict, candc, ActivateMic, RetainAudio};
    for (QCheckBox* box : std::as_const(eventBox))
        all << box;
    // Each blocker restores its object's signals when the vector is destroyed at the end of this
    // method.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QObject* o : all)
        blockers.push_back(std::make_unique<QSignalBlocker>(o));

    SharedRC->setChecked(ui.SharedRC);
    Inproc->setChecked(!ui.SharedRC);
    SharedRC->setEnabled(ui.contextChoiceEnabled);
    Inproc->setEnabled(ui.contextChoiceEnabled);
    // The list is rebuilt when its length differs, and on every call while the combo is empty. A
    // list of the same non-zero length keeps the items already there.
    if (SREngines->count() != ui.SREngines.size() || SREngines->count() == 0) {
        SREngines->clear();
        SREngines->addItems(ui.SREngines);
    }
    // The index is set after any rebuild, because clear() resets the current index.
    SREngines->setCurrentIndex(ui.engineIndex);
    SREngines->setEnabled(ui.SREnginesEnabled);
    Dict->setChecked(ui.Dict);
    candc->setChecked(!ui.Dict);
    Dict->setEnabled(ui.modeChoiceEnabled);
    candc->setEnabled(ui.modeChoiceEnabled);
    CCLabel->setText(ui.CCLabel);
    Recognition->setText(ui.Recognition);
    ActivateMic->setChecked(ui.ActivateMic);
    ActivateMic->setEnabled(ui.ActivateMicEnabled);
    RetainAudio->setChecked(ui.RetainAudio);
    PlayAudio->setEnabled(ui.PlayAudioEnabled);
    Emulate->setDefault(ui.EmulateIsDefault);
    // A box is checked when its flag's bit is set in ui.eventBoxes.
    for (auto it = eventBox.cbegin(); it != eventBox.cend(); ++it)
        it.value()->setChecked(ui.eventBoxes & it.key());
}

void Frm_sr::showLogLine(const QString& line)
{
    // Inserting through a cursor at the end adds one line without replacing the document, unlike
    // setPlainText in showLog.
    QTextCursor end(EventTextField->document());
    end.movePosition(QTextCursor::End);
    end.insertText(line + u'\n');
    // Moving the view's cursor to the end is what scrolls the box to the new line.
    EventTextField->setTextCursor(end);
    EventTextField->ensureCursorVisible();
}

void Frm_sr::showLog()
{
    QString text = session_.log.text();
    // The log stores CR LF line ends, and these become single line breaks for the box.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EventTextField->setPlainText(text);
    EventTextField->moveCursor(QTextCursor::End);
}

void Frm_sr::showNode(const RecoTree::Node& node)
{
    // A node with an empty parent key goes at the top level, and any other parent must already
    // have an item.
    QTreeWidgetItem* parent = node.parent.isEmpty() ? TreeView1->invisibleRootItem() : items_.value(node.parent);
    // If the parent was never shown, the node is dropped and gets no entry in items_, so its own
    // children are dropped as well.
    if (!parent)
        return;
    auto* item = new QTreeWidgetItem(parent, QStringList{node.text});
    // The item is stored under the key the tree gave the node, which is unique, so textChanged and
    // later children find this item.
    items_.insert(node.key, item);
}

// A multi-line box keeps Enter for itself; once "训练" is the default button, Enter in
// the box runs it, as in a window whose default button takes Enter.
bool Frm_sr::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EmulateRecoTxt && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both Return and the keypad's Enter count. Without a default button, the key reaches the
        // box and inserts a line break.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Emulate->isDefault()) {
            Emulate->click();
            // The event is consumed here so the box does not also get a line break.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
