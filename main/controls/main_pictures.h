#pragma once
// Pictures of the main window's buttons that the shared image list does not hold, drawn
// for this program as SVG on a 32 x 32 canvas.

#include <QByteArray>
#include <QIcon>

enum class MainPicture {
    PasteAddress,     // go to the address on the clipboard
    GetSongAddress,   // fetch the addresses of a song page
    SearchSong,       // search for a song
    SearchLyrics,     // search for a song's words
    OpenAudio,        // open an audio file
    AddPageLink,      // add the shown page to a link page
    NotDeveloped,     // a feature still to come
};

QByteArray mainPictureSvg(MainPicture picture);
QIcon mainPicture(MainPicture picture);
