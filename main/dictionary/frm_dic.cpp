/*
 * Runs the dictionary window, whose controls are built in code and wired once by the constructor.
 * Form_Load resets them each time the window opens after an unload, loads word list 1, makes a
 * speech voice and starts Timer1; closing the window undoes the last two. The work mode lives in
 * the shared g.dic_MODE, set by the radio buttons, which also decide which work buttons are
 * usable. Adding words walks word list 1 with the shared g.add_NOW, carrying each word out through
 * the clipboard and taking its meaning back in through Paste.
 */
#include "main/dictionary/frm_dic.h"

#include "main/dictionary/add_word_cycle.h"
#include "main/dictionary/dictation_quiz.h"
#include "main/dictionary/dictionary_store.h"
#include "main/program/globals.h"
#include "platform/dialogs.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/vb_error.h"
#include "platform/voice.h"
#include "platform/widgets/rich_text_box.h"
#include "shared/error_reporter.h"
#include "shared/shell_open.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Timer1's interval; Form_Load starts it and Form_Unload stops it.
constexpr int kTickMs = 2000;

// Radio buttons with none of them chosen, as the window opens.
void clearChoice(std::initializer_list<QRadioButton*> buttons)
{
    for (QRadioButton* b : buttons) {
        // A checked auto-exclusive button refuses setChecked(false), so exclusivity is lifted
        // while it is unchecked and put back after.
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

QGroupBox* radioFrame(const QString& title, std::initializer_list<QRadioButton*> buttons, QWidget* parent)
{
    auto* frame = new QGroupBox(title, parent);
    auto* layout = new QHBoxLayout(frame);
    for (QRadioButton* b : buttons) {
        // Auto-exclusive radio buttons group by parent, so each frame forms its own choice: Simple
        // and Complex are chosen independently of the two reading options.
        b->setParent(frame);
        layout->addWidget(b);
    }
    return frame;
}

}  // namespace

Frm_dic::Frm_dic(const DictionaryWindowServices& services, QWidget* parent)
    : QMainWindow(parent), s_(services), plan_(services.g, services.store)
{
    // The connections need the widgets, so building comes first.
    buildControls();
    connectControls();
}

Frm_dic::~Frm_dic() = default;

void Frm_dic::buildControls()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    menu_exit = file->addAction(QStringLiteral("&Exit"));
    QMenu* setting = menuBar()->addMenu(QStringLiteral("&Setting"));
    menu_read_set = setting->addAction(QStringLiteral("&Read Setting"));
    QMenu* level = setting->addMenu(QStringLiteral("&Show Level"));
    MENU_LEVEL_TOP = level->addAction(QStringLiteral("Top"));
    MENU_LEVEL_normal = level->addAction(QStringLiteral("Normal"));
    // Checkable, but each level handler sets both marks itself, since the direct connection lets
    // Qt toggle the clicked one first.
    MENU_LEVEL_TOP->setCheckable(true);
    MENU_LEVEL_normal->setCheckable(true);
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    MENU_HELP_about = help->addAction(QStringLiteral("&About"));
    MENU_HELP_HELP = help->addAction(QStringLiteral("&Help"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    Option_check = new QRadioButton(QStringLiteral("Find"));
    Option_checkread = new QRadioButton(QStringLiteral("Find and Read"));
    Option_READ = new QRadioButton(QStringLiteral("Read"));
    Option_add = new QRadioButton(QStringLiteral("Add Word"));
    layout->addWidget(
        radioFrame(QStringLiteral("Work  Status"), {Option_check, Option_checkread, Option_READ, Option_add}, central));

    auto* boxes = new QGridLayout;
    Text_en = new QLineEdit(central);
    Text_cn = new QPlainTextEdit(central);
    Text_cn->setMaximumHeight(60);
    // The meaning box, read-only except while words are added (setAddWordFlag).
    text_ex = new RichTextBox(central);
    boxes->addWidget(new QLabel(QStringLiteral("English"), central), 0, 0);
    boxes->addWidget(Text_en, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Chinese"), central), 1, 0);
    boxes->addWidget(Text_cn, 1, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Meaning"), central), 2, 0, Qt::AlignTop);
    boxes->addWidget(text_ex, 2, 1);
    layout->addLayout(boxes, 1);

    auto button = [central](const char* caption) { return new QPushButton(QString::fromUtf8(caption), central); };
    Cmd_find = button("Find");
    Cmd_read = button("Read");
    Cmd_add = button("Add");
    Cmd_clear = button("Clear");
    Cmd_goto = button("Goto");
    Cmd_next = button("Next");
    Cmd_pre = button("Pre");
    Cmd_paste = button("Paste");
    Cmd_pause = button("Pause");
    Cmd_resume = button("Resume");
    auto* row1 = new QHBoxLayout;
    for (QPushButton* b : {Cmd_find, Cmd_read, Cmd_add, Cmd_clear, Cmd_pause})
        row1->addWidget(b);
    auto* row2 = new QHBoxLayout;
    for (QPushButton* b : {Cmd_goto, Cmd_next, Cmd_pre, Cmd_paste, Cmd_resume})
        row2->addWidget(b);
    layout->addLayout(row1);
    layout->addLayout(row2);

    // The reading settings panel, hidden whenever the window loads.
    Frame_set = new QGroupBox(QStringLiteral("Read Word Setting"), central);
    auto* set = new QGridLayout(Frame_set);
    Option_Simple = new QRadioButton(QStringLiteral("Simple"));
    Option_Complex = new QRadioButton(QStringLiteral("Complex"));
    Option_READENGLISH = new QRadioButton(QStringLiteral("Read  English Only"));
    Option_READBOTH = new QRadioButton(QStringLiteral("Read Meaning Also"));
    set->addWidget(radioFrame(QStringLiteral("Reading plan"), {Option_Simple, Option_Complex}, Frame_set), 0, 0, 1, 4);
    set->addWidget(radioFrame(QStringLiteral("Read"), {Option_READENGLISH, Option_READBOTH}, Frame_set), 1, 0, 1, 4);
    Slider1 = new QSlider(Qt::Horizontal, Frame_set);
    Slider1->setRange(kMinVoiceRate, kMaxVoiceRate);
    set->addWidget(new QLabel(QStringLiteral("Read Speed"), Frame_set), 2, 0);
    set->addWidget(Slider1, 2, 1, 1, 3);
    Text_repeat = new QLineEdit(Frame_set);
    UpDown_repeat_up = new QToolButton(Frame_set);
    UpDown_repeat_up->setArrowType(Qt::UpArrow);
    UpDown_repeat_down = new QToolButton(Frame_set);
    UpDown_repeat_down->setArrowType(Qt::DownArrow);
    set->addWidget(new QLabel(QStringLiteral("Read Word Number"), Frame_set), 3, 0);
    set->addWidget(Text_repeat, 3, 1);
    set->addWidget(UpDown_repeat_up, 3, 2);
    set->addWidget(UpDown_repeat_down, 3, 3);
    Command_ok = new QPushButton(QStringLiteral("Ok"), Frame_set);
    Command_exit = new QPushButton(QStringLiteral("Cancel"), Frame_set);
    set->addWidget(Command_ok, 4, 1);
    set->addWidget(Command_exit, 4, 2, 1, 2);
    layout->addWidget(Frame_set);

    setCentralWidget(central);
    resize(560, 520);

    // Made here but started only by Form_Load.
    Timer1 = new QTimer(this);
    Timer1->setInterval(kTickMs);
}

void Frm_dic::connectControls()
{
    // clicked fires for the user's clicks only, so the setChecked calls of Form_Load run no mode
    // handler.
    connect(Option_check, &QRadioButton::clicked, this, &Frm_dic::Option_check_Click);
    connect(Option_checkread, &QRadioButton::clicked, this, &Frm_dic::Option_checkread_Click);
    connect(Option_READ, &QRadioButton::clicked, this, &Frm_dic::Option_READ_Click);
    connect(Option_add, &QRadioButton::clicked, this, &Frm_dic::Option_add_Click);
    // Return stands for key code 13; Text_en_KeyPress finds only in the two find modes.
    connect(Text_en, &QLineEdit::returnPressed, this, [this] { Text_en_KeyPress(13); });
    connect(Cmd_find, &QPushButton::clicked, this, &Frm_dic::Cmd_find_Click);
    connect(Cmd_read, &QPushButton::clicked, this, &Frm_dic::Cmd_read_Click);
    connect(Cmd_add, &QPushButton::clicked, this, &Frm_dic::Cmd_add_Click);
    connect(Cmd_clear, &QPushButton::clicked, this, &Frm_dic::Cmd_clear_Click);
    connect(Cmd_goto, &QPushButton::clicked, this, &Frm_dic::Cmd_goto_Click);
    connect(Cmd_next, &QPushButton::clicked, this, &Frm_dic::Cmd_next_Click);
    connect(Cmd_pre, &QPushButton::clicked, this, &Frm_dic::Cmd_pre_Click);
    connect(Cmd_paste, &QPushButton::clicked, this, &Frm_dic::Cmd_paste_Click);
    connect(Cmd_pause, &QPushButton::clicked, this, &Frm_dic::Cmd_pause_Click);
    connect(Cmd_resume, &QPushButton::clicked, this, &Frm_dic::Cmd_resume_Click);
    connect(Timer1, &QTimer::timeout, this, &Frm_dic::Timer1_Timer);

    connect(Option_Simple, &QRadioButton::clicked, this, &Frm_dic::Option_Simple_Click);
    connect(Option_Complex, &QRadioButton::clicked, this, &Frm_dic::Option_Complex_Click);
    connect(Option_READENGLISH, &QRadioButton::clicked, this, &Frm_dic::Option_READENGLISH_Click);
    connect(Option_READBOTH, &QRadioButton::clicked, this, &Frm_dic::Option_READBOTH_Click);
    connect(UpDown_repeat_up, &QToolButton::clicked, this, &Frm_dic::UpDown_repeat_UpClick);
    connect(UpDown_repeat_down, &QToolButton::clicked, this, &Frm_dic::UpDown_repeat_DownClick);
    connect(Command_ok, &QPushButton::clicked, this, &Frm_dic::Command_ok_Click);
    connect(Command_exit, &QPushButton::clicked, this, &Frm_dic::Command_exit_Click);

    connect(menu_exit, &QAction::triggered, this, &Frm_dic::menu_exit_Click);
    connect(menu_read_set, &QAction::triggered, this, &Frm_dic::menu_read_set_Click);
    connect(MENU_LEVEL_TOP, &QAction::triggered, this, &Frm_dic::MENU_LEVEL_TOP_Click);
    connect(MENU_LEVEL_normal, &QAction::triggered, this, &Frm_dic::MENU_LEVEL_normal_Click);
    connect(MENU_HELP_about, &QAction::triggered, this, &Frm_dic::MENU_HELP_about_Click);
    connect(MENU_HELP_HELP, &QAction::triggered, this, &Frm_dic::MENU_HELP_HELP_Click);
}

// Load and unload.

void Frm_dic::Form_Load()
{
    // DictionaryWindows calls Form_Load on every fetch; only the first call after construction or
    // an unload resets the window.
    if (loaded_)
        return;
    loaded_ = true;
    // The controls as the window opens.
    for (QPushButton* b : workButtons())
        b->setEnabled(true);
    // All ten work buttons are usable and no mode is marked until the user picks one.
    clearChoice({Option_check, Option_checkread, Option_READ, Option_add});
    Option_add->setEnabled(false);  // adding words has no mode of its own: see the buttons
    setAddWordFlag(true);
    Text_en->clear();
    Text_cn->clear();
    text_ex->setText(QString());
    Frame_set->hide();
    Option_Simple->setChecked(true);
    Option_READENGLISH->setChecked(true);
    Text_repeat->setText(QStringLiteral("3"));
    // Normal level, matching keepOnTop(false) below.
    MENU_LEVEL_normal->setChecked(true);
    MENU_LEVEL_TOP->setChecked(false);
    keepOnTop(false);

    s_.reporter.guarded(1, QString(), [this] {
        // "Tovik(Ver5.89)": the version text is the seven characters after "Tovik(".
        setWindowTitle(QStringLiteral("Teach Yourself(") + s_.g.app_TITLE.mid(6, 7) +
                       QStringLiteral(")     English to Chinese Dictionary"));
        // Adding words starts again at the list's first word on every load.
        s_.g.add_NOW = 1;
        // A failing list is marked failed and reported by the store, and Find then gets no list
        // meaning.
        s_.store.load_word_list(1);
        dicVoice_ = s_.voices.createVoice();
        // The first of the preferred English voices that is installed, else the engine's own.
        for (int entry = 1; entry <= 3; ++entry) {
            // Entries 1..3 of voice_INDEX are tried in order; -1 marks one not installed.
            if (s_.g.voice_INDEX[entry] != -1) {
                dicVoice_->setVoice(s_.g.voice_INDEX[entry]);
                break;
            }
        }
        dicVoice_->setRate(-1);
    });
    Timer1->start();
}

void Frm_dic::Form_Unload()
{
    // With loaded_ cleared, the next Form_Load resets the controls and makes the voice and starts
    // the timer afresh.
    Timer1->stop();
    dicVoice_.reset();
    loaded_ = false;
}

void Frm_dic::closeEvent(QCloseEvent* event)
{
    // Every close, Exit included, unloads; the window object itself stays for the next open.
    Form_Unload();
    event->accept();
}

void Frm_dic::menu_exit_Click() { close(); }

void Frm_dic::showLookup(const QString& word, const QString& meaning)
{
    Text_en->setText(word);
    // The list meaning is cleared: a lookup from the main window shows only the dictionary's
    // meaning.
    Text_cn->clear();
    text_ex->setText(meaning);
}

// Modes.

QList<QPushButton*> Frm_dic::workButtons() const
{
    // Every work button; enableOnly disables any it is not given.
    return {Cmd_find, Cmd_read, Cmd_add, Cmd_clear, Cmd_goto, Cmd_next, Cmd_pre, Cmd_paste, Cmd_pause, Cmd_resume};
}

void Frm_dic::enableOnly(const QList<QPushButton*>& usable)
{
    for (QPushButton* b : workButtons())
        b->setEnabled(usable.contains(b));
}

// The meaning box is editable only while words are added.
void Frm_dic::setAddWordFlag(bool on) { text_ex->setReadOnly(!on); }

void Frm_dic::Option_check_Click()
{
    // Modes: 0 find, 1 find and read, 3 add words; Cmd_goto also acts on mode 2.
    s_.g.dic_MODE = 0;
    enableOnly({Cmd_find});
    setAddWordFlag(false);
}

void Frm_dic::Option_checkread_Click()
{
    s_.g.dic_MODE = 1;
    enableOnly({Cmd_find, Cmd_read});
    setAddWordFlag(false);
}

void Frm_dic::Option_add_Click()
{
    s_.g.dic_MODE = 3;
    enableOnly({Cmd_add, Cmd_clear, Cmd_goto, Cmd_next, Cmd_paste, Cmd_pre});
    setAddWordFlag(true);
    // The meaning box is emptied so a new entry starts blank.
    text_ex->setText(QString());
}

// Finding and speaking.

QString Frm_dic::dictionaryContext() const { return s_.folder.path(QStringLiteral("字典/tovikdic.txt")); }

void Frm_dic::message(const QString& text, bool critical)
{
    // Every message of this window has an Ok button alone.
    s_.dialogs.messageBox(text, MsgButtons::Ok, critical ? MsgIcon::Critical : MsgIcon::None);
}

void Frm_dic::loadDictionaryFirst()
{
    // Returns at once when the dictionary is loaded; after a failed load, each Find shows the
    // notice and loads again from file 1.
    if (s_.store.mdic_OK)
        return;
    message(QStringLiteral("Please wait ,load dictionary now!"));
    // The two commands that would start another load wait for this one; each gets back
    // the state its mode gave it.
    const bool findWas = Cmd_find->isEnabled();
    const bool setWas = menu_read_set->isEnabled();
    Cmd_find->setEnabled(false);
    menu_read_set->setEnabled(false);
    s_.store.load_main_dic();
    Cmd_find->setEnabled(findWas);
    menu_read_set->setEnabled(setWas);
}

void Frm_dic::Cmd_find_Click()
{
    // Errors inside go to the reporter, with the dictionary file's path as context.
    s_.reporter.guarded(1, dictionaryContext(), [this] {
        const QString word = Text_en->text();
        if (word.isEmpty()) {
            message(QStringLiteral("no word!"));
            return;
        }
        loadDictionaryFirst();
        Text_cn->clear();
        text_ex->setText(QString());
        // Case is ignored here; the list lookup below also trims the word.
        const int entry = s_.store.find_main_entry(word);
        if (entry)
            text_ex->setText(s_.store.mdic_LIST[entry].meaning);
        // The list part loads list 1 when needed and stays empty for a word that does not start
        // with a Latin letter.
        Text_cn->setPlainText(s_.store.dic_find_in_list(word, 1));
        // No dictionary entry opens the online dictionary even when list 1 had a meaning.
        if (!entry)
            s_.store.open_net_dic();
        if (s_.g.tts_OK) {
            // A missing voice raises error 91, which the reporter takes.
            if (!dicVoice_)
                vb::raise(91);
            dicVoice_->speak(Text_en->text());
        }
    });
}

void Frm_dic::Text_en_KeyPress(int keyAscii)
{
    // Key code 13 is Return; in the add mode it does nothing.
    if (keyAscii == 13 && (s_.g.dic_MODE == 0 || s_.g.dic_MODE == 1))
        Cmd_find_Click();
}

void Frm_dic::Cmd_read_Click()
{
    s_.reporter.guarded(1, QString(), [this] {
        // Without a speech engine the store's message answers instead.
        if (!s_.g.tts_OK) {
            s_.store.dic_no_TTS();
            return;
        }
        if (Text_en->text().isEmpty())
            return;
        if (!dicVoice_)
            vb::raise(91);
        dicVoice_->speak(Text_en->text());
    });
}

void Frm_dic::Cmd_clear_Click()
{
    // The English word stays.
    Text_cn->clear();
    text_ex->setText(QString());
}

// Adding words: Goto or Next puts a word the own dictionary lacks on the clipboard, the
// user copies its meaning from elsewhere, Paste adds the pair and moves on.

bool Frm_dic::addEntry()
{
    // True only when the pair was stored; every refusal has shown its message.
    bool added = false;
    s_.reporter.guarded(1, dictionaryContext(), [&] {
        const QString word = Text_en->text();
        const QString meaning = text_ex->text();
        if (word.isEmpty()) {
            message(QStringLiteral("error!\r\nNo English"), true);
            return;
        }
        // A word or meaning holding a record tag gets the same "No Meaning" message as an empty
        // meaning.
        if (meaning.isEmpty() || !DictionaryStore::fitsOwnDictionary(word, meaning)) {
            message(QStringLiteral("error!\r\nNo Meaning"), true);
            return;
        }
        // The pair is always appended to file 29 and kept in memory only while a slot is free.
        s_.store.add_word(word, meaning);
        added = true;
    });
    return added;
}

// The result only matters to Paste, which moves on after a stored pair.
void Frm_dic::Cmd_add_Click() { addEntry(); }

void Frm_dic::showWordToAdd()
{
    // quizEntry gives an empty word for a number past the list's slots, and a slot past the loaded
    // pairs is empty too: with 3000 pairs, Goto 5000 shows no word.
    const QString word = quizEntry(s_.store.wlist_LIST, s_.g.add_NOW).word;
    Text_en->setText(word);
    text_ex->setText(QString());
    Text_cn->clear();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The word goes to the clipboard for pasting elsewhere; Paste later compares the clipboard
    // with it to see whether a meaning was copied.
    clipboard->clear();
    clipboard->setText(word);
}

void Frm_dic::Cmd_goto_Click()
{
    // Mode 3 goes to a word to add and mode 2 to a plan position; other modes ignore Goto.
    if (s_.g.dic_MODE == 3)
        addWordGoto();
    else if (s_.g.dic_MODE == 2)
        planGoto();
}

void Frm_dic::addWordGoto()
{
    s_.reporter.guarded(1, QString(), [this] {
        const qint16 n = vb::cInt(s_.dialogs.inputBox(QStringLiteral("input word number"), s_.g.app_TITLE,
                                                      QStringLiteral("1")));
        // The range 1..7000 is the list's slots, whatever the loaded list holds.
        if (n < 1 || n > DictionaryStore::kListPairs) {
            message(QStringLiteral("number error!"));
            return;
        }
        s_.g.add_NOW = n;
        showWordToAdd();
    });
}

void Frm_dic::Cmd_next_Click()
{
    // On false, add_NOW rests at the end reached and the shown word stays.
    if (nextWordToAdd(s_.store, s_.g.add_NOW))
        showWordToAdd();
    else
        message(QStringLiteral("NO NEXT!"));
}

void Frm_dic::Cmd_pre_Click()
{
    // Stops at the first word and, unlike Next, does not pass over words already in the
    // dictionary.
    if (s_.g.add_NOW < 2)
        return;
    --s_.g.add_NOW;
    showWordToAdd();
}

void Frm_dic::Cmd_paste_Click()
{
    const QString copied = QGuiApplication::clipboard()->text();
    // The clipboard goes into the meaning box before any check, so a refused paste still shows it.
    text_ex->setText(copied);
    if (Text_en->text().isEmpty()) {
        message(QStringLiteral("error!\r\nNo English"), true);
        return;
    }
    // Nothing new copied since the word went to the clipboard is no meaning either.
    if (text_ex->text().isEmpty() || copied == Text_en->text()) {
        message(QStringLiteral("error!\r\nNo Meaning"), true);
        return;
    }
    // Moves on only after a stored pair, so a refused entry stays on screen.
    if (addEntry())
        Cmd_next_Click();
}

// Level, help and about.

void Frm_dic::keepOnTop(bool onTop)
{
    // Once the native window exists the flag is set on it, since QWidget::setWindowFlag on a shown
    // widget would hide it; before that the widget keeps the flag for when the native window is
    // made.
    if (QWindow* handle = windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, onTop);
    else
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
}

void Frm_dic::MENU_LEVEL_TOP_Click()
{
    keepOnTop(true);
    // Both marks are set here, overriding the toggle Qt applied on the click, so exactly one level
    // is marked.
    MENU_LEVEL_TOP->setChecked(true);
    MENU_LEVEL_normal->setChecked(false);
}

void Frm_dic::MENU_LEVEL_normal_Click()
{
    keepOnTop(false);
    MENU_LEVEL_normal->setChecked(true);
    MENU_LEVEL_TOP->setChecked(false);
}

void Frm_dic::MENU_HELP_HELP_Click()
{
    // Opens the help page under the program's site through the shared opener.
    netnetopen_FILEpageIE(s_.shell, s_.dialogs, s_.reporter, s_.g.site_HOST + QStringLiteral("help/helpdic.htm"));
}

void Frm_dic::MENU_HELP_about_Click()
{
    const QStringList lines = {
        QStringLiteral("Author: the Tovik team"),
        QStringLiteral("Address: Tovik Studio, 1 Xueyuan Road"),
        QStringLiteral("E-mail: ") + s_.settings.get(Setting::ContactAddress),
        QStringLiteral("Home page: ") + s_.g.site_HOST,
        QStringLiteral("Second home page: ") + s_.settings.get(Setting::ToolHost),
    };
    // The window's title is the box's caption.
    s_.dialogs.messageBox(lines.join(QStringLiteral("\r\n")), MsgButtons::Ok, MsgIcon::Exclamation, windowTitle());
}
