#pragma once
// The numbered pictures of the windows' buttons, drawn for this suite as SVG. The numbers
// are the ones the windows ask for; each name says what its picture shows.

#include <QIcon>
#include <QList>
#include <QPixmap>

namespace picture {

enum Number : int {
    // Text tools (toolbar in text view).
    Cut = 1,
    Copy = 2,
    Paste = 3,
    Save = 4,
    SelectAll = 5,
    Dictionary = 6,
    // The fixed buttons of the transport row and the button that switches its faces.
    SetStartPoint = 7,
    SetEndPoint = 8,
    Resume = 9,
    StopPlaying = 10,
    PlayParagraph = 11,
    SwitchTransportFace = 12,
    // Bottom row.
    SwitchView = 19,   // browser or text box
    SongPage = 21,     // play the current song page
    // Browser tools (toolbar in browser view).
    Back = 31,
    StopLoading = 32,
    Refresh = 33,
    Home = 34,
    Search = 35,
    Forward = 36,
    OpenPage = 38,     // open a local page file
    // The read-aloud button: a mouth at rest and five mouth shapes.
    MouthRest = 41,
    MouthParted = 42,  // tongue and teeth sounds
    MouthSpread = 43,  // half open, spread
    MouthOpen = 44,    // wide open
    MouthRound = 45,   // rounded
    MouthPucker = 46,  // small and rounded
    // Mark face of the six transport buttons.
    MarkSection = 47,
    MarkStartPoint = 48,
    MarkPosition = 49,
    NewWordMark = 50,
    WrongWordMark = 51,
    NoteMark = 52,
    // Breakpoint face of the six transport buttons.
    PreviousRecord = 53,
    NextRecord = 54,
    SaveBreakpoints = 55,
    ClearBreakpoints = 56,
    InsertBreakpoint = 57,
    SetBreakpoint = 58,
    // The four steps of the animated about buttons: a turning record.
    AboutStep1 = 61,
    AboutStep2 = 62,
    AboutStep3 = 63,
    AboutStep4 = 64,
};

}  // namespace picture

namespace imagelist {

QList<int> numbers();
bool has(int number);
// A number without a picture is error 9.
QIcon icon(int number);
QPixmap pixmap(int number, const QSize& size);
// The SVG source of a picture.
QByteArray svg(int number);

}  // namespace imagelist
