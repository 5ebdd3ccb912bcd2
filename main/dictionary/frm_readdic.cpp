/*
 * Runs two vocabulary quizzes over word list 1. In the first, the user fills in the missing
 * letters of a word. In the second, the user picks one of four answers: a meaning for a shown
 * word, or a word for a shown meaning. Both quizzes share one QuizPlan that moves through list
 * entries from quiz_START up to quiz_END, and either Goto button resets that start through a
 * number prompt. The spelling quiz takes its layout from dealSpelling and marks the gaps red; the
 * choice quiz takes its question from buildChoiceQuestion and keeps the index of the right button.
 * Form_Load loads the list, seeds the random source and resets the boxes and the plan; closing
 * clears the loaded flag, so the next load resets everything again.
 */
#include "main/dictionary/frm_readdic.h"

#include "main/dictionary/dictionary_store.h"
#include "main/program/globals.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "platform/runtime/conversions.h"
#include "platform/widgets/twips.h"
#include "shared/error_reporter.h"
#include "shared/shell_open.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Colour meanings: white is an empty box, red is a gap or a wrong answer, green is right, yellow
// is waiting for an answer, light blue is the choice question, and pink is the answer buttons.
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kLightBlue(192, 192, 255);
const QColor kPink(255, 192, 192);

// Letter boxes are 375 twips square and start 480 twips apart, so box i sits at 120 + 480·i; box
// 2, for example, sits at 1080.
constexpr int kBoxWidth = 375;  // twips
constexpr int kBoxPitch = 480;

// The background of a text box, or of an option button.
void paint(QWidget* widget, const QColor& colour)
{
    // Sets both Base and Window, so the same helper colours text boxes (which paint Base) and
    // radio buttons (which paint Window once auto-fill is on).
    QPalette p = widget->palette();
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
}

void fill(QLineEdit* box, const QString& text, const QColor& colour)
{
    box->setText(text);
    paint(box, colour);
}

}  // namespace

// The constructor only builds and wires the widgets; Form_Load sets the state each time the window
// opens.
Frm_readdic::Frm_readdic(const DictionaryWindowServices& services, QWidget* parent)
    : QMainWindow(parent), s_(services)
{
    buildControls();
    connectControls();
}

void Frm_readdic::buildControls()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
    menu_exit = file->addAction(QStringLiteral("退出(&E)"));
    QMenu* words = menuBar()->addMenu(QStringLiteral("单词(&W)"));
    menu_alphabet = words->addAction(QStringLiteral("填字母"));
    menu_selectCN = words->addAction(QStringLiteral("出现英文选中文"));
    menu_selectEN = words->addAction(QStringLiteral("出现中文选英文"));
    menu_help = menuBar()->addAction(QStringLiteral("帮助(&H)"));

    // The two frames take the same place; one of them shows.
    auto* area = new QWidget(this);
    buildSpellingFrame(area);
    buildChoiceFrame(area);
    auto* stack = new QGridLayout(area);
    stack->addWidget(Frame_alphabet, 0, 0);
    stack->addWidget(Frame_e, 0, 0);
    setCentralWidget(area);
    // The width covers every letter box plus 600 twips of margin; the height of 420 is already in
    // pixels.
    resize(twips::toPixels(kBoxPitch * kLetterBoxes + 600), 420);
}

void Frm_readdic::buildSpellingFrame(QWidget* area)
{
    Frame_alphabet = new QGroupBox(QStringLiteral("填字母"), area);
    auto* layout = new QVBoxLayout(Frame_alphabet);

    auto* row = new QWidget(Frame_alphabet);
    QFont letters = row->font();
    letters.setPointSize(12);
    for (int i = 0; i < kLetterBoxes; ++i) {
        Text_a[i] = new QLineEdit(row);
        Text_a[i]->setFont(letters);
        Text_a[i]->setAlignment(Qt::AlignCenter);
        // Boxes are placed absolutely inside the row. The row's fixed height and minimum width,
        // set just below, leave 120 twips beyond the last box.
        twips::place(*Text_a[i], 120 + i * kBoxPitch, 60, kBoxWidth, kBoxWidth);
    }
    row->setFixedHeight(twips::toPixels(kBoxWidth + 120));
    row->setMinimumWidth(twips::toPixels(kBoxPitch * kLetterBoxes + 120));
    layout->addWidget(row);

    Text_cn = new QPlainTextEdit(Frame_alphabet);
    QFont clue;
    // Qt uses the first family in this list that is installed.
    clue.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC")});
    clue.setPointSizeF(14.25);
    Text_cn->setFont(clue);
    Text_cn->setMaximumHeight(90);
    layout->addWidget(Text_cn);

    auto* middle = new QHBoxLayout;
    auto* count = new QGroupBox(QStringLiteral("缺字母数"), Frame_alphabet);
    auto* countLayout = new QHBoxLayout(count);
    // Six buttons pick how many letters go missing, 1 to 6; button k reports k + 1 through
    // OptionN_Click.
    for (int k = 0; k < 6; ++k) {
        Option[k] = new QRadioButton(QString::number(k + 1), count);
        countLayout->addWidget(Option[k]);
    }
    middle->addWidget(count);
    auto* report = new QGroupBox(QStringLiteral("成绩报告单"), Frame_alphabet);
    auto* reportLayout = new QGridLayout(report);
    Text_error = new QLineEdit(report);
    Text_error->setReadOnly(true);
    Text_anser = new QLineEdit(report);
    Text_anser->setReadOnly(true);
    reportLayout->addWidget(new QLabel(QStringLiteral("是否正确"), report), 0, 0);
    reportLayout->addWidget(Text_error, 0, 1);
    reportLayout->addWidget(new QLabel(QStringLiteral("答案"), report), 1, 0);
    reportLayout->addWidget(Text_anser, 1, 1);
    middle->addWidget(report);
    layout->addLayout(middle);

    auto* buttons = new QHBoxLayout;
    Cmd_goto = new QPushButton(QStringLiteral("Goto"), Frame_alphabet);
    Cmd_redo = new QPushButton(QStringLiteral("重来"), Frame_alphabet);
    Cmd_anser = new QPushButton(QStringLiteral("看答案"), Frame_alphabet);
    Cmd_next = new QPushButton(QStringLiteral("下一个"), Frame_alphabet);
    Cmd_ok = new QPushButton(QStringLiteral("确定"), Frame_alphabet);
    for (QPushButton* b : {Cmd_goto, Cmd_redo, Cmd_anser, Cmd_next, Cmd_ok})
        buttons->addWidget(b);
    layout->addLayout(buttons);
}

void Frm_readdic::buildChoiceFrame(QWidget* area)
{
    Frame_e = new QGroupBox(area);
    auto* layout = new QVBoxLayout(Frame_e);
    auto* question = new QHBoxLayout;
    Label_e = new QLabel(Frame_e);
    Text_e = new QPlainTextEdit(Frame_e);
    Text_e->setReadOnly(true);
    Text_e->setMaximumHeight(90);
    paint(Text_e, kLightBlue);
    question->addWidget(Label_e);
    question->addWidget(Text_e, 1);
    layout->addLayout(question);

    Frame_ee = new QGroupBox(Frame_e);
    auto* answers = new QVBoxLayout(Frame_ee);
    // Cmd_eok reads this array at index choice_RIGHT, as set by buildQuestion.
    for (int k = 0; k < 4; ++k) {
        Option_e[k] = new QRadioButton(Frame_ee);
        // Without auto-fill a radio button ignores its Window colour, so the pink set by paint
        // would not show.
        Option_e[k]->setAutoFillBackground(true);
        paint(Option_e[k], kPink);
        answers->addWidget(Option_e[k]);
    }
    layout->addWidget(Frame_ee);

    auto* bottom = new QHBoxLayout;
    auto* report = new QGroupBox(QStringLiteral("成绩报告单"), Frame_e);
    auto* reportLayout = new QHBoxLayout(report);
    Text_eerr = new QLineEdit(report);
    Text_eerr->setReadOnly(true);
    reportLayout->addWidget(Text_eerr);
    bottom->addWidget(report);
    Cmd_eok = new QPushButton(QStringLiteral("ok"), Frame_e);
    Cmd_enext = new QPushButton(QStringLiteral("next"), Frame_e);
    Cmd_egoto = new QPushButton(QStringLiteral("goto"), Frame_e);
    for (QPushButton* b : {Cmd_eok, Cmd_enext, Cmd_egoto})
        bottom->addWidget(b);
    layout->addLayout(bottom);
}

void Frm_readdic::connectControls()
{
    connect(menu_exit, &QAction::triggered, this, &Frm_readdic::menu_exit_Click);
    connect(menu_alphabet, &QAction::triggered, this, &Frm_readdic::menu_alphabet_Click);
    connect(menu_selectCN, &QAction::triggered, this, &Frm_readdic::menu_selectCN_Click);
    connect(menu_selectEN, &QAction::triggered, this, &Frm_readdic::menu_selectEN_Click);
    connect(menu_help, &QAction::triggered, this, &Frm_readdic::menu_help_Click);
    connect(Cmd_next, &QPushButton::clicked, this, &Frm_readdic::Cmd_next_Click);
    connect(Cmd_redo, &QPushButton::clicked, this, &Frm_readdic::Cmd_redo_Click);
    connect(Cmd_ok, &QPushButton::clicked, this, &Frm_readdic::Cmd_ok_Click);
    connect(Cmd_anser, &QPushButton::clicked, this, &Frm_readdic::Cmd_anser_Click);
    connect(Cmd_goto, &QPushButton::clicked, this, &Frm_readdic::Cmd_goto_Click);
    // Each lambda captures its own index, so one handler serves every button and every letter box.
    for (int k = 0; k < 6; ++k)
        connect(Option[k], &QRadioButton::clicked, this, [this, k] { OptionN_Click(k + 1); });
    for (int i = 0; i < kLetterBoxes; ++i)
        connect(Text_a[i], &QLineEdit::textChanged, this, [this, i] { Text_a_Change(i); });
    connect(Cmd_eok, &QPushButton::clicked, this, &Frm_readdic::Cmd_eok_Click);
    connect(Cmd_enext, &QPushButton::clicked, this, &Frm_readdic::Cmd_enext_Click);
    connect(Cmd_egoto, &QPushButton::clicked, this, &Frm_readdic::Cmd_egoto_Click);
}

// Load and close.

void Frm_readdic::Form_Load()
{
    // loaded_ makes this run once for each opening; closeEvent clears it.
    if (loaded_)
        return;
    loaded_ = true;
    setWindowTitle(s_.g.app_TITLE + QStringLiteral("  vorur"));
    s_.reporter.guarded(1, QString(), [this] { s_.store.load_word_list(1); });
    // Seeds the random source that dealSpelling and buildChoiceQuestion are given.
    s_.random.randomize();

    // dealing_ stops Text_a_Change from treating the blanking of the boxes as typing.
    dealing_ = true;
    for (QLineEdit* box : Text_a)
        fill(box, QString(), kWhite);
    dealing_ = false;
    Text_cn->clear();
    fill(Text_error, QString(), kWhite);
    fill(Text_anser, QString(), kWhite);
    // The plan's end starts at kPlanWords; both quiz menus later cut it down to wlist_NUM.
    plan.quiz_END = QuizPlan::kPlanWords;
    plan.quiz_START = 1;
    miss_NUM = 1;
    Option[0]->setChecked(true);

    Frame_alphabet->hide();
    Frame_e->show();
    showChoiceCaptions(0);
    Text_e->clear();
    // setChecked(false) cannot leave an auto-exclusive group with nothing checked, so exclusivity
    // is switched off around it for each button.
    for (QRadioButton* b : Option_e) {
        b->setText(QString());
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    fill(Text_eerr, QString(), kWhite);
}

void Frm_readdic::closeEvent(QCloseEvent* event)
{
    loaded_ = false;
    event->accept();
}

void Frm_readdic::menu_exit_Click() { close(); }

void Frm_readdic::menu_help_Click()
{
    netnetopen_FILEpageIE(s_.shell, s_.dialogs, s_.reporter, s_.g.site_HOST + QStringLiteral("help/helpreaddic.htm"));
}

void Frm_readdic::message(const QString& text) { s_.dialogs.messageBox(text); }

// A word list with fewer than two entries counts as missing; the user gets a critical message and
// the caller stops.
bool Frm_readdic::wordListMissing()
{
    if (s_.store.wlist_NUM >= 2)
        return false;
    s_.dialogs.messageBox(QStringLiteral("字典无法打开！"), MsgButtons::Ok, MsgIcon::Critical);
    return true;
}

// plan.setStart judges the number against wlist_NUM. A number it rejects shows an error and
// returns false, and the plan keeps its old start.
bool Frm_readdic::askPlanStart()
{
    const QString prompt = QStringLiteral("All words is ") + QString::number(s_.store.wlist_NUM) +
                           QStringLiteral("\r\nThis plan will read 49 words\r\nplease input the start word number");
    const qint16 n = vb::cInt(s_.dialogs.inputBox(prompt, s_.g.app_TITLE, QStringLiteral("1")));
    if (!plan.setStart(n, s_.store.wlist_NUM)) {
        message(QStringLiteral("number error!"));
        return false;
    }
    return true;
}

// The spelling quiz.

void Frm_readdic::menu_alphabet_Click()
{
    s_.reporter.guarded(1, QString(), [this] {
        if (wordListMissing())
            return;
        // The end is cut to the list size; for example, a 30-entry list turns an end of 49 into
        // 30.
        if (plan.quiz_END > s_.store.wlist_NUM)
            plan.quiz_END = s_.store.wlist_NUM;
        Frame_alphabet->show();
        Frame_e->hide();
        // The quiz opens on the entry after the plan's start; the start comes at the wrap.
        plan.quiz_NOW = plan.quiz_START;
        plan.advance();
        dealWord();
        Text_error->clear();
        Text_anser->clear();
    });
}

void Frm_readdic::Cmd_next_Click()
{
    s_.reporter.guarded(1, QString(), [this] {
        // Moves on and deals the next word, turns the result box yellow and clears the shown
        // answer.
        plan.advance();
        dealWord();
        fill(Text_error, QString(), kYellow);
        Text_anser->clear();
    });
}

// Deals again without advancing the plan, then clears the result and answer boxes.
void Frm_readdic::Cmd_redo_Click()
{
    s_.reporter.guarded(1, QString(), [this] {
        dealWord();
        Text_error->clear();
        Text_anser->clear();
    });
}

// Every box is blanked first, so a shorter word keeps no letters from the previous one. miss_MARK
// is 1-based, so box i reads miss_MARK[i + 1]. Gaps are painted red and left empty, and the other
// boxes get their letters. dealing_ hides these writes from Text_a_Change. Focus moves only when
// deal.dealt is set.
void Frm_readdic::dealWord()
{
    const SpellingDeal deal = dealSpelling(plan, s_.store.wlist_LIST, miss_NUM, s_.random);
    dealing_ = true;
    for (QLineEdit* box : Text_a)
        fill(box, QString(), kWhite);
    word_LEN = deal.word_LEN;
    miss_MARK = deal.miss_MARK;
    for (int i = 0; i < word_LEN; ++i) {
        if (miss_MARK[i + 1])
            paint(Text_a[i], kRed);
        else
            Text_a[i]->setText(deal.word.at(i));
    }
    Text_cn->setPlainText(deal.meaning);
    dealing_ = false;
    if (deal.dealt)
        Text_a[deal.focusBox]->setFocus();
}

void Frm_readdic::OptionN_Click(int count) { miss_NUM = static_cast<qint16>(count); }

// Typing in a box moves focus to the next gap on its right. With gaps in boxes 2 and 5, a letter
// in box 2 jumps to box 5; a letter in box 5, with no gap after it, leaves focus where it is.
void Frm_readdic::Text_a_Change(int index)
{
    if (dealing_)
        return;
    if (Text_a[index]->text().size() >= 2) {
        message(QStringLiteral("一格只能填一个字母"));
        Text_a[index]->clear();  // a change of its own, which moves the focus on
        return;
    }
    for (int k = index + 1; k < kLetterBoxes; ++k) {
        if (miss_MARK[k + 1]) {
            Text_a[k]->setFocus();
            return;
        }
    }
}

// Joins the first word_LEN boxes in order and shows the right word. spellingIsRight then decides
// whether the result box turns green or red.
void Frm_readdic::Cmd_ok_Click()
{
    s_.reporter.guarded(1, QString(), [this] {
        QString answer;
        for (int i = 0; i < word_LEN; ++i)
            answer += Text_a[i]->text();
        const QString word = quizEntry(s_.store.wlist_LIST, plan.quiz_NOW).word;
        Text_anser->setText(word);
        if (spellingIsRight(answer, word))
            fill(Text_error, QStringLiteral("正确"), kGreen);
        else
            fill(Text_error, QStringLiteral("错误"), kRed);
    });
}

// Shows the word without checking the boxes, and marks the result box as a look at the answer.
void Frm_readdic::Cmd_anser_Click()
{
    s_.reporter.guarded(1, QString(), [this] {
        Text_error->setText(QStringLiteral("考试作弊"));
        Text_anser->setText(quizEntry(s_.store.wlist_LIST, plan.quiz_NOW).word);
    });
}

// Changes only the plan's start; the word on screen stays as it is.
void Frm_readdic::Cmd_goto_Click()
{
    s_.reporter.guarded(1, QString(), [this] { askPlanStart(); });
}

// The multiple-choice quiz.

void Frm_readdic::menu_selectCN_Click() { startChoices(0); }
void Frm_readdic::menu_selectEN_Click() { startChoices(1); }

// Mode 0 shows the English and asks for the Chinese; mode 1 does the reverse.
void Frm_readdic::showChoiceCaptions(qint16 mode)
{
    Frame_e->setTitle(mode == 0 ? QStringLiteral("出现英文选中文") : QStringLiteral("出现中文选英文"));
    Label_e->setText(mode == 0 ? QStringLiteral("英文") : QStringLiteral("中文"));
    Frame_ee->setTitle(mode == 0 ? QStringLiteral("中文") : QStringLiteral("英文"));
}

// Unlike the spelling quiz, this one begins on quiz_START itself, with no advance first. It
// refuses to start while the plan covers too few words.
void Frm_readdic::startChoices(qint16 mode)
{
    s_.reporter.guarded(1, QString(), [this, mode] {
        if (wordListMissing())
            return;
        if (plan.quiz_END > s_.store.wlist_NUM)
            plan.quiz_END = s_.store.wlist_NUM;
        if (plan.tooSmallForChoices()) {
            message(QStringLiteral("至少应该有5个单词"));
            return;
        }
        plan.quiz_NOW = plan.quiz_START;
        Frame_alphabet->hide();
        Frame_e->show();
        choice_MODE = mode;
        showChoiceCaptions(mode);
        buildQuestion();
    });
}

void Frm_readdic::buildQuestion()
{
    const std::optional<WordChoiceQuestion> q = buildChoiceQuestion(plan, s_.store.wlist_LIST, choice_MODE, s_.random);
    // When no question can be built, the previous question and its answer buttons stay on screen.
    if (!q) {
        message(QStringLiteral("至少应该有5个单词"));
        return;
    }
    Text_e->setPlainText(q->question);
    choice_RIGHT = q->choice_RIGHT;
    for (int k = 0; k < 4; ++k)
        Option_e[k]->setText(q->answers[k]);
    fill(Text_eerr, QStringLiteral("未选择"), kYellow);
}

void Frm_readdic::Cmd_enext_Click()
{
    s_.reporter.guarded(1, QString(), [this] {
        plan.advance();
        buildQuestion();
    });
}

// This is right only if the button at choice_RIGHT is checked; with nothing checked it counts as
// wrong. The check runs outside the reporter's guard.
void Frm_readdic::Cmd_eok_Click()
{
    if (Option_e[choice_RIGHT]->isChecked())
        fill(Text_eerr, QStringLiteral("正确"), kGreen);
    else
        fill(Text_eerr, QStringLiteral("错误"), kRed);
}

// Warns when the new start leaves too few words for a question; the question on screen is not
// rebuilt.
void Frm_readdic::Cmd_egoto_Click()
{
    s_.reporter.guarded(1, QString(), [this] {
        if (askPlanStart() && plan.tooSmallForChoices())
            message(QStringLiteral("至少应该有5个单词"));
    });
}
