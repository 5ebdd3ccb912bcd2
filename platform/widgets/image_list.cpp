/*
 * Builds, on first use, one table that maps each picture number to an SVG fragment drawn on a 32
 * by 32 canvas, and serves every request from it. numbers() lists the table's keys in ascending
 * order and has() tests one key. svg() wraps a fragment in an svg root element and raises
 * kSubscriptOutOfRange for a number the table lacks. pixmap() renders that source at any size, and
 * icon() keeps one QIcon per number in a static cache, built from four rendered sizes.
 */
#include "platform/widgets/image_list.h"

#include "platform/runtime/vb_error.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

namespace imagelist {
namespace {

using namespace picture;

// Shared pieces of the drawings (32 x 32 canvas).
const char* const kFace =
    R"(<circle cx="16" cy="16" r="14" fill="#ffd9a8" stroke="#a0703c" stroke-width="1.5"/>)"
    R"(<circle cx="11" cy="11" r="1.8" fill="#333"/><circle cx="21" cy="11" r="1.8" fill="#333"/>)";
// A baseline with two upright marks along the bottom of the canvas, from y 21 to 29. It is the
// base of all four breakpoint pictures, each of which draws its own sign in the free space above
// it.
const char* const kTimeline = R"(<path d="M3 25 H29" stroke="#333" stroke-width="2"/>)"
                              R"(<path d="M9 21 V29 M17 21 V29" stroke="#d33" stroke-width="2.5"/>)";
// A floppy disk shorter than the one in Save: it ends at y 19, so the timeline laid under it in
// SaveBreakpoints stays clear of it.
const char* const kFloppy = R"(<path d="M5 3 H21 L25 7 V19 H5 Z" fill="#2a6fdb" stroke="#1d4f9c" stroke-width="1.5"/>)"
                            R"(<rect x="9" y="3" width="9" height="6" fill="#e8e8e8"/>)";

// Returns one bold sans-serif text element. text-anchor="middle" centres it on x, and y is its
// baseline. For example letter("A", 16, 19, 12, "#fff") yields an A of size 12, centred on x 16
// with its baseline at y 19.
QByteArray letter(const char* text, int x, int y, int size, const char* color)
{
    // Starting from a QByteArray makes every following + join bytes; a bare literal plus a literal
    // would be adding pointers.
    return QByteArray(R"(<text x=")") + QByteArray::number(x) + R"(" y=")" + QByteArray::number(y) +
           R"(" font-size=")" + QByteArray::number(size) +
           R"(" text-anchor="middle" font-family="sans-serif" font-weight="bold" fill=")" + color + R"(">)" + text +
           "</text>";
}

// Every step draws the same record, with a translucent wedge turned by quarter * 90 degrees about
// the centre (16, 16). Quarter 0, 1, 2, 3 give 0, 90, 180 and 270 degrees, so the four steps shown
// in turn make one full turn.
QByteArray aboutStep(int quarter)
{
    // The second raw string uses the svg delimiter because its text holds a closing parenthesis
    // followed by a quote, which would end a plain raw string. For quarter 2 the transform reads
    // rotate(180 16 16).
    return QByteArray(R"(<circle cx="16" cy="16" r="14" fill="#222"/>)"
                      R"(<circle cx="16" cy="16" r="11" fill="none" stroke="#555"/>)"
                      R"(<circle cx="16" cy="16" r="8" fill="none" stroke="#555"/>)"
                      R"(<circle cx="16" cy="16" r="5" fill="#d33"/><circle cx="16" cy="16" r="1.2" fill="#fff"/>)"
                      R"svg(<path d="M16 16 L16 2 A14 14 0 0 1 25.9 6.1 Z" fill="#fff" opacity="0.45" transform="rotate()svg") +
           QByteArray::number(quarter * 90) + R"svg( 16 16)"/>)svg";
}

// Builds the whole table, with one entry for each value of picture::Number, stored under its int
// value. Entries are fragments only, without an svg root; svg() adds the root and its size.
QHash<int, QByteArray> drawings()
{
    QHash<int, QByteArray> d;
    d[Cut] = R"(<circle cx="9" cy="24" r="4" fill="none" stroke="#333" stroke-width="2"/>)"
             R"(<circle cx="23" cy="24" r="4" fill="none" stroke="#333" stroke-width="2"/>)"
             R"(<path d="M11 21 L22 4 M21 21 L10 4" stroke="#666" stroke-width="2.5" stroke-linecap="round"/>)";
    d[Copy] = R"(<rect x="5" y="3" width="15" height="19" fill="#fff" stroke="#333" stroke-width="2"/>)"
              R"(<rect x="12" y="10" width="15" height="19" fill="#fff" stroke="#2a6fdb" stroke-width="2"/>)";
    d[Paste] = R"(<rect x="6" y="6" width="20" height="23" rx="2" fill="#c8a165" stroke="#6b4f2a" stroke-width="2"/>)"
               R"(<rect x="11" y="3" width="10" height="6" rx="1" fill="#999" stroke="#555"/>)"
               R"(<rect x="10" y="12" width="12" height="14" fill="#fff" stroke="#333"/>)";
    d[Save] = R"(<path d="M5 4 H24 L28 8 V28 H5 Z" fill="#2a6fdb" stroke="#1d4f9c" stroke-width="2"/>)"
              R"(<rect x="9" y="4" width="12" height="8" fill="#e8e8e8"/><rect x="9" y="18" width="15" height="10" fill="#fff"/>)";
    d[SelectAll] = R"(<rect x="4" y="4" width="24" height="24" fill="none" stroke="#2a6fdb" stroke-width="2" stroke-dasharray="3 2"/>)"
                   R"(<path d="M9 11 H23 M9 16 H23 M9 21 H19" stroke="#333" stroke-width="2"/>)";
    // The letter A is centred on the cover of the book, above the white line near its bottom edge.
    d[Dictionary] = QByteArray(R"(<path d="M6 4 H24 A2 2 0 0 1 26 6 V29 H8 A2 2 0 0 1 6 27 Z" fill="#b03030" stroke="#6a1a1a" stroke-width="2"/>)"
                               R"(<path d="M8 25 H26" stroke="#fff" stroke-width="2"/>)") +
                    letter("A", 16, 19, 12, "#fff");

    // SetStartPoint and SetEndPoint share the pole and flag outline; only the flag's fill and its
    // letter, A or B, tell them apart.
    d[SetStartPoint] = QByteArray(R"(<path d="M7 3 V29" stroke="#333" stroke-width="2.5"/>)"
                                  R"(<path d="M8 4 H27 L23 10 L27 16 H8 Z" fill="#2a9d3a"/>)") +
                       letter("A", 16, 14, 10, "#fff");
    d[SetEndPoint] = QByteArray(R"(<path d="M7 3 V29" stroke="#333" stroke-width="2.5"/>)"
                                R"(<path d="M8 4 H27 L23 10 L27 16 H8 Z" fill="#d33"/>)") +
                     letter("B", 16, 14, 10, "#fff");
    d[Resume] = R"(<path d="M9 5 L27 16 L9 27 Z" fill="#2a9d3a" stroke="#1b6b27" stroke-width="2" stroke-linejoin="round"/>)";
    d[StopPlaying] = R"(<rect x="7" y="7" width="18" height="18" rx="2" fill="#d33" stroke="#8a1c1c" stroke-width="2"/>)";
    d[PlayParagraph] = R"(<path d="M3 8 L13 16 L3 24 Z" fill="#2a9d3a"/>)"
                       R"(<path d="M16 8 H29 M16 13 H29 M16 18 H29 M16 23 H25" stroke="#333" stroke-width="2"/>)";
    d[SwitchTransportFace] = R"(<path d="M6 13 A10 10 0 0 1 24 9" fill="none" stroke="#2a6fdb" stroke-width="2.5"/>)"
                             R"(<path d="M24 3 V10 H17" fill="none" stroke="#2a6fdb" stroke-width="2.5"/>)"
                             R"(<path d="M26 19 A10 10 0 0 1 8 23" fill="none" stroke="#d33" stroke-width="2.5"/>)"
                             R"(<path d="M8 29 V22 H15" fill="none" stroke="#d33" stroke-width="2.5"/>)";

    d[SwitchView] = R"(<circle cx="12" cy="12" r="9" fill="#cfe3ff" stroke="#2a6fdb" stroke-width="2"/>)"
                    R"(<path d="M3 12 H21 M12 3 C7 8 7 16 12 21 M12 3 C17 8 17 16 12 21" fill="none" stroke="#2a6fdb" stroke-width="1.5"/>)"
                    R"(<rect x="16" y="15" width="12" height="14" fill="#fff" stroke="#333" stroke-width="2"/>)"
                    R"(<path d="M19 20 H25 M19 24 H25" stroke="#333" stroke-width="1.5"/>)";
    d[SongPage] = R"(<path d="M12 24 V7 L26 4 V21" fill="none" stroke="#333" stroke-width="2.5"/>)"
                  R"(<ellipse cx="9" cy="24" rx="4" ry="3" fill="#333"/><ellipse cx="23" cy="21" rx="4" ry="3" fill="#333"/>)";

    d[Back] = R"(<path d="M28 16 H7 M15 8 L7 16 L15 24" fill="none" stroke="#2a6fdb" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>)";
    d[StopLoading] = R"(<path d="M11 3 H21 L29 11 V21 L21 29 H11 L3 21 V11 Z" fill="#d33"/>)"
                     R"(<path d="M11 11 L21 21 M21 11 L11 21" stroke="#fff" stroke-width="3" stroke-linecap="round"/>)";
    d[Refresh] = R"(<path d="M25 16 A9 9 0 1 1 20 8" fill="none" stroke="#2a9d3a" stroke-width="3" stroke-linecap="round"/>)"
                 R"(<path d="M15 3 L24 7 L17 13 Z" fill="#2a9d3a"/>)";
    d[Home] = R"(<path d="M8 14 V28 H24 V14" fill="#f2d98c" stroke="#333" stroke-width="2"/>)"
              R"(<path d="M4 16 L16 5 L28 16" fill="none" stroke="#333" stroke-width="2.5" stroke-linejoin="round"/>)"
              R"(<rect x="14" y="19" width="5" height="9" fill="#8a5a2b"/>)";
    d[Search] = R"(<circle cx="13" cy="13" r="8" fill="#e6f0ff" stroke="#333" stroke-width="3"/>)"
                R"(<path d="M19 19 L28 28" stroke="#333" stroke-width="4" stroke-linecap="round"/>)";
    d[Forward] = R"(<path d="M4 16 H25 M17 8 L25 16 L17 24" fill="none" stroke="#2a6fdb" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>)";
    d[OpenPage] = R"(<path d="M3 8 H12 L14 11 H27 V27 H3 Z" fill="#e8b94a" stroke="#8a6a1d" stroke-width="2"/>)"
                  R"(<path d="M3 27 L8 16 H30 L25 27 Z" fill="#f5d27a" stroke="#8a6a1d" stroke-width="2"/>)";

    // The six mouth pictures all start from the same face, kFace, and add only the mouth.
    // QByteArray(kFace) is needed because a const char* plus a literal would not compile.
    d[MouthRest] = QByteArray(kFace) +
                   R"(<path d="M10 21 Q16 23 22 21" fill="none" stroke="#a33" stroke-width="2.5" stroke-linecap="round"/>)";
    d[MouthParted] = QByteArray(kFace) +
                     R"(<path d="M10 20 Q16 18.5 22 20 Q16 24 10 20 Z" fill="#7a1f1f" stroke="#a33" stroke-width="1.5"/>)"
                     R"(<path d="M12 20 H20" stroke="#fff" stroke-width="1.2"/>)";
    d[MouthSpread] = QByteArray(kFace) +
                     R"(<ellipse cx="16" cy="21" rx="6.5" ry="2.8" fill="#7a1f1f" stroke="#a33" stroke-width="1.5"/>)";
    d[MouthOpen] = QByteArray(kFace) +
                   R"(<ellipse cx="16" cy="21.5" rx="6" ry="5" fill="#7a1f1f" stroke="#a33" stroke-width="1.5"/>)"
                   R"(<ellipse cx="16" cy="24" rx="3.5" ry="1.6" fill="#e46a6a"/>)";
    d[MouthRound] = QByteArray(kFace) +
                    R"(<ellipse cx="16" cy="21.5" rx="3.8" ry="4.2" fill="#7a1f1f" stroke="#a33" stroke-width="2"/>)";
    d[MouthPucker] = QByteArray(kFace) +
                     R"(<ellipse cx="16" cy="21.5" rx="2.2" ry="2" fill="#7a1f1f" stroke="#a33" stroke-width="2.2"/>)";

    // The mark face pictures frame their content in square brackets drawn at the canvas edges, as
    // MarkSection does here with the label "A-B".
    d[MarkSection] = QByteArray(R"(<path d="M8 5 H4 V27 H8 M24 5 H28 V27 H24" fill="none" stroke="#2a6fdb" stroke-width="2.5"/>)") +
                     letter("A-B", 16, 20, 9, "#2a6fdb");
    d[MarkStartPoint] = QByteArray(R"(<path d="M10 5 H6 V27 H10" fill="none" stroke="#2a6fdb" stroke-width="2.5"/>)") +
                        letter("A", 18, 22, 15, "#2a6fdb");
    d[MarkPosition] = R"(<path d="M7 5 H4 V27 H7 M25 5 H28 V27 H25" fill="none" stroke="#2a6fdb" stroke-width="2.5"/>)"
                      R"(<circle cx="16" cy="16" r="8" fill="#fff" stroke="#2a6fdb" stroke-width="2"/>)"
                      R"(<path d="M16 11 V16 L20 18" fill="none" stroke="#2a6fdb" stroke-width="2"/>)";
    // NewWordMark underlines "ab" at y 24, below its baseline of 19. WrongWordMark draws its line
    // at y 16, above its baseline of 21, so the line strikes through the letters.
    d[NewWordMark] = letter("ab", 16, 19, 14, "#d33") + R"(<path d="M5 24 H27" stroke="#d33" stroke-width="2.5"/>)";
    d[WrongWordMark] = letter("ab", 16, 21, 14, "#800000") + R"(<path d="M5 16 H27" stroke="#800000" stroke-width="2.5"/>)";
    d[NoteMark] = R"(<path d="M6 25 L8 19 L22 5 L26 9 L12 23 Z" fill="#2a9d3a" stroke="#1b6b27" stroke-width="1.5"/>)"
                  R"(<path d="M4 29 H28" stroke="#008000" stroke-width="2"/>)";

    d[PreviousRecord] = R"(<path d="M7 6 V26" stroke="#333" stroke-width="3"/><path d="M26 6 L10 16 L26 26 Z" fill="#2a6fdb"/>)";
    d[NextRecord] = R"(<path d="M25 6 V26" stroke="#333" stroke-width="3"/><path d="M6 6 L22 16 L6 26 Z" fill="#2a6fdb"/>)";
    // Here kFloppy is the QByteArray, so appending kTimeline joins bytes rather than pointers.
    d[SaveBreakpoints] = QByteArray(kFloppy) + kTimeline;
    d[ClearBreakpoints] = QByteArray(kTimeline) +
                          R"(<path d="M9 4 L23 18 M23 4 L9 18" stroke="#d33" stroke-width="3" stroke-linecap="round"/>)";
    d[InsertBreakpoint] = QByteArray(kTimeline) +
                          R"(<path d="M23 4 V18 M16 11 H30" stroke="#2a9d3a" stroke-width="3" stroke-linecap="round"/>)";
    d[SetBreakpoint] = QByteArray(kTimeline) + R"(<path d="M19 4 H31 L25 14 Z" fill="#d33"/>)"
                                               R"(<path d="M25 14 V29" stroke="#d33" stroke-width="2.5"/>)";

    // Steps 1 to 4 pass quarters 0 to 3.
    d[AboutStep1] = aboutStep(0);
    d[AboutStep2] = aboutStep(1);
    d[AboutStep3] = aboutStep(2);
    d[AboutStep4] = aboutStep(3);
    return d;
}

// A function-local static is built by the first call only; C++ makes that first initialisation run
// once even when calls race. Every later call returns the same table.
const QHash<int, QByteArray>& table()
{
    static const QHash<int, QByteArray> t = drawings();
    return t;
}

}  // namespace

// QHash::keys() comes in no fixed order, so the list is sorted to give ascending numbers, for
// example 1, 2, 3 and so on up to 64.
QList<int> numbers()
{
    QList<int> n = table().keys();
    std::sort(n.begin(), n.end());
    return n;
}

bool has(int number) { return table().contains(number); }

// One lookup serves both the existence test and the fragment. A number outside the table raises
// kSubscriptOutOfRange, the error 9 of the header.
QByteArray svg(int number)
{
    const auto it = table().constFind(number);
    if (it == table().constEnd())
        vb::raise(vb::kSubscriptOutOfRange);
    // The root's width, height and viewBox match the 32 by 32 canvas of the fragments, so a
    // renderer can scale the picture to any target size.
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">)" + *it + "</svg>";
}

// A new QPixmap holds undefined pixels, so it is filled with transparency before drawing. render()
// without a bounds rectangle draws into the painter's whole viewport, which scales the 32 by 32
// viewBox to the requested size. An unknown number raises inside svg() before any pixmap is made.
QPixmap pixmap(int number, const QSize& size)
{
    QSvgRenderer renderer(svg(number));
    QPixmap p(size);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return p;
}

QIcon icon(int number)
{
    // Buttons change faces often (view switch, reading plans): draw each picture once.
    // Pictures are used on the user-interface thread only.
    static QHash<int, QIcon> drawn;
    const auto it = drawn.constFind(number);
    if (it != drawn.constEnd())
        return *it;
    QIcon i;
    // Four square sizes, from which QIcon picks the closest one for each button size. Because
    // svg() raises on an unknown number before insert runs, nothing is ever cached for such a
    // number.
    for (const int side : {16, 24, 32, 48})
        i.addPixmap(pixmap(number, QSize(side, side)));
    drawn.insert(number, i);
    return i;
}

}  // namespace imagelist
